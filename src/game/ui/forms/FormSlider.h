/*
 * Joins an icon, a slider and a frame in one row that holds a float of its own. The limits live in
 * the slider alone, while the value is kept here and measured against them.
 */
#pragma once

#include "engine/ui/controls/Slider.h"
#include "game/ui/forms/FormElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// A row with an icon and a slider, whose frame follows the handle.
class FormSlider : public FormElement<float> {
public:
    static void Describe(Type<FormSlider>& type);

    FormSlider();

    float Value() const override { return m_value; }
    void SetValue(float value) override;
    float HighValue() const { return m_refSlider->HighValue(); }
    void SetHighValue(float high) { m_refSlider->SetHighValue(high); }
    float LowValue() const { return m_refSlider->LowValue(); }
    void SetLowValue(float low) { m_refSlider->SetLowValue(low); }
    /// 0 to 1.
    float PercentageValue() const { return InverseLerp(LowValue(), HighValue(), m_value); }

private:
    void OnValueChanged(float value);
    void UpdateSelection();

    // These initialisers add the children in the order of declaration, so moving a member also
    // moves its element within the row.
    Ref<Element> m_refIcon = Content()->AddNew("AudioIcon", "form-slider__icon");
    Ref<Slider> m_refSlider = AddControl<Slider>("VolumeSlider", "form-slider__slider");
    Ref<Selection> m_refSelection = AddSelection(*Content(), "form-slider__selection");
    float m_value = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
