#pragma once

#include "engine/core/Math.h"
#include "game/model/definitions/PageLayout.h"

namespace Tovemark::Games::Brantlow::UI {

/// Something on a page that the selection can rest on. L is for a left page and R for a mirrored right one.
class IJournalPanel {
public:
    virtual ~IJournalPanel() = default;

    virtual ORM::PageLayout PageLayout() const = 0;
    virtual int PanelIndex() const = 0;
    /// How many places down, left, up and right move along the panels of the spread.
    virtual Vec4 NavigationL() const = 0;
    virtual Vec4 NavigationR() const = 0;
    /// Its place among the page's panels.
    virtual int NavigationIndexL() const = 0;
    virtual int NavigationIndexR() const = 0;

    virtual bool IsFlipped() const = 0;
    virtual void SetIsFlipped(bool flipped) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool selected) = 0;

    virtual void BringToFront() = 0;
    virtual void SendToBack() = 0;
    virtual void Blur() = 0;
    virtual void Focus() = 0;
    virtual void TouchDown() = 0;
    virtual void TouchUp() = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
