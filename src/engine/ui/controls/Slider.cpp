/*
 * Keeps a number between two ends and mirrors it into the styles of two children. Pointer and
 * navigation events, like changes of the ends, go through SetValue, so clamping, styling and
 * notification happen in one place.
 */
#include "engine/ui/controls/Slider.h"

namespace Tovemark::Engine {
namespace {

constexpr float STEPS = 10;

} // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Element>()
        .Property("low-value", &Slider::LowValue, &Slider::SetLowValue)
        .Property("high-value", &Slider::HighValue, &Slider::SetHighValue)
        .Property("value", &Slider::Value, &Slider::SetValue);
}

Slider::Slider() {
    SetFocusable(true);
    AddNew({}, "slider__track");
    m_fill = AddNew({}, "slider__fill");
    m_handle = AddNew({}, "slider__handle");
    RegisterCallback<PointerDownEvent>(Bind(this, &Slider::MoveTo));
    RegisterCallback<PointerDragEvent>(Bind(this, &Slider::MoveTo));
    RegisterCallback<NavigationMoveEvent>(Bind(this, &Slider::Step));
    // Needs both children made already. It styles them for the starting value and raises nothing,
    // as the value stays 0.
    SetValue(m_value);
}

void Slider::SetLowValue(float low) {
    m_low = low;
    SetValue(m_value);
}

void Slider::SetHighValue(float high) {
    m_high = high;
    SetValue(m_value);
}

void Slider::SetValue(float value) {
    // The ends may come in either order, and NaN turns into the smaller one.
    value = std::fmin(std::fmax(value, std::min(m_low, m_high)), std::max(m_low, m_high));
    const Length share = Length::Percent(InverseLerp(m_low, m_high, value) * 100);
    // Written even when the value is unchanged, since a moved end shifts its share.
    m_fill->SetStyle(Style::Width, share);
    m_handle->SetStyle(Style::Left, share);
    if (std::exchange(m_value, value) != value) {
        OnValueChanged.Raise(value);
    }
}

void Slider::MoveTo(const PointerEvent& event) {
    SetValue(Lerp(m_low, m_high, PanelToLocal(event.position).x / Layout().width));
}

void Slider::Step(const NavigationMoveEvent& event) {
    if (event.direction.x != 0) {
        // Snaps to the nearest tenth before moving: between 0 and 1, a value of 0.34 rounds to
        // step 3, and right gives 4, so 0.4.
        const float step =
            std::round(InverseLerp(m_low, m_high, m_value) * STEPS) + static_cast<float>(event.direction.x);
        SetValue(Lerp(m_low, m_high, step / STEPS));
    }
}

} // namespace Tovemark::Engine
