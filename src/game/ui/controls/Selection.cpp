/*
 * Drives a frame made of two focus layers and two selected layers. The setters store a state and
 * let CheckForVisibility show or hide the whole element, while a repeating FrameSwitch alternates
 * the layers through their opacity. Attaching and detaching clear all four.
 */
#include "game/ui/controls/Selection.h"

#include "engine/ui/ScreenDocument.h"
#include "game/model/StringPool.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::UI {

void Selection::Describe(Type<Selection>& type) {
    type.Base<ElementBase>()
        .Property("selection-style", &Selection::SelectionStyle, &Selection::SetSelectionStyle)
        .Property("is-selected", &Selection::IsSelected, &Selection::SetIsSelected)
        .Property("is-focused", &Selection::IsFocused, &Selection::SetIsFocused);
}

Selection::Selection() : ElementBase("selection", false, false, "Selection") {
    SetIgnorePointerEvents(true);
    SetSelectionStyle(m_selectionStyle);
    Schedule(Bind(this, &Selection::FrameSwitch)).Every(200);
}

void Selection::SetSelectionStyle(UI::SelectionStyle style) {
    m_selectionStyle = style;
    RemoveClassesStartingWith("selection--");
    // Letter and digit become separate classes: B3 adds "selection--b" and "selection--3". The old
    // ones are removed first, or two styles would mix.
    for (const char character : ToLower(EnumName(style))) {
        AddClass(StringPool::Format("selection--{0}", character));
    }
}

void Selection::SetIsFocused(bool focused) {
    m_isFocused = focused;
    CheckForVisibility();
}

void Selection::SetIsSelected(bool selected) {
    m_isSelected = selected;
    CheckForVisibility();
}

bool Selection::ShouldHideOnMobileInSettings() const {
    // Only its own document counts: the books share a panel with the settings.
    const Element* top = this;
    // The climb ends at the language tab, at a document root or at an element without a parent.
    // Ending at "TabLocale" keeps the other tabs out of the search below, so frames in that tab
    // stay visible.
    while (top->Name() != "TabLocale" && top->Parent() && !dynamic_cast<const DocumentRoot*>(top)) {
        top = top->Parent();
    }
    return top->Find("TabMusic") && top->Find("TabGraphics") && top->Find("TabLocale");
}

void Selection::FrameSwitch() {
    // The layers may keep their last opacity, because CheckForVisibility has already hidden the
    // element.
    if (!m_isFocused && !m_isSelected) {
        return;
    }
    const bool blinks = SaveGame::Settings()->EffectMode() != EffectMode::None;
    // The exchange yields the old flag and flips it, so ticks show first, second, first. With
    // effects off it is skipped and the first layer stays.
    const bool second = blinks && std::exchange(m_isSecondNext, !m_isSecondNext);
    ShowLayers(!second, second);
}

void Selection::ShowLayers(bool first, bool second) const {
    for (const auto& [layer, shows] : {std::pair(0, first), std::pair(1, second)}) {
        m_focusLayers.at(layer)->SetStyle(Style::Opacity, shows && m_isFocused ? 1 : 0);
        m_selectedLayers.at(layer)->SetStyle(Style::Opacity, shows && m_isSelected ? 1 : 0);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
