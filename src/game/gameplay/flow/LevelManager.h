#pragma once

#include "engine/input/InputAction.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/GameState.h"
#include "game/model/definitions/LevelDefinition.h"

namespace Tovemark::Games::Brantlow::Game {

/// Brings the current level into the game scene, or the tutorial for a player without a sticker, and takes it away.
class LevelManager : public SingletonBehaviour<LevelManager> {
public:
    /// The level has arrived and play can start.
    static inline Signal<> OnLevelFinishedLoading;
    static inline Signal<> OnLevelFinishedUnloading;

    static void Describe(Type<LevelManager>& type) {
        type.Field("m_tutorialSceneObject", &LevelManager::m_tutorialSceneObject);
    }

    /// Applies a developer scene's forced level first.
    int CurrentLevelIndex() const;
    Ref<LevelDefinition> CurrentLevel() const;
    /// The level's objects, while they are in the scene.
    Ref<SceneObject> Level() const { return m_level; }
    /// Set by the goal that wins a level; nothing loads until that level has been taken away.
    bool NextLevelIsBlocked() const { return m_nextLevelIsBlocked; }
    void SetNextLevelIsBlocked(bool blocked) { m_nextLevelIsBlocked = blocked; }

    void LoadLevel();
    void LoadNextLevel();
    void ReloadLevel() { StartRoutine(ReloadRoutine()); }
    /// Squashes the level flat, then destroys it.
    void DespawnLevel();
    void CompleteLevelLoad();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnGameStateChanged(const Sender&, GameState state);
    void OnCancel(const Sender&, CallbackContext context);

    void BeginLoading();
    void StartTutorial();
    void OnTutorialCompleted();
    void StartSpawning();
    Routine SpawnRoutine();
    void FlyIn(const LevelDefinition& level);
    void Land();
    Routine CacheRoutine();
    Routine ReloadRoutine();
    Routine DespawnRoutine(Ref<SceneObject> level);
    void StopLevelMusic() const;

    /// From the start of a load until the level has arrived.
    bool m_isSpawning = false;
    bool m_nextLevelIsBlocked = false;
    Ref<SceneObject> m_level;
    Ref<SceneObject> m_tutorialSceneObject;
};

} // namespace Tovemark::Games::Brantlow::Game
