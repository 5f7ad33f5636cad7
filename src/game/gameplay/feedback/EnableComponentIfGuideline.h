#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Games::Brantlow::Game {

/// Keeps a component switched as the player's guidelines setting is.
class EnableComponentIfGuideline : public SuperBehaviour {
public:
    static void Describe(Type<EnableComponentIfGuideline>& type);

    /// Keeps trying until the save game has loaded.
    void UpdateVisibility();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { UpdateVisibility(); }
    void OnSettingsUpdated(const Sender&, SaveGameOption) { UpdateVisibility(); }

    Ref<Component> componentToEnable;
};

} // namespace Tovemark::Games::Brantlow::Game
