/*
 * Takes a level from request to play. BeginLoading raises m_isSpawning and moves the game to
 * LevelLoading, LoadLevel picks the tutorial or a spawn, and both end in CompleteLevelLoad, which
 * moves the game to GameScene, lowers the flag and tells the listeners. A spawn waits, places the
 * model away from its target and tweens it in. A reload first squashes and destroys the level that
 * is there, then takes the same path. As this class also listens to the state changes it causes,
 * m_isSpawning must be up before the state becomes LevelLoading, or one request would load twice.
 */
#include "game/gameplay/flow/LevelManager.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiation.h"
#include "game/content/DevScene.h"
#include "game/content/LevelModel.h"
#include "game/content/LevelStore.h"
#include "game/gameplay/Animate.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/feedback/CameraShake.h"
#include "game/gameplay/feedback/SuccessEffect.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/model/GameModeState.h"
#include "game/model/TransformExtensions.h"
#include "game/screens/hud/Tutorial.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

/// Long enough for the previous level to be gone.
constexpr float SPAWN_WAIT = 0.3f;
constexpr float FLY_IN_TIME = 0.8f;
constexpr float FLY_IN_DISTANCE = 50;

// The start has to agree with the target in FlyIn, which is the level's distance along x with y
// and z at 0. Above and Left already have the final x and are 50 off on one other axis, while Back
// starts at x = 50 and slides along x itself.
Vec3 SpawnPosition(const LevelDefinition& level) {
    switch (level.SpawnDirection()) {
    case SpawnDirection::Above: return {level.Distance(), FLY_IN_DISTANCE, 0};
    case SpawnDirection::Back: return {FLY_IN_DISTANCE, 0, 0};
    case SpawnDirection::Left: return {level.Distance(), 0, FLY_IN_DISTANCE};
    }
    return Vec3(0);
}

} // namespace

// Although const, this writes the forced index into LevelState, so code that reads LevelState
// directly sees the same level. The write is repeated on each call, so another index set meanwhile
// does not last while a level is forced.
int LevelManager::CurrentLevelIndex() const {
    if (DevSceneManager::ForceLevel()) {
        LevelState::SetCurrentLevelIndex(DevSceneManager::ForceLevelIndex());
    }
    return LevelState::CurrentLevelIndex();
}

// Can be null, which LoadLevel, SpawnRoutine and CacheRoutine each check for.
Ref<LevelDefinition> LevelManager::CurrentLevel() const {
    return LevelStore::Instance()->GetLevelById(CurrentLevelIndex());
}

void LevelManager::LoadLevel() {
    if (m_nextLevelIsBlocked) {
        return;
    }
    LevelState::Clear();
    StopLevelMusic();
    if (const Ref<LevelDefinition> level = CurrentLevel(); level && level->IsSecret() && !LevelState::WasReplayed()) {
        GameModeState::Freeze(level->FreezeTimeMs());
    }
    const Ref<WorldStatsCache> stats = LevelStore::Instance()->WorldStatsCache();
    // Refreshed before the total is read, as the choice between tutorial and level depends on it.
    stats->UpdateCache();
    if (stats->TotalStickers() == 0 && GameStateCore::CurrentGameMode() == GameMode::Adventure) {
        StartTutorial();
    } else {
        StartSpawning();
    }
}

void LevelManager::LoadNextLevel() {
    if (!m_nextLevelIsBlocked) {
        BeginLoading();
        LoadLevel();
    }
}

// The routine gets its own reference, so it keeps working on this level whatever m_level holds
// later. Without a level, as in the tutorial, nothing happens.
void LevelManager::DespawnLevel() {
    if (m_level) {
        StartRoutine(DespawnRoutine(m_level));
    }
}

void LevelManager::CompleteLevelLoad() {
    m_nextLevelIsBlocked = false;
    GameManager::Instance()->UpdateGameState(GameState::GameScene);
    // Lowered before the listeners run, because ReloadRoutine ignores a request while it is up.
    m_isSpawning = false;
    OnLevelFinishedLoading.Invoke();
    LevelState::FinishLevelSpawn();
    StartRoutine(CacheRoutine());
}

void LevelManager::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &LevelManager::OnGameStateChanged);
    UI::UIInputManager::OnCancel += Bind(this, &LevelManager::OnCancel);
}

// Also drops the tutorial subscription, which StartTutorial makes rather than OnActivate.
void LevelManager::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &LevelManager::OnGameStateChanged);
    UI::UIInputManager::OnCancel -= Bind(this, &LevelManager::OnCancel);
    UI::Tutorial::OnTutorialCompleted -= Bind(this, &LevelManager::OnTutorialCompleted);
}

void LevelManager::OnFirstFrame() {
    BeginLoading();
    LoadLevel();
}

void LevelManager::OnGameStateChanged(const Sender&, GameState state) {
    // With the flag down, somebody else has asked for the load. The change made by BeginLoading
    // arrives with the flag up and is passed over.
    if (state == GameState::LevelLoading && !m_isSpawning) {
        if (m_level || GameStateCore::PreviousState() == GameState::GameScene) {
            ReloadLevel();
        } else {
            LoadNextLevel();
        }
    } else if (state == GameState::FailState) {
        StopLevelMusic();
    }
}

/// The UI's actions are off during play, except in the credits, which this restarts.
void LevelManager::OnCancel(const Sender&, CallbackContext context) {
    const Ref<SuccessEffect> celebration = SuccessEffect::Instance();
    // A cancel counts only in running play: not during a load, and not once a goal has been
    // reached, when the success sequence takes the level away itself.
    if (context.phase == InputActionPhase::Started && !m_isSpawning && GameManager::State() == GameState::GameScene &&
        !celebration->isSuccessful && !celebration->IsRunning()) {
        UI::UIInputManager::Rumble();
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->UIClick(), transform()->Position());
        ReloadLevel();
    }
}

void LevelManager::BeginLoading() {
    // Must come before the state change, which OnGameStateChanged would otherwise take for a new
    // request.
    m_isSpawning = true;
    if (GameManager::State() != GameState::LevelLoading) {
        GameManager::Instance()->UpdateGameState(GameState::LevelLoading);
    }
}

void LevelManager::StartTutorial() {
    constexpr int TUTORIAL_SHOES = 20;
    LevelState::SetIsTutorial(true);
    LevelState::StartLevel(0);
    ShoeManager::Instance()->Deploy(ShoeType::Basic, TUTORIAL_SHOES);
    m_tutorialSceneObject->SetActive(true);
    if (const auto tutorial = m_tutorialSceneObject->GetComponent<UI::Tutorial>()) {
        tutorial->Open();
    }
    // A replay starts the tutorial again while the first one is still waited for.
    UI::Tutorial::OnTutorialCompleted -= Bind(this, &LevelManager::OnTutorialCompleted);
    UI::Tutorial::OnTutorialCompleted += Bind(this, &LevelManager::OnTutorialCompleted);
    // Nothing has to fly in, so the load is complete at once.
    CompleteLevelLoad();
}

void LevelManager::OnTutorialCompleted() {
    UI::Tutorial::OnTutorialCompleted -= Bind(this, &LevelManager::OnTutorialCompleted);
    // Ignored if the player has left the tutorial or another load is already under way.
    if (LevelState::IsTutorial() && !m_nextLevelIsBlocked && !m_isSpawning) {
        // The change of state recalls the practice shoes, which must not count against the level.
        BeginLoading();
        LevelState::Clear();
        StopLevelMusic();
        StartSpawning();
    }
}

void LevelManager::StartSpawning() {
    LevelState::SetIsTutorial(false);
    // 0.3 + 0.8 = 1.1 seconds, the wait plus the flight. Time spent loading the model is not part
    // of it.
    LevelState::StartLevel(SPAWN_WAIT + FLY_IN_TIME);
    StartRoutine(SpawnRoutine());
}

Routine LevelManager::SpawnRoutine() {
    co_await Yield::WaitSeconds(SPAWN_WAIT);
    const Ref<LevelDefinition> level = CurrentLevel();
    Ref<LevelModel> model;
    if (level) {
        model = co_await level->GetModel();
    }
    if (!model) {
        Log::Error("[LevelManager] The model of level {0} could not be loaded.", CurrentLevelIndex());
        co_return;
    }
    m_level = Instantiate(*model->sceneObject(), nullptr, Pose{SpawnPosition(*level)});
    // The shoes are handed out while the level is still in flight.
    ShoeManager::Instance()->Deploy(level->ShoePattern(), level->Ammunition());
    FlyIn(*level);
}

void LevelManager::FlyIn(const LevelDefinition& level) {
    Transform* root = m_level->transform();
    if (level.SpawnDirection() == SpawnDirection::Above) {
        // Only y moves, from 50 to 0, since SpawnPosition has already set x.
        Tween::MoveAxis(root, 1, 0, FLY_IN_TIME).SetEase(Ease::InExpo).OnComplete(Bind(this, &LevelManager::Land));
        return;
    }
    Tween::Move(root, Axis::RIGHT * level.Distance(), FLY_IN_TIME)
        .SetEase(Ease::InOutQuart)
        .OnComplete(Bind(this, &LevelManager::CompleteLevelLoad));
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->Woosh(), root->Position());
}

void LevelManager::Land() {
    // Flattens y while x and z widen. Play does not wait for the 0.4 seconds of this punch, as the
    // load completes below in the same call.
    Tween::PunchScale(m_level->transform(), {0.15f, -0.2f, 0.15f}, 0.4f, 10, 0.7f);
    CameraShake::GoalShake();
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->ShoeImpactHard(), m_level->transform()->Position());
    CompleteLevelLoad();
}

// Runs once the level has arrived. The waits put unloading the old levels and warming up the next
// ones into different frames, away from the start of play.
Routine LevelManager::CacheRoutine() {
    if (const Ref<LevelDefinition> level = CurrentLevel()) {
        co_await Yield::WaitEndOfFrame;
        level->UnloadPreviousLevels();
        co_await Yield::WaitEndOfFrame;
        co_await level->WarmupNextLevels();
    }
}

Routine LevelManager::ReloadRoutine() {
    // Tests and raises the flag in one step, so a second request during the despawn ends here.
    if (std::exchange(m_isSpawning, true)) {
        co_return;
    }
    // Coming from the tutorial there is no m_level, yet the pause is still kept. DespawnLevel then
    // does nothing and the wait for an empty m_level passes at once.
    if (m_level || GameStateCore::PreviousState() == GameState::GameScene) {
        DespawnLevel();
        co_await Yield::WaitSeconds(SPAWN_WAIT);
        // Slow frames stretch the squash beyond the wait.
        co_await Yield::Until([this] { return !m_level; });
    }
    BeginLoading();
    LoadLevel();
}

Routine LevelManager::DespawnRoutine(Ref<SceneObject> level) {
    constexpr int COLLIDERS_PER_FRAME = 40;
    const Vec3 scale = level->transform()->LocalScale();
    const Vec3 position = level->transform()->LocalPosition();
    auto colliders = GetComponentsInChildrenEnumeratedBaseLevel<Collider>(*level->transform());
    int budget = 0;
    co_await Animate(0.2f, Ease::InCubic, [&](float t) {
        // Switches off at most 40 colliders a step to spread the cost. The budget starts at 0, so
        // the first step switches off none; 100 colliders then take three more steps, with 40, 40
        // and 20. Those not reached in time go with the level.
        for (Ref<Collider> collider; budget > 0 && (collider = colliders.Next()); --budget) {
            collider->SetEnabled(false);
        }
        budget = COLLIDERS_PER_FRAME;
        if (level) {
            // Height shrinks to nothing while the level sinks slightly. At t = 0.5 it has half its
            // height and is 0.015 lower; the full 0.02 is reached at two thirds of the way.
            level->transform()->SetLocalScale(scale * Vec3(1, 1 - t, 1));
            level->transform()->SetLocalPosition(position - Axis::UP * 0.02f * Clamp01(1.5f * t));
        }
    });
    Destroy(level);
    // Unblocked before the signal, so that a listener can load the next level straight away.
    m_nextLevelIsBlocked = false;
    SuccessEffect::Instance()->isSuccessful = false;
    OnLevelFinishedUnloading.Invoke();
}

void LevelManager::StopLevelMusic() const {
    if (const auto emitter = m_level ? m_level->GetComponentInChildren<AudioEmitter>() : nullptr) {
        emitter->Stop();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
