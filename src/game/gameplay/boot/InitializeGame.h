#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/Sender.h"
#include "game/gameplay/boot/DDLTransition.h"

namespace Tovemark::Games::Brantlow::Game {

/// Takes the game from the first scene to the start scene, one step a frame: starts the services, waits for the splash
/// screen and for them, applies the saved settings, and loads.
class InitializeGame : public Component {
public:
    static void Describe(Type<InitializeGame>& type);

private:
    enum class InitState {
        None,
        InitializingServices,
        WaitingForSplash,
        WaitingForServices,
        WaitingForDelay,
        Transition,
        Done
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnSplashCompleted(const Sender&, Ref<SceneObject> overlayTemplate);
    void LoadStartScene();

    double m_startTime = 0;
    InitState m_initState = InitState::None;
    bool m_slpashscreenCompleted = false;
    Ref<DDLTransition> m_transition;
    /// Without one, the setting `scenes.start`.
    AssetReference m_StartScene;
    /// Counted from the end of the splash screen.
    float m_Delay = 2.5f;
};

} // namespace Tovemark::Games::Brantlow::Game
