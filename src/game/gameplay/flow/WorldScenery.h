#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/Sender.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/GameState.h"

namespace Tovemark::Games::Brantlow::Game {

/// The setting of the world being played: of `m_settings`, by a world's key ("A", "Z"), the one of the current level's
/// world, which is loaded only while it is shown and becomes a child named after the key. Before any level the first
/// is shown. A world without a setting of its own keeps the one that is shown. Other children, such as the ground,
/// always show.
class WorldScenery : public SuperBehaviour {
public:
    static void Describe(Type<WorldScenery>& type) { type.Field("m_settings", &WorldScenery::m_settings); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { ShowCurrentWorld(); }
    void OnGameStateChanged(const Sender&, GameState state);

    void ShowCurrentWorld();
    void Show(const std::string& key);

    OrderedMap<std::string, AssetReference> m_settings;
    std::string m_shownKey;
    Ref<SceneObject> m_shown;
};

} // namespace Tovemark::Games::Brantlow::Game
