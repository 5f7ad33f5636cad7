#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/screens/dialogs/WishlistDialog.h"
#include "game/screens/hud/OverlayEffects.h"
#include "game/screens/hud/TouchOverlay.h"
#include "game/screens/menu/PauseMenu.h"
#include "game/screens/results/FinishscreenHermes.h"

namespace Tovemark::Games::Brantlow::UI {

/// The root of the game scene's UI. It opens and closes the screens below it as the game's state changes.
class HUDManager : public SingletonBehaviour<HUDManager> {
public:
    Ref<OverlayEffects> Effects() const { return m_overlayEffects; }
    Ref<TouchOverlay> Touch() const { return m_touchOverlay; }

    void OpenWishlistDialog();

private:
    void AfterCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnGameStateChanged(const Sender&, GameState state);
    template <class T> void FindScreen(Ref<T>& screen);

    Ref<Finishscreen> m_finishscreen;
    Ref<FinishscreenHermes> m_hermesFinishscreen;
    Ref<PauseMenu> m_pauseMenu;
    Ref<WishlistDialog> m_wishlistDialog;
    Ref<OverlayEffects> m_overlayEffects;
    Ref<TouchOverlay> m_touchOverlay;
};

} // namespace Tovemark::Games::Brantlow::UI
