#include "app/Profiles.h"

#include "game/platform/PlatformHelper.h"
#include "game/platform/services/Services.h"
#include "game/save/storage/FileSaveService.h"

namespace Tovemark::App {

void InstallProfile(Profile profile) {
    PlatformHelper::SetCurrentConsole(profile == Profile::Phone ? ConsoleType::Mobile : ConsoleType::Standalone);
    Services::CreateAtLoad({.save = std::make_unique<FileSaveService>()});
}

} // namespace Tovemark::App
