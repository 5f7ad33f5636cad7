/*
 * Drives start-up as a state machine that OnFrame advances by at most one state a frame. The
 * splash screen's signal only sets a flag and creates the overlay, which the machine picks up on
 * later frames. The saved settings go in once the services report ready, and the last step arms
 * the overlay, loads the start scene and destroys this component when the load ends.
 */
#include "game/gameplay/boot/InitializeGame.h"

#include "engine/assets/Config.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/Scenes.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/boot/Splashscreen.h"
#include "game/platform/SettingsHelper.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

void ApplySavedSettings() {
    const auto settings = SaveGame::Settings();
    AudioManager::Instance()->SetGlobalParameter("MasterVolume", settings->MasterVolume());
    AudioManager::Instance()->SetGlobalParameter("MusicVolume", settings->MusicVolume());
    AudioManager::Instance()->SetGlobalParameter("SoundVolume", settings->SoundVolume());
    SettingsHelper::ApplyGraphicSettings();
}

} // namespace

void InitializeGame::Describe(Type<InitializeGame>& type) {
    type.Field("m_StartScene", &InitializeGame::m_StartScene).Field("m_Delay", &InitializeGame::m_Delay);
}

void InitializeGame::OnCreate() {
    Splashscreen::OnComplete += Bind(this, &InitializeGame::OnSplashCompleted);
    m_initState = InitState::InitializingServices;
}

void InitializeGame::OnFrame() {
    switch (m_initState) {
    case InitState::InitializingServices:
        m_initState = InitState::WaitingForSplash;
        Services::Initialize();
        break;
    case InitState::WaitingForSplash:
        if (m_slpashscreenCompleted) {
            // The delay runs from here, alongside the wait for the services. With a delay of 2.5
            // seconds, services that are ready after 1 leave 1.5 to wait; if they take 4, the
            // delay has already passed.
            m_startTime = Time::RealTime();
            m_initState = InitState::WaitingForServices;
        }
        break;
    case InitState::WaitingForServices:
        if (Services::IsInitialized()) {
            m_initState = InitState::WaitingForDelay;
            ApplySavedSettings();
        }
        break;
    case InitState::WaitingForDelay:
        if (Time::RealTime() >= m_startTime + m_Delay) {
            m_initState = InitState::Transition;
        }
        break;
    case InitState::Transition:
        // Set before loading, so that later frames fall through to the default case while the load
        // is running.
        m_initState = InitState::Done;
        LoadStartScene();
        break;
    default: break;
    }
}

void InitializeGame::OnSplashCompleted(const Sender&, Ref<SceneObject> overlayTemplate) {
    // The template is null when it had not loaded in time; the game then starts without an
    // overlay.
    if (overlayTemplate) {
        m_transition = Instantiate(*overlayTemplate)->GetComponent<DDLTransition>();
    }
    m_slpashscreenCompleted = true;
    Splashscreen::OnComplete -= Bind(this, &InitializeGame::OnSplashCompleted);
}

void InitializeGame::LoadStartScene() {
    // Armed before the load begins, because the overlay ignores a scene-loaded event that finds it
    // unarmed.
    if (m_transition) {
        m_transition->StartTransition();
    }
    const std::string& scene = m_StartScene.KeyIsValid() ? m_StartScene.Address() : Config::Get("scenes.start");
    Scenes::Load(scene).Then([self = Ref(this)](const Task<>& load) {
        if (load.Error()) {
            Log::Error("Failed to load scene: " + MessageOf(load.Error()));
        }
        // Reached after a failed load too: the error is logged and the load is not tried again.
        Destroy(self);
    });
}

} // namespace Tovemark::Games::Brantlow::Game
