/*
 * Checks that the developers' components sit in a scene with "Dev" in its name. Two of them only
 * log a warning elsewhere, while DevSceneManager also removes itself, which ends its forcing of
 * level and mode.
 */
#include "game/content/DevScene.h"

#include "engine/assets/Config.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

bool CheckIfDevScene(std::string_view warning) {
    const bool isDevScene = Contains(Scenes::ActiveName(), "Dev");
    if (!isDevScene) {
        Log::Warning(warning);
    }
    return isDevScene;
}

} // namespace

void DevDeleteOnPlay::OnActivate() {
    CheckIfDevScene("DevDeleteOnPlay: Scene is not a Dev Scene.\n Avoid using this script in non Dev Scenes!");
}

void DevDisableOnPlay::OnActivate() {
    CheckIfDevScene("DevDisableOnPlay: Scene is not a Dev Scene.\n Avoid using this script in non Dev Scenes!");
}

void DevSceneManager::Describe(Type<DevSceneManager>& type) {
    type.Field("m_ForceLevelIndex", &DevSceneManager::m_ForceLevelIndex)
        .Field("m_ForceGameMode", &DevSceneManager::m_ForceGameMode);
}

void DevSceneManager::AfterCreate() {
    // Text that is not a number keeps the authored level. A negative number turns the forcing off,
    // as ForceLevel asks for zero or more.
    m_ForceLevelIndex = ParseNumber<int>(Config::Get("dev.level")).value_or(m_ForceLevelIndex);
}

void DevSceneManager::OnActivate() {
    if (!CheckIfDevScene("DevSceneManager: Scene is not a Dev Scene. Destroying DevSceneManager.")) {
        Destroy(sceneObject());
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
