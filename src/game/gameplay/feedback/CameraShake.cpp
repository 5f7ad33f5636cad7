/*
 * Turns two kinds of game event into a camera shake and a controller rumble. The static calls
 * forward to the scene's instance, which picks the duration, strength and vibrato and hands them
 * to Shake. The shake tweens this object's own transform, so anything else that animates it is
 * affected too.
 */
#include "game/gameplay/feedback/CameraShake.h"

#include "engine/animation/Tween.h"
#include "game/platform/input/Rumble.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("basicDuration", &CameraShake::basicDuration)
        .Field("basicStrength", &CameraShake::basicStrength)
        .Field("basicVibrato", &CameraShake::basicVibrato)
        .Field("successDuration", &CameraShake::successDuration)
        .Field("successStrength", &CameraShake::successStrength)
        .Field("successVibrato", &CameraShake::successVibrato);
}

void CameraShake::BasicShake() {
    if (Exists()) {
        Instance()->OnBasicShake();
    }
}

void CameraShake::GoalShake() {
    if (Exists()) {
        Instance()->OnGoalShake();
    }
}

void CameraShake::OnBasicShake() {
    Shake(basicDuration, basicStrength, basicVibrato);
    // Stands outside the screen shake check in Shake, so it is called even when the player has
    // turned that off.
    Rumble::Basic();
}

void CameraShake::OnGoalShake() {
    Shake(successDuration, successStrength, successVibrato);
    Rumble::Strong();
}

void CameraShake::Shake(float duration, float strength, int vibrato) {
    if (SaveGame::Settings()->ScreenShakeEnabled()) {
        // Finishes the running shake before the next begins; starting from a half-shaken pose
        // would leave the camera displaced.
        Tween::CompleteAllOf(transform());
        Tween::ShakePosition(transform(), duration, Vec3(strength), {.vibrato = vibrato});
        Tween::ShakeRotation(transform(), duration, Vec3(strength), {.vibrato = vibrato});
    }
}

void CameraShake::OnAfterDestroy() {
    // A tween left running would go on writing to a transform that is gone.
    Tween::KillAllOf(transform());
}

} // namespace Tovemark::Games::Brantlow::Game
