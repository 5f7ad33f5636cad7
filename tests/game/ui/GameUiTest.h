#pragma once

#include "app/script/ScriptedDevices.h"
#include "engine/os/DeviceEvents.h"
#include "engine/ui/UiTest.h"
#include "game/GameTest.h"
#include "game/localization/LocalizationManager.h"
#include "game/model/GameStateCore.h"
#include "game/platform/input/ControllerManager.h"

namespace Tovemark::Games::Brantlow::UI {

/// What screens need around them, and a player's hands. Unless the scene has a game manager, state requests are applied
/// at once and load no scene.
class GameUiTest : public UiTest<GameTest> {
protected:
    /// `overlay` is a folder of content to lay over the game's.
    explicit GameUiTest(const std::filesystem::path& overlay = {}) {
        if (!overlay.empty()) {
            Catalog::Mount(overlay);
        }
        LocalizationManager::TriggerInit();
        GameStateCore::OnGameStateChangedRequested += &GrantRequest;
        GameStateCore::OnGameStateRevertRequested += &GrantRequest;
        Spawn("use: scenes/parts/UIInput.yaml");
        Spawn("use: audio/AudioEvents.yaml");
        Spawn("components: [AudioManager]");
        ControllerManager::Instance();
        Spawn("use: scenes/parts/Stores.yaml");
        Press("<Keyboard>/z");
    }

    static void GrantRequest(const Sender& sender, GameState state) {
        if (!GameStateCore::GameManager()) {
            ApplyState(sender, state);
        }
    }

    static void ApplyState(const Sender& sender, GameState state) {
        GameStateCore::SetStateInternal(state);
        Time::SetScale(state == GameState::PauseMenu ? 0 : 1);
        GameStateCore::OnGameStateChanged.Invoke(sender, state);
    }

    /// Each of these takes long enough for a button's handlers to run and a screen's lock to end.
    static void Press(std::string_view path) {
        for (const bool down : {true, false}) {
            App::ScriptedDevices::Hold(path, down);
            RunFrames();
        }
        RunSeconds(0.25);
    }

    static void Click(const Element* element) {
        const Vec2 point = App::ScriptedDevices::FromTopLeft(element->PanelBounds().Center() * UiPanel::ScreenScale());
        DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", point});
        Press("<Mouse>/leftButton");
    }

    /// One frame; the point is in pixels from the top left.
    static void Touch(int finger, TouchPhase phase, Vec2 point) {
        DeviceEvents::Push(FingerChange{finger, phase, App::ScriptedDevices::FromTopLeft(point)});
        RunFrames();
    }
};

} // namespace Tovemark::Games::Brantlow::UI
