#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// A number between two ends, set by dragging or, while it has the focus, with left and right. Sheets draw it through
/// its children, of the classes "slider__track", "slider__fill" and "slider__handle"; the fill's width and the
/// handle's left follow the value.
class Slider : public Element {
public:
    static void Describe(Type<Slider>& type);

    Slider();

    float LowValue() const { return m_low; }
    float HighValue() const { return m_high; }
    float Value() const { return m_value; }
    void SetLowValue(float low);
    void SetHighValue(float high);
    /// Clamps it to the ends.
    void SetValue(float value);

    /// Raised for every change, also one made by code.
    Event<float> OnValueChanged;

private:
    void MoveTo(const PointerEvent& event);
    void Step(const NavigationMoveEvent& event);

    Ref<Element> m_fill;
    Ref<Element> m_handle;
    float m_low = 0;
    float m_high = 1;
    float m_value = 0;
};

} // namespace Tovemark::Engine
