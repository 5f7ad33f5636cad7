/*
 * Shows the buttons that close the credits and acts on their presses. OnCreate settles which
 * ending applies and hides both button groups; OnFinish, which Credits calls when its roll is
 * over, reveals the group that fits. The three press handlers go through Accept, so a press counts
 * only after OnFinish and only for the ending at hand.
 */
#include "game/screens/credits/CreditsOverlay.h"

#include "engine/render/Texture.h"
#include "game/model/GameStateCore.h"
#include "game/platform/services/Services.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/ui/PlatformStyleHelper.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

void CreditsOverlay::OnCreate() {
    const Ref<ScreenDocument> document = GetComponent<ScreenDocument>();
    PlatformStyleHelper::ApplyToDocument(document);
    m_root = document->Root();

    const Ref<WorldStatsCache> stats = LevelStore::Instance()->WorldStatsCache();
    // With 119 of 120 stickers the ending is partial, with 120 it is full. The answer is kept, so
    // the texts in Credits and the buttons here agree.
    m_isPartialEnding = stats->TotalStickers() < stats->TotalStickersMax();
    ShowButtons("ButtonsPartial", false);
    ShowButtons("ButtonsFull", false);

    const bool canShare = Services::Platform().ShareDialogSupported();
    if (!canShare) {
        Log::Info("Share dialog not supported on this platform, hiding share button.");
    }
    m_root->Find("ShareButton")->SetDisplayed(canShare);
    // The spacer goes with the share button, so that no gap is left beside the menu button.
    m_root->Find("ButtonSpacer")->SetDisplayed(canShare);
}

void CreditsOverlay::OnActivate() {
    for (const auto& [button, handler] : {std::pair("ContinueButton", &CreditsOverlay::OnContinuePressed),
                                          std::pair("MenuButton", &CreditsOverlay::OnMenuPressed),
                                          std::pair("ShareButton", &CreditsOverlay::OnSharePressed)}) {
        // OnDeactivate clears these, so activating again does not answer a press twice.
        m_subscriptions.Add(m_root->Find<ButtonElement>(button), &ButtonBase::OnPress, Bind(this, handler));
    }
}

void CreditsOverlay::OnFinish() {
    m_hasFinished = true;
    ShowButtons(m_isPartialEnding ? "ButtonsPartial" : "ButtonsFull", true);
}

void CreditsOverlay::ShowButtons(std::string_view group, bool shown) {
    const Ref<Element> buttons = m_root->Find(group);
    buttons->SetDisplayed(shown);
    buttons->SetStyle(Style::Opacity, shown ? 1 : 0);
}

bool CreditsOverlay::Accept(bool ofPartialEnding) {
    // In a partial ending, for instance, a press on Share asks for false, meets true and is
    // dropped without a sound.
    if (!m_hasFinished || ofPartialEnding != m_isPartialEnding) {
        return false;
    }
    AcknowledgePress(&AudioEvents::UIClick, this);
    return true;
}

void CreditsOverlay::OnContinuePressed() {
    if (!Accept(true)) {
        return;
    }
    // Coming from the last boss, the book opens at that level.
    const Ref<LevelDefinition> boss = LevelStore::Instance()->Worlds().At('C')->BossLevel();
    // After any other level the next index stays as it was. It is set before the state is
    // requested, so that it is in place when the level select opens.
    if (boss && boss->Id() == LevelState::LastLevelIndex()) {
        LevelState::SetNextLevelIndex(boss->Id());
    }
    GameStateCore::RequestSettingState(this, GameState::LevelSelect);
}

void CreditsOverlay::OnMenuPressed() {
    if (Accept(false)) {
        GameStateCore::RequestSettingState(this, GameState::MainMenu);
    }
}

void CreditsOverlay::OnSharePressed() {
    if (Accept(false)) {
        Services::Platform().OpenShareDialog(UiText("Social_CollectionShare"), {}, EncodePng(Texture(Int2(1))));
    }
}

} // namespace Tovemark::Games::Brantlow::UI
