/*
 * Makes the menu, dialog and credits behaviours known to the type registry, grouped by where they
 * are used; unlike RegisterHudTypes, it adds no content rule.
 */
#include "game/RegisterGameTypes.h"
#include "game/screens/credits/Credits.h"
#include "game/screens/dialogs/WishlistDialog.h"
#include "game/screens/menu/LanguageSelect.h"
#include "game/screens/menu/MenuManager.h"
#include "game/screens/menu/MenuScreen.h"
#include "game/screens/menu/PauseMenu.h"
#include "game/screens/settings/SettingsGroup.h"

namespace Tovemark::Games {

void RegisterMenuTypes() {
    using namespace Brantlow::UI;
    Types::Register<LanguageSelect, MenuManager, MenuScreen, PauseMenu, SettingsGroup>();
    Types::Register<BindKeyDialog, ResetGameDialog, WishlistDialog>();
    Types::Register<Credits, CreditsOverlay>();
}

} // namespace Tovemark::Games
