/*
 * Steers one looping piece of music through the menus by changing its parameters instead of
 * switching tracks. Each cue calls EnsurePlaying before it touches a parameter, so cues can come
 * in any order.
 */
#include "game/gameplay/flow/MenuMusic.h"

#include "game/gameplay/audio/AudioEvents.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr float DOOR_TIME = 0.5f;

void SetOnCurrent(const char* parameter, float value) {
    AudioManager::Instance()->ChangeParameter(AudioManager::Instance()->GetCurrentInstance(), parameter, value);
}

} // namespace

void MenuMusic::PlayMainMenu() {
    EnsurePlaying();
    SetOnCurrent("MAIN_MOOD", 0);
    SetOnCurrent("SECTION", 2);
    // Opens the door that Muffle closes to 0.3, over half a second.
    AudioManager::Instance()->TweenParameter(m_musicEventInstance, "DOOR", 1, DOOR_TIME);
}

void MenuMusic::PlayLevelSelect() {
    EnsurePlaying();
    SetOnCurrent("SECTION", 4);
    SetOnCurrent("MAIN_MOOD", 1);
}

void MenuMusic::Muffle() {
    EnsurePlaying();
    AudioManager::Instance()->TweenParameter(m_musicEventInstance, "DOOR", 0.3f, DOOR_TIME);
}

void MenuMusic::PlayOut() {
    EnsurePlaying();
    SetOnCurrent("END_LOOP", 1);
    AudioManager::Instance()->StopEventInstanceAfterSceneLoad();
}

// Covers the first cue as well as one after PlayOut, when the old instance has stopped and a new
// one is needed.
void MenuMusic::EnsurePlaying() {
    if (!AudioManager::Instance()->IsPlaying(m_musicEventInstance)) {
        m_musicEventInstance = AudioManager::Instance()->CreateInstance(AudioEvents::Instance()->Main());
        m_musicEventInstance.Start();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
