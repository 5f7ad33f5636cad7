#pragma once

#include "game/screens/dialogs/BindKeyDialog.h"
#include "game/screens/dialogs/ResetGameDialog.h"
#include "game/screens/settings/SettingsTab.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

/// The settings screen: five tabs, of which the last is for keyboards only, and the buttons that leave it.
class SettingsGroup : public BaseMenu {
public:
    static void Describe(Type<SettingsGroup>& type);

    /// The dialog that all key-binding rows share.
    static Ref<UI::BindKeyDialog> BindKeyDialog() { return s_bindKeyDialog; }

    bool IsInteractable() const override;
    /// On the tab that it showed last.
    bool Open() override;
    bool Close() override;

private:
    enum TabIndex { MUSIC, GRAPHICS, LOCALE, MISC, KEYMAPPING, TAB_COUNT };

    struct Tab {
        Ref<Element> header;
        std::unique_ptr<SettingsTab> page;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    template <class T> Tab MakeTab(std::string_view name);
    void SwitchTo(int index);
    void TurnTo(int index, UiSound sound);
    void UpdateTabButtons();
    void UpdateControllerVisuals();

    void NavigateLeft() { TurnTo(m_currentTabIndex - 1, &AudioEvents::UIPageLeft); }
    void NavigateRight();
    void ClickTab(int index) { TurnTo(index, &AudioEvents::UIPageLeft); }
    void OnSwipe(const Sender&, Direction1D direction);
    void OnBack();
    void OnOpenResetGameDialog();
    void OnResetAnswered(bool reset);
    void OnFeedback();
    Routine UnlockInteractionAfterDelay(float delay);

    static inline Ref<UI::BindKeyDialog> s_bindKeyDialog;

    Ref<ResetGameDialog> m_ResetGameDialog;
    Ref<UI::BindKeyDialog> m_BindKeyDialog;
    std::vector<Tab> m_tabs;
    int m_currentTabIndex = MUSIC;
};

} // namespace Tovemark::Games::Brantlow::UI
