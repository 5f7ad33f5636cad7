/*
 * Registers the key overlay with the shell's input client and switches its context as the game
 * state changes. Initialize subscribes to state changes and to quitting, and Shutdown takes the
 * overlay down again. The static client pointer links them: while it is null, state changes and
 * Shutdown do nothing.
 */
#include "game/platform/games/KeyMappingManager.h"

#include "engine/os/Application.h"
#include "game/model/GameStateCore.h"
#include "game/platform/games/KeyMappingProvider.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

IInputMappingClient* s_client = nullptr;

void OnGameStateChanged(const Sender&, GameState newState) {
    // Loading a level already counts as play, so the gameplay keys are listed before the scene
    // starts.
    const bool isPlaying = newState == GameState::LevelLoading || newState == GameState::GameScene;
    if (s_client) {
        s_client->SetInputContext(isPlaying ? KeyMappingProvider::GameplayContext : KeyMappingProvider::MenuContext);
    }
}

} // namespace

void KeyMappingManager::Initialize(IPhoneShell& shell) {
    if (s_client || !IsRunningOnPlayGamesPC(shell)) {
        return;
    }
    Guard([&] {
        IInputMappingClient& client = shell.InputMappingClient();
        client.SetInputMappingProvider(std::make_unique<KeyMappingProvider>());
        client.SetInputContext(KeyMappingProvider::MenuContext);
        GameStateCore::OnGameStateChanged += &OnGameStateChanged;
        Application::OnQuitting += &Shutdown;
        // Set last, so a step that throws leaves the manager counted as not initialized.
        s_client = &client;
    });
}

bool KeyMappingManager::IsRunningOnPlayGamesPC(const IPhoneShell& shell) {
    bool hasFeature = false;
    Guard([&] { hasFeature = shell.HasSystemFeature(PlayGamesPCFeature); });
    return hasFeature;
}

void KeyMappingManager::Shutdown() {
    // The exchange clears the pointer first, so a second Shutdown does nothing.
    if (IInputMappingClient* client = std::exchange(s_client, nullptr)) {
        GameStateCore::OnGameStateChanged -= &OnGameStateChanged;
        client->ClearInputMappingProvider();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
