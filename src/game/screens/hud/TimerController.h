#pragma once

#include "engine/ui/controls/Label.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// Writes a time into a row of labels, one for each character of "01:05.27", so that the digits do not shift about.
class TimerController {
public:
    /// With `hideUnused` it drops leading groups of zeros, and hides altogether when no time is left.
    TimerController(Ref<Element> timer, bool hideUnused);

    Ref<Element> Timer() const { return m_timer; }
    bool HideUnused() const { return m_hideUnused; }
    bool Visibility() const;
    void SetVisibility(bool visible) { m_timer->SetDisplayed(visible); }

    /// Times are in milliseconds.
    void Tick(std::int64_t timer);
    void UpdateVisibility(std::int64_t timer);

private:
    /// Two digits and the mark that follows them.
    struct Group {
        Ref<Label> tens;
        Ref<Label> ones;
        Ref<Label> mark;
    };

    void Show(const Group& group, std::int64_t value, bool needed) const;

    bool m_hideUnused;
    Ref<Element> m_timer;
    Group m_minutes;
    Group m_seconds;
    Group m_hundredths;
};

} // namespace Tovemark::Games::Brantlow::UI
