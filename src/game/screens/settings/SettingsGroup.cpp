/*
 * Runs the settings screen as a row of tabs, each a header with a page behind it. Clicks, shoulder
 * buttons and swipes all go through TurnTo, which checks the move and hands it to SwitchTo; a
 * change of input device can call SwitchTo directly. All pages are activated and ticked together,
 * but only the current one is opened and closed. The order of m_tabs has to match TabIndex, since
 * tabs are found by that number. Leaving or opening the reset dialog locks the screen against
 * further presses.
 */
#include "game/screens/settings/SettingsGroup.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/model/GameStateCore.h"
#include "game/platform/PlatformHelper.h"
#include "game/platform/input/ControllerManager.h"
#include "game/screens/dialogs/WishlistDialog.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/screens/settings/SettingsTabGraphics.h"
#include "game/screens/settings/SettingsTabKeymapping.h"
#include "game/screens/settings/SettingsTabLocale.h"
#include "game/screens/settings/SettingsTabMisc.h"
#include "game/screens/settings/SettingsTabMusic.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

bool IsStandalone() {
    return PlatformHelper::GetCurrentConsole() == ConsoleType::Standalone;
}

bool UsesKeyboard() {
    return ControllerManager::InputMode() == InputMode::Keyboard;
}

} // namespace

// Nothing in this class assigns the two dialogs; they are filled in through these names.
void SettingsGroup::Describe(Type<SettingsGroup>& type) {
    type.Field("m_ResetGameDialog", &SettingsGroup::m_ResetGameDialog)
        .Field("m_BindKeyDialog", &SettingsGroup::m_BindKeyDialog);
}

template <class T> SettingsGroup::Tab SettingsGroup::MakeTab(std::string_view name) {
    const Ref<Element> header = m_root->Find(Format("TabButton{0}", name));
    // The index is the current size of m_tabs, so a tab must be pushed before the next is made, or
    // two headers would turn to the same page.
    header->RegisterCallback<ClickEvent>(
        Bind(this, [this, index = static_cast<int>(m_tabs.size())] { ClickTab(index); }));
    return {header, std::make_unique<T>(*this, *m_root->Find(Format("Tab{0}", name)))};
}

void SettingsGroup::OnCreate() {
    BaseMenu::OnCreate();
    // Set before the tabs are made, so that it can already be asked for while they are built.
    s_bindKeyDialog = m_BindKeyDialog;
    m_tabs.push_back(MakeTab<SettingsTabMusic>("Music"));
    m_tabs.push_back(MakeTab<SettingsTabGraphics>("Graphics"));
    m_tabs.push_back(MakeTab<SettingsTabLocale>("Locale"));
    m_tabs.push_back(MakeTab<SettingsTabMisc>("Misc"));
    m_tabs.push_back(MakeTab<SettingsTabKeymapping>("Keymapping"));
    // The parent is hidden so that what surrounds the button goes with it.
    m_root->Find("ButtonFeedback")->Parent()->SetDisplayed(IsStandalone());
    UpdateTabButtons();
    UpdateControllerVisuals();
}

void SettingsGroup::OnActivate() {
    const auto onPress = [this](std::string_view button, void (SettingsGroup::*handler)()) {
        m_whileActive.Add(m_root->Find<ButtonElement>(button), &ButtonBase::OnPress, Bind(this, handler));
    };
    m_whileActive.Add(UIInputManager::OnShoulderL, BindIgnoringArguments(this, &SettingsGroup::NavigateLeft));
    m_whileActive.Add(UIInputManager::OnShoulderR, BindIgnoringArguments(this, &SettingsGroup::NavigateRight));
    m_whileActive.Add(UIInputManager::OnSwipe, Bind(this, &SettingsGroup::OnSwipe));
    onPress("BackButton", &SettingsGroup::OnBack);
    onPress("ResetGameButton", &SettingsGroup::OnOpenResetGameDialog);
    onPress("ButtonFeedback", &SettingsGroup::OnFeedback);
    m_whileActive.Add(ControllerManager::OnInputModeChanged,
                      BindIgnoringArguments(this, &SettingsGroup::UpdateControllerVisuals));
    // Every page, not just the current one; Open and Close are what single out the page on show.
    for (const Tab& tab : m_tabs) {
        tab.page->OnActivate();
    }
}

void SettingsGroup::OnFrame() {
    for (const Tab& tab : m_tabs) {
        tab.page->Tick();
    }
}

void SettingsGroup::OnDeactivate() {
    BaseMenu::OnDeactivate();
    for (const Tab& tab : m_tabs) {
        tab.page->OnDeactivate();
    }
}

bool SettingsGroup::IsInteractable() const {
    // Input meant for the key dialog must not turn tabs or leave the screen behind it. A missing
    // dialog counts as closed.
    return BaseMenu::IsInteractable() && !(m_BindKeyDialog && m_BindKeyDialog->IsOpen());
}

bool SettingsGroup::Open() {
    // The page follows only when the menu really opened, so a refused call does not open it twice.
    // Close does the same.
    if (!BaseMenu::Open()) {
        return false;
    }
    m_tabs.at(m_currentTabIndex).page->Open();
    return true;
}

bool SettingsGroup::Close() {
    if (!BaseMenu::Close()) {
        return false;
    }
    m_tabs.at(m_currentTabIndex).page->Close(false);
    return true;
}

// Makes no checks of its own: the index must be a valid tab, as at() throws otherwise. The old
// page closes before the index changes, while it can still be found.
void SettingsGroup::SwitchTo(int index) {
    m_tabs.at(m_currentTabIndex).page->Close(false);
    m_currentTabIndex = index;
    // A tab that opened behind another screen would take that screen's focus.
    if (IsOpen()) {
        m_tabs.at(index).page->Open();
    }
    UpdateTabButtons();
}

void SettingsGroup::TurnTo(int index, UiSound sound) {
    // Left from the first tab gives -1 and right from the last gives 5, which is TAB_COUNT; both
    // are ignored without a sound, as is a click on the current tab.
    if (IsInteractable() && index >= 0 && index < TAB_COUNT && index != m_currentTabIndex) {
        SwitchTo(index);
        PlaySound(sound, this);
    }
}

void SettingsGroup::UpdateTabButtons() {
    for (const Tab& tab : m_tabs) {
        // Compares addresses, which works because the loop takes each tab by reference.
        tab.header->EnableClass("settings__tab--active", &tab == &m_tabs.at(m_currentTabIndex));
    }
}

void SettingsGroup::UpdateControllerVisuals() {
    for (const std::string_view name : {"KeyL", "KeyR"}) {
        if (const Ref<Element> glyph = m_root->Find(name)) {
            glyph->SetDisplayed(!UsesKeyboard());
        }
    }
    m_tabs.at(KEYMAPPING).header->SetDisplayed(UsesKeyboard());
    // The key tab cannot stay current once its header is hidden. This bypasses TurnTo, so it
    // happens without a sound and even while the screen is closed or locked.
    if (m_currentTabIndex == KEYMAPPING && !UsesKeyboard()) {
        SwitchTo(MISC);
    }
}

void SettingsGroup::NavigateRight() {
    // Without a keyboard, the tab after MISC is hidden and must not be reached by paging.
    if (m_currentTabIndex != MISC || UsesKeyboard()) {
        TurnTo(m_currentTabIndex + 1, &AudioEvents::UIPageRight);
    }
}

void SettingsGroup::OnSwipe(const Sender&, Direction1D direction) {
    // The page follows the finger: a swipe to the right brings in the tab on the left.
    if (direction == Direction1D::Right) {
        NavigateLeft();
    } else if (direction == Direction1D::Left) {
        NavigateRight();
    }
}

void SettingsGroup::OnBack() {
    if (IsInteractable()) {
        GameStateCore::RequestSettingState(this, GameState::MainMenu);
        AcknowledgePress(&AudioEvents::UIClick, this);
        SaveGame::Save(SaveGameOption::Settings, true);
        // A second press would save and request the main menu again.
        m_lockInteraction = true;
    }
}

void SettingsGroup::OnOpenResetGameDialog() {
    if (IsInteractable()) {
        m_ResetGameDialog->Open(Bind(this, &SettingsGroup::OnResetAnswered));
        AcknowledgePress(&AudioEvents::UIClick, this);
        // Stays locked until the dialog is answered. A no lifts it after a delay; a yes leaves it
        // on, as the game moves to another state.
        m_lockInteraction = true;
    }
}

void SettingsGroup::OnResetAnswered(bool reset) {
    if (!reset) {
        // The delay keeps the press that answered the dialog from also reaching a button behind
        // it.
        StartRoutine(UnlockInteractionAfterDelay(LOCK_SECONDS));
        return;
    }
    Analytics::AnalyticsManager::Reset(false);
    // The save is reset before the first level is selected, and the mode is requested before the
    // scene, so play starts from the fresh save in Adventure mode.
    SaveGame::Reset();
    SelectFirstLevel();
    GameStateCore::RequestSettingGameMode(this, GameMode::Adventure);
    GameStateCore::RequestSettingState(this, GameState::GameScene);
    AcknowledgePress(&AudioEvents::UISubmit, this);
}

Routine SettingsGroup::UnlockInteractionAfterDelay(float delay) {
    co_await Yield::WaitSeconds(delay);
    m_lockInteraction = false;
}

void SettingsGroup::OnFeedback() {
    if (IsInteractable() && IsStandalone()) {
        WishlistDialog::ReportIssue();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
