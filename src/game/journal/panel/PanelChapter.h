/*
 * Shows a localized text as the panel's caption. Table and key are two halves of one string:
 * setting either rebuilds the whole from the new half and the current other one, then draws it.
 */
#pragma once

#include "game/journal/panel/Panel.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

/// A panel that stands for a chapter or a mode: it has a text where a level has its number.
class PanelChapter : public Panel {
public:
    static void Describe(Type<PanelChapter>& type) {
        type.Base<Panel>()
            .Property("text-table", &PanelChapter::TextTable, &PanelChapter::SetTextTable)
            .Property("text-key", &PanelChapter::TextKey, &PanelChapter::SetTextKey);
    }

    PanelChapter() : Panel("PanelChapter") { SetLevelRef("A"); }

    const std::string& TextTable() const { return m_text.TableName(); }
    void SetTextTable(std::string table) { SetText({TextKey(), std::move(table)}); }
    const std::string& TextKey() const { return m_text.Key(); }
    void SetTextKey(std::string key) { SetText({std::move(key), TextTable()}); }

private:
    // The pattern uses arguments 1 and 2 and passes over 0, so their positions in the formatting
    // call matter.
    std::string_view ImageFormatString() const override { return "previews/SP_Preview_Modes.png[{1}{2}]"; }
    // Whatever asks for the number to be redrawn gets the caption again.
    void UpdateNumber() override { UpdateText(); }
    void UpdateText() { ShowCaption(m_text.Value()); }
    void SetText(LocalizedString text) {
        m_text = std::move(text);
        UpdateText();
    }

    // Supplies the table that stays in use when only "text-key" is set.
    LocalizedString m_text = UiText();
};

} // namespace Tovemark::Games::Brantlow::UI
