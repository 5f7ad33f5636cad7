/*
 * Keeps the menu screens and the camera in step with the game state. AfterCreate looks the screens
 * up once, and UpdateMenuState then applies the routing table on state changes, after scene loads
 * and on the first frame. A state outside the table closes the screens in it and leaves the camera
 * where it is.
 */
#include "game/screens/menu/MenuManager.h"

#include "game/model/GameStateCore.h"
#include "game/ui/MenuCameraController.h"

namespace Tovemark::Games::Brantlow::UI {

void MenuManager::AfterCreate() {
    // The names are tried in order over all children, so a JournalAdventure wins over a Journal
    // wherever the two stand.
    m_journal = FindScreen({"JournalAdventure", "Journal"}, "Journal");
    m_journalGameMode = FindScreen({"JournalGameMode"}, "JournalGameMode");
    m_menuScreen = FindScreen({"MenuScreen"}, "MenuScreen");
    m_settings = FindScreen({"SettingsGroup"}, "Settings");
}

// By the class's name: the router needs nothing of a screen but to open and close it.
Ref<BaseMenu> MenuManager::FindScreen(std::initializer_list<std::string_view> types, std::string_view nameInLog) const {
    for (const std::string_view type : types) {
        for (BaseMenu* screen : GetComponentsInChildren<BaseMenu>()) {
            // Compares the name of the dynamic type, so a subclass is not found under the name of
            // its base.
            if (ShortTypeName(typeid(*screen)) == type) {
                return screen;
            }
        }
    }
    // A missing screen is logged but not fatal: UpdateMenuState tests each route's screen before
    // it uses it.
    Log::Error("{0} not found in children of GameUIManager", nameInLog);
    return nullptr;
}

void MenuManager::OnActivate() {
    m_subscriptions.Add(GameStateCore::OnGameStateChanged,
                        Bind(this, [this](const Sender&, GameState state) { UpdateMenuState(state); }));
    m_subscriptions.Add(Scenes::OnLoaded,
                        Bind(this, [this](const std::string&) { UpdateMenuState(GameStateCore::CurrentState()); }));
}

void MenuManager::OnFirstFrame() {
    // A state set before the subscriptions existed causes no event here, so it is applied once by
    // hand.
    UpdateMenuState(GameStateCore::CurrentState());
}

void MenuManager::UpdateMenuState(GameState state) {
    struct Route {
        GameState state;
        Ref<BaseMenu> screen;
        Vec2 view;
    };
    const std::array<Route, 4> routes{{{GameState::MainMenu, m_menuScreen, {0, 140}},
                                       {GameState::LevelSelect, m_journal, {0, 230}},
                                       {GameState::GameModeSelect, m_journalGameMode, {0, 230}},
                                       {GameState::Settings, m_settings, {-90, 140}}}};
    const auto chosen = std::ranges::find(routes, state, &Route::state);
    if (chosen != routes.end()) {
        CameraController::Instance()->RotateXY(chosen->view.x, chosen->view.y);
    }
    // The other screens are closed before the chosen one is opened, so the new screen does not
    // open on top of an old one.
    for (const Route& route : routes) {
        if (route.screen && route.state != state) {
            route.screen->Close();
        }
    }
    if (chosen != routes.end() && chosen->screen) {
        chosen->screen->Open();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
