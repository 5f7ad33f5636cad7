#pragma once

#include "game/ui/ElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The letter is the kind of frame and the digit its variant.
NAMED_ENUM(SelectionStyle, int, A1, A2, A3, A4, A5 = 6, A6, B1, B2, B3, B4, B5, B6, C1, C2, C3, C4, C5, C6);

/// The frame that flickers around a focused or selected control. In the settings it shows only on the language tab.
class Selection : public ElementBase {
public:
    static void Describe(Type<Selection>& type);

    Selection();

    UI::SelectionStyle SelectionStyle() const { return m_selectionStyle; }
    void SetSelectionStyle(UI::SelectionStyle style);
    bool IsFocused() const { return m_isFocused; }
    void SetIsFocused(bool focused);
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected);

    void CheckForVisibility() { SetIsVisible((m_isFocused || m_isSelected) && !ShouldHideOnMobileInSettings()); }

private:
    void OnAttach() override { ShowLayers(false, false); }
    void OnDetach() override { ShowLayers(false, false); }

    bool ShouldHideOnMobileInSettings() const;
    void FrameSwitch();
    void ShowLayers(bool first, bool second) const;

    std::array<Ref<Element>, 2> m_focusLayers{Part("FocusBg1"), Part("FocusBg2")};
    std::array<Ref<Element>, 2> m_selectedLayers{Part("SelectedBg1"), Part("SelectedBg2")};
    UI::SelectionStyle m_selectionStyle = UI::SelectionStyle::A1;
    bool m_isFocused = false;
    bool m_isSelected = false;
    bool m_isSecondNext = false;
};

} // namespace Tovemark::Games::Brantlow::UI
