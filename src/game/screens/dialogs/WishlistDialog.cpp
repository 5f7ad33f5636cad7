/*
 * Runs the link buttons and a last button whose effect depends on how the dialog was opened. The
 * link handlers are static, so other code can call them without a dialog; they open a page and
 * then have NoteLinkPress play a sound and record the press. OnActivate wires all four buttons
 * through one guard, and m_quit decides what OnQuit does.
 */
#include "game/screens/dialogs/WishlistDialog.h"

#include "engine/assets/Config.h"
#include "engine/os/Application.h"
#include "engine/os/Links.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/GameStateCore.h"
#include "game/platform/services/Services.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

void NoteLinkPress(const std::string& name) {
    PlaySound(&AudioEvents::UISubmit);
    Analytics::AnalyticsManager::RecordEvent(Analytics::EventName::BUTTON, name);
}

} // namespace

void WishlistDialog::WishlistNow() {
    Services::Platform().OpenStorePage();
    NoteLinkPress("wishlist");
}

void WishlistDialog::JoinDiscord() {
    Links::Open(Config::Get("links.chat"));
    NoteLinkPress("discord");
}

void WishlistDialog::ReportIssue() {
    Links::Open(Config::Get("links.feedback"));
    NoteLinkPress("feedback");
}

void WishlistDialog::OnActivate() {
    const auto onPress = [this](std::string_view button, Callback action) {
        m_whileActive.Add(m_root->Find<ButtonElement>(button), &ButtonBase::OnPress, Bind(this, [this, action] {
                              // Tested at each press and not when wiring, because the buttons stay
                              // subscribed while the dialog cannot be used.
                              if (IsInteractable()) {
                                  action();
                              }
                          }));
    };
    onPress("WishlistButton", &WishlistNow);
    onPress("DiscordButton", &JoinDiscord);
    onPress("IssuesButton", &ReportIssue);
    onPress("QuitButton", Bind(this, &WishlistDialog::OnQuit));
}

bool WishlistDialog::Open(bool showQuitButton) {
    // The qualified name matters: a plain Open() would pick this class's override, which calls
    // Open(true) and so comes back here without end. If the modal refuses, the label and m_quit
    // stay as they were.
    if (!Modal::Open()) {
        return false;
    }
    m_quit = showQuitButton;
    m_root->Find<LocalizedLabel>("QuitLabel")->SetValue(m_quit ? "Button_Quit" : "Action_Back");
    if (m_videoPlayer) {
        m_videoPlayer->Play();
    }
    return true;
}

void WishlistDialog::OnQuit() {
    if (m_quit) {
        Application::Quit();
        PlaySound(&AudioEvents::UISubmit, this);
        m_lockInteraction = true;
    } else {
        GameStateCore::RequestSettingState(this, GameState::LevelSelect);
        Close(false);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
