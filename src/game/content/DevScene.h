#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/model/GameState.h"

// Components for the developers' own scenes, which are those with "Dev" in their name.
namespace Tovemark::Games::Brantlow::ORM {

/// Marks scaffolding that must not exist in play.
class DevDeleteOnPlay : public SuperBehaviour {
    void OnCreate() override { Destroy(sceneObject()); }
    void OnActivate() override;
};

class DevDisableOnPlay : public SuperBehaviour {
    void OnCreate() override { sceneObject()->SetActive(false); }
    void OnActivate() override;
};

/// Forces the game mode, and the level if one is set, for as long as it exists. The setting `dev.level` overrides the
/// authored level.
class DevSceneManager : public SingletonBehaviour<DevSceneManager> {
public:
    static void Describe(Type<DevSceneManager>& type);

    static bool IsDevScene() { return Exists(); }
    static bool ForceLevel() { return ForceLevelIndex() >= 0; }
    static int ForceLevelIndex() { return Exists() ? Instance()->m_ForceLevelIndex : -1; }
    static GameMode ForceGameMode() { return Exists() ? Instance()->m_ForceGameMode : GameMode::Adventure; }

private:
    void AfterCreate() override;
    void OnActivate() override;

    int m_ForceLevelIndex = -1;
    GameMode m_ForceGameMode = GameMode::Adventure;
};

} // namespace Tovemark::Games::Brantlow::ORM
