/*
 * Declares an element whose paddings follow the screen's safe area. Layout changes and changed
 * properties both lead to UpdateGeometry, which reads the mode and the four minimums from the
 * fields. Nothing outside has to call it.
 */
#pragma once

#include "engine/ui/Element.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

// A mode is one side, all or none; two sides cannot be combined. With None the minimums have no
// effect either.
NAMED_ENUM(SafeAreaMode, int, None, Top, Bottom, Left, Right, All);

/// Pads itself clear of whatever covers the screen's edges, and by at least its minimums, on the sides its mode names.
class SafeArea : public Element {
public:
    static void Describe(Type<SafeArea>& type);

    // The first layout also raises this event, so the padding is set even if no property is ever
    // changed.
    SafeArea() { RegisterCallback<GeometryChangedEvent>(Bind(this, &SafeArea::UpdateGeometry)); }

    SafeAreaMode Mode() const { return m_mode; }
    float TopMin() const { return m_topMin; }
    float BottomMin() const { return m_bottomMin; }
    float LeftMin() const { return m_leftMin; }
    float RightMin() const { return m_rightMin; }
    void SetMode(SafeAreaMode mode) { Change(m_mode, mode); }
    void SetTopMin(float padding) { Change(m_topMin, padding); }
    void SetBottomMin(float padding) { Change(m_bottomMin, padding); }
    void SetLeftMin(float padding) { Change(m_leftMin, padding); }
    void SetRightMin(float padding) { Change(m_rightMin, padding); }

private:
    // The new value is stored before the comparison, so UpdateGeometry already reads it. Setting
    // an equal value does nothing.
    template <class T> void Change(T& field, T value) {
        if (std::exchange(field, value) != value) {
            UpdateGeometry();
        }
    }
    void UpdateGeometry();

    // By default each side is padded by its inset alone, as the minimums are 0.
    SafeAreaMode m_mode = SafeAreaMode::All;
    float m_topMin = 0;
    float m_bottomMin = 0;
    float m_leftMin = 0;
    float m_rightMin = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
