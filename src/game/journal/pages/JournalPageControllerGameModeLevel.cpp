/*
 * Fills a page about one world and starts a timed run from it. Initialize writes the texts and
 * level counts when there is a world, then the icon, and last settles the lock. The start button
 * gets its press handler only when a boss of the world is beaten. A press sets the level, asks for
 * the game mode and then for the game scene.
 */
#include "game/journal/pages/JournalPageControllerGameModeLevel.h"

#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/save/records/LevelData.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

// A boss with no record counts as unbeaten, and a level that is not a boss never counts.
bool IsBeatenBoss(const Ref<LevelDefinition>& level) {
    const std::shared_ptr<LevelData> record = level->IsBoss() ? LevelData::GetLevelById(level->Id()) : nullptr;
    return record && record->AnyTaskCompleted();
}

} // namespace

void JournalPageControllerGameModeLevel::Initialize() {
    if (World()) {
        UpdateTexts();
        UpdateLevelInfo();
    }
    // These two run without a world as well: LevelWorldkey then gives 'A' for the icon, and the
    // page is locked.
    UpdateLevelIcon();
    UpdateUnlockState();
}

void JournalPageControllerGameModeLevel::UpdateTexts() const {
    if (const Ref<LocalizedLabel> header = m_pageElement->Find<LocalizedLabel>("LevelHeader")) {
        header->SetValue(Format("Levelname_A_{0}", LevelWorldkey()));
    }
    if (const Ref<LocalizedLabel> description = m_pageElement->Find<LocalizedLabel>("LevelDescription")) {
        description->SetValue("GameMode_Description_A");
    }
}

void JournalPageControllerGameModeLevel::UpdateLevelIcon() const {
    if (const Ref<Element> icon = m_pageElement->Find("LevelIcon")) {
        icon->SetStyle(Style::BackgroundImage, UiSprite(Format("Sticker_{0}", LevelWorldkey())));
    }
}

void JournalPageControllerGameModeLevel::UpdateLevelInfo() const {
    const Ref<LocalizedLabel> levels = m_pageElement->Find<LocalizedLabel>("LevelsValue");
    const Ref<LocalizedLabel> secrets = m_pageElement->Find<LocalizedLabel>("SecretsValue");
    const Ref<Element> secretsWrapper = m_pageElement->Find("SecretsWrapper");
    if (levels && secrets && secretsWrapper) {
        // A world of 12 levels with 2 secret ones shows 10 and 2; with no secret ones the wrapper
        // is hidden.
        const auto secretCount = std::ranges::count_if(World()->Levels(), &LevelDefinition::IsSecret);
        levels->SetParams({std::ssize(World()->Levels()) - secretCount});
        secrets->SetParams({secretCount});
        secretsWrapper->SetDisplayed(secretCount > 0);
    }
}

void JournalPageControllerGameModeLevel::UpdateUnlockState() {
    // none_of holds for an empty list, so a world without levels is locked too.
    if (!World() || std::ranges::none_of(World()->Levels(), IsBeatenBoss)) {
        LockUntilWorldIsDone(LevelWorldkey());
    } else if (const Ref<ButtonElement> button = m_pageElement->Find<ButtonElement>("ButtonStart")) {
        m_subscriptions.Add(button, &ButtonElement::OnPress,
                            Bind(this, &JournalPageControllerGameModeLevel::OnPlayButtonPressed));
        button->SetLocked(false);
        button->SetTextKey("Button_Select");
        button->SetStyle(Style::Width, Length::Auto());
        button->SetShowKeyOnlyOnFocus(false);
    }
}

void JournalPageControllerGameModeLevel::OnPlayButtonPressed() const {
    if (m_state->IsInteractable() && IsActive()) {
        // The level is not null here, since this handler is subscribed only after World() was
        // found through it.
        LevelState::SetCurrentLevelIndex(m_levelDefinition->Id());
        GameStateCore::RequestSettingGameMode(this, GameMode::Hermes);
        GameStateCore::RequestSettingState(this, GameState::GameScene);
        AcknowledgePress(&AudioEvents::UISubmit);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
