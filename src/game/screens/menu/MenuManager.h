#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/GameState.h"
#include "game/ui/BaseMenu.h"

namespace Tovemark::Games::Brantlow::UI {

/// Keeps open exactly that screen below it which belongs to the game state, and turns the camera to it.
class MenuManager : public SingletonBehaviour<MenuManager> {
public:
    void UpdateMenuState(GameState state);

private:
    void AfterCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override { m_subscriptions.Clear(); }

    Ref<BaseMenu> FindScreen(std::initializer_list<std::string_view> types, std::string_view nameInLog) const;

    Ref<BaseMenu> m_journal;
    Ref<BaseMenu> m_journalGameMode;
    Ref<BaseMenu> m_menuScreen;
    Ref<BaseMenu> m_settings;
    Subscriptions m_subscriptions;
};

} // namespace Tovemark::Games::Brantlow::UI
