#include "game/gameplay/flow/WorldScenery.h"

#include "engine/scene/Scenes.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/gameplay/flow/Sky.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

bool IsSetting(const SceneObject& child) {
    return child.Name().size() == 1;
}

/// Every camera of the scene, also the close-up one that waits switched off, looks into the setting's sky.
void PaintSky(const Sky& sky) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (const Ref<Camera>& camera : root->GetComponentsInChildren<Camera>(true)) {
            sky.PaintOn(*camera);
        }
    }
}

} // namespace

void WorldScenery::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &WorldScenery::OnGameStateChanged);
}

void WorldScenery::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &WorldScenery::OnGameStateChanged);
}

void WorldScenery::OnGameStateChanged(const Sender&, GameState state) {
    if (state == GameState::LevelLoading) {
        ShowCurrentWorld();
    }
}

void WorldScenery::ShowCurrentWorld() const {
    const Ref<LevelDefinition> level = LevelManager::Exists() ? LevelManager::Instance()->CurrentLevel() : nullptr;
    if (!level || level->Ref().empty()) {
        return;
    }
    // A level's code begins with its world's key.
    const std::string key = level->Ref().substr(0, 1);
    const std::vector<Ref<SceneObject>> children = sceneObject()->Children();
    if (std::ranges::none_of(children, [&](const Ref<SceneObject>& child) { return child->Name() == key; })) {
        return;
    }
    for (const Ref<SceneObject>& child : children) {
        if (IsSetting(*child)) {
            child->SetActive(child->Name() == key);
        }
        if (const Ref<Sky> sky = child->Name() == key ? child->GetComponent<Sky>() : nullptr) {
            PaintSky(*sky);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
