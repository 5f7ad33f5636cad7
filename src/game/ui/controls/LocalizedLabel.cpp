/*
 * Shows a localized text in an inner label. Setters store their value and then call UpdateText,
 * which resolves the text and writes the inline styles anew. Attaching subscribes to locale
 * changes and refreshes at once, so a label attached after a change is current too.
 */
#include "game/ui/controls/LocalizedLabel.h"

#include "game/ui/PlatformStyleHelper.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {

void LocalizedLabel::Describe(Type<LocalizedLabel>& type) {
    using Self = LocalizedLabel;
    type.Base<Element>()
        .Property("table", &Self::Table, &Self::SetTable)
        .Property("value", &Self::Value, &Self::SetValue)
        .Property("text-alignment", &Self::TextAlignment, &Self::SetTextAlignment)
        .Property("text-size", &Self::TextSize, &Self::SetTextSize)
        .Property("color-white", &Self::ColorWhite, &Self::SetColorWhite)
        .Property("color-accent", &Self::ColorAccent, &Self::SetColorAccent)
        .Property("wrap-text", &Self::WrapText, &Self::SetWrapText)
        .Property("ignore-scaling", &Self::IgnoreScaling, &Self::SetIgnoreScaling);
}

void LocalizedLabel::Set(LocalizedString text, LocaleArgs params) {
    // Stored without a refresh of its own, so that the one Change triggers below already resolves
    // the new text with the new parameters.
    m_params = std::move(params);
    Change(m_text, std::move(text));
}

void LocalizedLabel::OnInit() {
    m_refLabel = AddNew<Label>("Label");
    m_refLabel->SetPicking(PickingMode::Ignore);
}

void LocalizedLabel::OnAttach() {
    m_whileAttached.Add(LocalizationManager::OnLocaleChanged, BindIgnoringArguments(this, &LocalizedLabel::UpdateText));
    UpdateText();
}

void LocalizedLabel::UpdateText() {
    // Setters may run before OnInit has made the label; their values wait in the fields until
    // OnAttach refreshes.
    if (!m_refLabel) {
        return;
    }
    const int size = m_ignoreScaling ? m_textSize : PlatformStyleHelper::ScaleFontSize(m_textSize);
    m_refLabel->SetText(m_text.Resolve(m_params));
    m_refLabel->SetStyle(Style::TextAlign, m_textAlignment);
    m_refLabel->SetStyle(Style::FontSize, static_cast<float>(size));
    m_refLabel->SetStyle(Style::TextColor, m_colorAccent  ? StyleHelper::AccentStyle
                                           : m_colorWhite ? StyleHelper::WhiteStyle
                                                          : StyleHelper::BlackStyle);
    // The shadow grows with the final size in whole steps: 32 gives 3. Accent without white still
    // gets the white shadow, as only m_colorWhite is asked here.
    m_refLabel->SetStyle(Style::Shadow, m_colorWhite ? StyleHelper::GetTextShadowBlack(size / 10)
                                                     : StyleHelper::GetTextShadowWhite(size / 10));
    m_refLabel->SetStyle(Style::TextOverflow, TextOverflowStyle::Ellipsis);
    m_refLabel->SetStyle(Style::WhiteSpace, m_wrapText ? WhiteSpaceStyle::Normal : WhiteSpaceStyle::Nowrap);
}

} // namespace Tovemark::Games::Brantlow::UI
