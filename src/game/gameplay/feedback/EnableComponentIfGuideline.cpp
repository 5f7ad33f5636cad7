/*
 * Switches one component on or off by the guidelines setting. It reads the setting on the first
 * frame and again at each settings update, to which it listens only while active.
 */
#include "game/gameplay/feedback/EnableComponentIfGuideline.h"

#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {

void EnableComponentIfGuideline::Describe(Type<EnableComponentIfGuideline>& type) {
    type.Field("componentToEnable", &EnableComponentIfGuideline::componentToEnable);
}

void EnableComponentIfGuideline::OnActivate() {
    SaveGameEvents::OnUpdatedSettings += Bind(this, &EnableComponentIfGuideline::OnSettingsUpdated);
}

void EnableComponentIfGuideline::OnDeactivate() {
    SaveGameEvents::OnUpdatedSettings -= Bind(this, &EnableComponentIfGuideline::OnSettingsUpdated);
}

void EnableComponentIfGuideline::UpdateVisibility() {
    if (!componentToEnable) {
        return;
    }
    if (SaveGame::IsInitialized()) {
        componentToEnable->SetEnabled(SaveGame::Settings()->GuidelinesEnabled());
    } else {
        // There are no settings to read yet, so it looks again a tenth of a second later.
        CallLater(0.1f, Bind(this, &EnableComponentIfGuideline::UpdateVisibility));
    }
}

} // namespace Tovemark::Games::Brantlow::Game
