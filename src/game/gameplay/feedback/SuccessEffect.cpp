/*
 * Runs the celebration of a reached goal as a timed sequence. RunGoalEffect plays the jingle and
 * starts the Goal routine, which announces progress, pauses the mode's clock, waits, and then
 * switches to slow motion, goal text and an overlay camera. At the end it announces the finish and
 * restores the normal view. HandleEarlyExit takes the same two closing steps at once, and
 * m_isRunning tells it whether there is anything to close.
 */
#include "game/gameplay/feedback/SuccessEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/model/GameModeState.h"
#include "game/model/LevelState.h"
#include "game/model/definitions/LevelDefinition.h"
#include "game/save/SaveGame.h"
#include "game/screens/hud/Success.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr float PHYSICS_STEP = 0.02f;

/// The step shrinks with the speed, so that slow motion stays smooth.
void SetSpeed(float speed) {
    Time::SetScale(speed);
    // At speed 0.25 the step is 0.25 * 0.02 = 0.005 game seconds, which is still one step per 0.02
    // real seconds.
    Time::SetFixedStep(speed * PHYSICS_STEP);
}

const LocalizedString* FindText(const LevelDefinition& level, std::size_t goal, std::size_t text) {
    // The indices are unsigned here, so a caller's -1 turns into a huge number and fails the range
    // check too.
    const bool exists = goal < level.Goals().size() && text < level.Goals()[goal].SuccessTexts().size();
    return exists ? &level.Goals()[goal].SuccessTexts()[text] : nullptr;
}

} // namespace

void SuccessEffect::Describe(Type<SuccessEffect>& type) {
    type.Field("initialDelay", &SuccessEffect::initialDelay)
        .Field("effectDuration", &SuccessEffect::effectDuration)
        .Field("slowmotionSpeed", &SuccessEffect::slowmotionSpeed)
        .Field("overlayCamera", &SuccessEffect::overlayCamera)
        .Field("fovNormal", &SuccessEffect::fovNormal)
        .Field("fovZoom", &SuccessEffect::fovZoom)
        .Field("textDuration", &SuccessEffect::textDuration)
        .Field("m_SuccessUI", &SuccessEffect::m_SuccessUI)
        .Field("overlay", &SuccessEffect::overlay)
        .Field("overlayStyle", &SuccessEffect::overlayStyle);
}

void SuccessEffect::OnActivate() {
    SaveGameEvents::OnUpdatedSettings += Bind(this, &SuccessEffect::OnSettingsUpdated);
}

void SuccessEffect::OnDeactivate() {
    SaveGameEvents::OnUpdatedSettings -= Bind(this, &SuccessEffect::OnSettingsUpdated);
}

void SuccessEffect::OnFirstFrame() {
    m_mainCamera = Camera::Main()->sceneObject();
    levelManager = Scenes::FindFirst<LevelManager>();
    overlayRigCamera = overlayCamera->GetComponent<Camera>();
    for (const Ref<SceneObject>& style : overlayStyle) {
        m_animators.push_back(style ? style->GetComponent<Animator>() : Ref<Animator>());
    }
    // Applies the mode that is already set. A settings signal that came before this point found no
    // animators and changed nothing.
    UpdateEffectMode();
}

void SuccessEffect::UpdateEffectMode() {
    for (const Ref<Animator>& animator : m_animators) {
        if (animator) {
            animator->SetEnabled(SaveGame::Settings()->EffectMode() == EffectMode::All);
        }
    }
}

void SuccessEffect::RunGoalEffect(std::optional<Vec3> shoeCollisionPoint, int goalIndex, int textIndex) {
    const Vec3 point = shoeCollisionPoint.value_or(Vec3(0));
    // The jingle sounds at once, before the routine's initial delay.
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->SuccessJingle(), point);
    Instance()->StartRoutine(Instance()->Goal(point, goalIndex, textIndex));
}

Routine SuccessEffect::Goal(Vec3 shoeCollisionPoint, int goalIndex, int textIndex) {
    m_isRunning = isSuccessful = true;
    LevelState::OnGoalProgressed.Invoke();
    GameModeState::Pause();
    co_await Yield::WaitSeconds(initialDelay);

    StartSlowMotion();
    ShowGoalText(goalIndex, textIndex);
    ShowCloseUp(shoeCollisionPoint);
    co_await Yield::WaitSeconds(effectDuration);

    EndCelebration();
    // Listeners hear of the finish while the close-up is still up; the normal view returns a frame
    // later.
    co_await Yield::NextFrame;
    ResetStateToNormal();
}

void SuccessEffect::ShowGoalText(int goalIndex, int textIndex) {
    if (!m_SuccessUI) {
        return;
    }
    const LevelDefinition& level = *levelManager->CurrentLevel();
    const LocalizedString* text = FindText(level, goalIndex, textIndex);
    if (!text) {
        Log::Error("Goal or Text index is out of range. GoalIndex: {0}, TextIndex: {1} (CurrentLevel: {2})", goalIndex,
                   textIndex, level.Name());
        // Falls back to the first text of the first goal. If the level lacks that as well, no text
        // is shown but the close-up still follows.
        text = FindText(level, 0, 0);
    }
    if (text) {
        m_SuccessUI->SetText(text->Value());
        // Slower motion gives a larger value: a textDuration of 30 at speed 0.25 gives 30 / 0.25 /
        // 60 = 2.
        m_SuccessUI->Show(textDuration / slowmotionSpeed / 60);
    }
}

void SuccessEffect::ShowCloseUp(Vec3 point) {
    overlay->SetActive(true);
    m_mainCamera->SetActive(false);
    // An overlapping celebration may still be showing its style.
    overlayStyle.at(randomOverlay)->SetActive(false);
    // The choice is kept in the field so that ResetStateToNormal, or the next close-up, hides the
    // same style. The list must not be empty, since at() throws on it.
    randomOverlay = Random().Range(0, static_cast<int>(overlayStyle.size()));
    overlayStyle[randomOverlay]->SetActive(true);

    overlayCamera->SetActive(true);
    Transform* camera = overlayCamera->transform();
    // A drift left over from the last close-up would pull the camera back to that one's place.
    Tween::KillAllOf(camera);
    camera->SetPosition(levelManager->CurrentLevel()->GetRandomOverlayCameraPosition());
    // The aim depends on where the camera stands, so it is set after the position. The drift below
    // starts from that position too.
    camera->LookAt(point);
    overlayRigCamera->SetFieldOfView(fovZoom);
    const glm::ivec3 drift{Random().Range(-3, 3), Random().Range(-3, 3), Random().Range(-3, 3)};
    Tween::PunchPosition(camera, drift, 1, 1, 1);
}

void SuccessEffect::EndCelebration() {
    m_isRunning = false;
    LevelState::OnGoalProgressFinished.Invoke();
}

// Sets fixed end values instead of toggling, so running it again after an overlapping celebration
// leaves speed, cameras and overlay as they are.
void SuccessEffect::ResetStateToNormal() {
    StopSlowMotion();
    m_mainCamera->SetActive(true);
    overlay->SetActive(false);
    overlayStyle.at(randomOverlay)->SetActive(false);
    overlayRigCamera->SetFieldOfView(fovNormal);
    const Transform& main = *m_mainCamera->transform();
    overlayCamera->transform()->SetPositionAndRotation(main.Position(), main.Rotation());
    overlayCamera->SetActive(false);
    GameModeState::Resume(false);
}

// It doesn't stop the Goal routine itself. A caller that doesn't want the routine's remaining
// steps must stop it too, as GameManager does before it loads a scene.
bool SuccessEffect::HandleEarlyExit() {
    if (!m_isRunning) {
        return false;
    }
    EndCelebration();
    ResetStateToNormal();
    return true;
}

void SuccessEffect::StartSlowMotion() const {
    SetSpeed(slowmotionSpeed);
}

void SuccessEffect::StopSlowMotion() {
    SetSpeed(1);
}

} // namespace Tovemark::Games::Brantlow::Game
