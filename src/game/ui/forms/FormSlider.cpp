/*
 * Keeps a number, the slider's handle and a selection frame in step. A change on the slider
 * arrives through its signal, is stored, raised to listeners and then moves the frame. A value set
 * by code is stored first and handed to the slider only when it differs.
 */
#include "game/ui/forms/FormSlider.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// Where the track begins after the icon, and ends before the content's edge; the settings' sheet agrees.
constexpr float TRACK_START = 38;
constexpr float TRACK_END = 28;

} // namespace

void FormSlider::Describe(Type<FormSlider>& type) {
    type.Base<FormElementBase>()
        .Property("high-value", &FormSlider::HighValue, &FormSlider::SetHighValue)
        .Property("low-value", &FormSlider::LowValue, &FormSlider::SetLowValue);
}

FormSlider::FormSlider() : FormElement("form-slider") {
    Content()->AddClass("form-slider");
    Content()->RegisterCallback<GeometryChangedEvent>(Bind(this, &FormSlider::UpdateSelection));
    m_refSlider->OnValueChanged += Bind(this, &FormSlider::OnValueChanged);
}

void FormSlider::SetValue(float value) {
    m_value = value;
    // Leaves the slider alone when it already stands there, so m_value is set even if no change
    // follows.
    if (!Approximately(m_refSlider->Value(), value)) {
        m_refSlider->SetValue(value);
    }
}

void FormSlider::OnValueChanged(float value) {
    m_value = value;
    RaiseChange(value);
    UpdateSelection();
}

void FormSlider::UpdateSelection() {
    if (GetPanel()) {
        // With an icon 30 wide, content 400 wide and a value halfway, the frame goes from 68
        // towards 372 and stands at 220.
        const float start = m_refIcon->Layout().width + TRACK_START;
        m_refSelection->SetStyle(Style::Left, Lerp(start, Content()->Layout().width - TRACK_END, PercentageValue()));
    }
}

} // namespace Tovemark::Games::Brantlow::UI
