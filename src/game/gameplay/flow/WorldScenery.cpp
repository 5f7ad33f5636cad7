#include "game/gameplay/flow/WorldScenery.h"

#include "engine/scene/Destruction.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/gameplay/flow/Sky.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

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

void WorldScenery::ShowCurrentWorld() {
    const Ref<LevelDefinition> level = LevelManager::Exists() ? LevelManager::Instance()->CurrentLevel() : nullptr;
    if (level && !level->Ref().empty()) {
        // A level's code begins with its world's key.
        Show(level->Ref().substr(0, 1));
    } else if (!m_shown && !m_settings.empty()) {
        Show(m_settings.begin()->first);
    }
    if (const Ref<Sky> sky = m_shown ? m_shown->GetComponent<Sky>() : nullptr) {
        PaintSky(*sky);
    }
}

void WorldScenery::Show(const std::string& key) {
    AssetReference* setting = m_settings.Find(key);
    if (!setting || (m_shown && key == m_shownKey)) {
        return;
    }
    if (m_shown) {
        m_shown->SetActive(false);
        Destroy(m_shown.Get());
    }
    // The clone keeps the meshes and materials that it uses; the template itself is not needed again.
    if (const auto loaded = setting->LoadAsync().WaitForCompletion().Result<Template>()) {
        m_shown = Instantiate(loaded->Root(), sceneObject());
        m_shown->SetName(key);
    }
    setting->Release();
    m_shownKey = key;
}

} // namespace Tovemark::Games::Brantlow::Game
