/*
 * Pushes the saved settings into the graphics engine: quality, window and effects. The effect part
 * needs a material that is loaded on demand, so it may finish later: the load's callback stores
 * the material and runs ApplyEffectSettings again.
 */
#include "game/platform/SettingsHelper.h"

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "game/content/EdgeShaderHelper.h"
#include "game/model/EnumDisplayHelper.h"
#include "game/platform/PlatformHelper.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

Ref<Material> s_wigglyMaterial;

void OnWigglyMaterialLoaded(const LoadHandle& load) {
    // A load without a result leaves the material unset and is not repeated from here; the next
    // ApplyEffectSettings asks again.
    if (const Ref<Material> material = load.Result<Material>()) {
        // Stored before the call, which would otherwise find no material and start another load.
        // The call reads the mode afresh, so a change made during loading counts.
        s_wigglyMaterial = material;
        SettingsHelper::ApplyEffectSettings();
    }
}

} // namespace

void SettingsHelper::ApplyGraphicSettings() {
    ApplyQualitySettings();
    ApplyWindowSettings();
    ApplyEffectSettings();
}

void SettingsHelper::ApplyQualitySettings() {
    Graphics::SetQualityLevel(static_cast<int>(SaveGame::Settings()->Quality()));
}

void SettingsHelper::ApplyWindowSettings() {
    const std::shared_ptr<SettingsData> settings = SaveGame::Settings();
    const bool windowed =
        PlatformHelper::GetCurrentConsole() == ConsoleType::Standalone && settings->WindowMode() == WindowMode::Window;
    Window::SetMode(ToVector2Int(settings->WindowResolution()), !windowed);
}

void SettingsHelper::ApplyEffectSettings() {
    const EffectMode mode = SaveGame::Settings()->EffectMode();
    EdgeShaderHelper::UpdateEffectMode(mode);
    if (s_wigglyMaterial) {
        s_wigglyMaterial->SetInt(Material::ANIMATIONS_ENABLED, mode == EffectMode::None ? 0 : 1);
    } else {
        Assets::LoadAsync("WigglyMaterial").OnCompleted() += &OnWigglyMaterialLoaded;
    }
}

} // namespace Tovemark::Games::Brantlow::Game
