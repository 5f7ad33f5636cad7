/*
 * Registers the behaviours of the play screen and adds a content rule, CheckHud, that goes through
 * all templates. The rule reports touch overlays that lack an input in any template, and wishlist
 * openers only in scenes that have no HUDManager.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Template.h"
#include "game/RegisterGameTypes.h"
#include "game/screens/hud/HUDManager.h"
#include "game/screens/hud/HUDTimer.h"
#include "game/screens/hud/ShoeBubble.h"
#include "game/screens/hud/Success.h"
#include "game/screens/hud/Tutorial.h"
#include "game/ui/OpenUIOnActivate.h"

namespace Tovemark::Games {
namespace {

using namespace Brantlow::UI;

/// A scene is loaded by the name that its root gives.
bool IsScene(const Template& file) {
    // Comparing addresses rules out a template whose root name loads a different file or nothing.
    return Assets::Load<Template>(file.Root().Name()).Get() == &file;
}

void CheckHud(ContentCheck& check) {
    for (const Ref<Template>& file : check.All<Template>()) {
        const SceneObject& root = file->Root();
        for (const Ref<TouchOverlay>& overlay : root.GetComponentsInChildren<TouchOverlay>(true)) {
            if (const std::optional<std::string> missing = overlay->MissingInput()) {
                check.Report(file->OriginOf(*overlay), *missing);
            }
        }
        // A template that is no scene is passed over, since the manager its openers need can stand
        // in the scene that uses it.
        if (!IsScene(*file) || root.GetComponentInChildren<HUDManager>(true)) {
            continue;
        }
        for (const Ref<OpenUIOnActivate>& opener : root.GetComponentsInChildren<OpenUIOnActivate>(true)) {
            if (opener->NeedsHud()) {
                check.Report(file->OriginOf(*opener), "opening WishlistDialog needs a HUDManager in the scene");
            }
        }
    }
}

} // namespace

void RegisterHudTypes() {
    Types::Register<HUDManager, HUDTimer, OverlayEffects, ShoeBubble, Success, TouchOverlay, Tutorial>();
    Types::Register<Finishscreen, FinishscreenHermes, TaskResult>();
    ContentCheck::AddRule(CheckHud);
}

} // namespace Tovemark::Games
