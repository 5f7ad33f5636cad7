#pragma once

#include "engine/ui/controls/Label.h"
#include "game/localization/LocalizedString.h"
#include "game/ui/ElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The key that stands for no text.
inline constexpr std::string_view EMPTY_KEY = "Empty";

/// A text of the table "UI".
inline LocalizedString UiText(std::string_view key = EMPTY_KEY) {
    return {std::string(key), "UI"};
}

/// A text in the current locale, in the game's lettering. Its size, colour and shadow are inline, so no sheet can
/// change them.
class LocalizedLabel : public AttachableElement {
public:
    static void Describe(Type<LocalizedLabel>& type);

    const std::string& Table() const { return m_text.TableName(); }
    /// The key.
    const std::string& Value() const { return m_text.Key(); }
    const LocaleArgs& Params() const { return m_params; }
    TextAnchor TextAlignment() const { return m_textAlignment; }
    int TextSize() const { return m_textSize; }
    bool ColorWhite() const { return m_colorWhite; }
    bool ColorAccent() const { return m_colorAccent; }
    bool WrapText() const { return m_wrapText; }
    bool IgnoreScaling() const { return m_ignoreScaling; }

    void SetTable(std::string table) { Change(m_text, {Value(), std::move(table)}); }
    void SetValue(std::string key) { Change(m_text, {std::move(key), Table()}); }
    void SetParams(LocaleArgs params) { Change(m_params, std::move(params)); }
    void SetTextAlignment(TextAnchor alignment) { Change(m_textAlignment, alignment); }
    /// Before the platform's scaling.
    void SetTextSize(int size) { Change(m_textSize, size); }
    void SetColorWhite(bool white) { Change(m_colorWhite, white); }
    /// It wins over white, which still picks the shadow.
    void SetColorAccent(bool accent) { Change(m_colorAccent, accent); }
    void SetWrapText(bool wrap) { Change(m_wrapText, wrap); }
    void SetIgnoreScaling(bool ignore) { Change(m_ignoreScaling, ignore); }

    void Set(LocalizedString text, LocaleArgs params = {});
    void Set(std::string table, std::string key, LocaleArgs params) {
        Set({std::move(key), std::move(table)}, std::move(params));
    }

    void UpdateText();

private:
    void OnInit() override;
    void OnAttach() override;

    template <class T> void Change(T& field, T value) {
        field = std::move(value);
        UpdateText();
    }

    Ref<Label> m_refLabel;
    LocalizedString m_text = UiText();
    LocaleArgs m_params;
    TextAnchor m_textAlignment = TextAnchor::MiddleCenter;
    int m_textSize = 32;
    bool m_colorWhite = false;
    bool m_colorAccent = false;
    bool m_wrapText = false;
    bool m_ignoreScaling = false;
};

} // namespace Tovemark::Games::Brantlow::UI
