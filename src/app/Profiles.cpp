/*
 * Builds the services for the chosen platform and then sets up its input. InstallProfile creates
 * one offline games service and hands it to either InstallDesktop or InstallPhone, so that
 * sign-in, the platform service and, on the phone, cloud saves share one player and one folder.
 * StartProfileInput is a separate call that installs nothing and only sets how input is read.
 */
#include "app/Profiles.h"

#include "app/offline/OfflineGamesService.h"
#include "app/offline/OfflinePhoneShell.h"
#include "engine/os/Application.h"
#include "game/platform/PlatformHelper.h"
#include "game/platform/games/AndroidPlatformService.h"
#include "game/platform/games/DesktopPlatformService.h"
#include "game/platform/games/PhoneAuthService.h"
#include "game/platform/input/ControllerManager.h"
#include "game/platform/services/Services.h"
#include "game/save/storage/CloudSaveFileService.h"

namespace Tovemark::App {
namespace {

void InstallDesktop(const std::shared_ptr<IGamesService>& games) {
    PlatformHelper::SetCurrentConsole(ConsoleType::Standalone);
    Services::CreateAtLoad({.auth = std::make_unique<PhoneAuthService>(games),
                            .platform = std::make_unique<DesktopPlatformService>(games),
                            .save = std::make_unique<FileSaveService>()});
}

// Unlike the desktop, the phone saves through the games service itself, so its saves live as
// snapshots there and need a signed-in player.
void InstallPhone(const std::shared_ptr<IGamesService>& games) {
    PlatformHelper::SetCurrentConsole(ConsoleType::Mobile);
    Services::CreateAtLoad(
        {.auth = std::make_unique<PhoneAuthService>(games),
         .platform = std::make_unique<AndroidPlatformService>(games, std::make_shared<OfflinePhoneShell>()),
         .save = std::make_unique<CloudSaveFileService>(games)});
}

} // namespace

std::shared_ptr<OfflineGamesService> InstallProfile(Profile profile) {
    const std::string& folder = Config::Get("gamesService.dir");
    // With no folder configured the service's files go under the persistent data path. A relative
    // setting is taken from the working directory at this moment.
    auto games = std::make_shared<OfflineGamesService>(
        folder.empty() ? Application::Info().persistentDataPath / "GamesService" : std::filesystem::absolute(folder));
    profile == Profile::Phone ? InstallPhone(games) : InstallDesktop(games);
    // This comes after the scene's own quit hooks, whose last uploads it lets through.
    Application::OnQuitting += [games] { games->Drain(); };
    return games;
}

void StartProfileInput(Profile profile) {
    DeviceEvents::SetMouseActsAsFinger(profile == Profile::Phone);
    // The returned instance is not used: the call is made for its effect, ahead of the event
    // raised below.
    ControllerManager::Instance();
    if (profile == Profile::Desktop) {
        // Announced only, so that no action and no "any key" takes it for the player's.
        const std::array key{Input::Keyboard().Find("leftShift")};
        Input::OnEvent.Raise({.device = Input::Keyboard(), .isDelta = false, .changed = key, .pressed = key});
    }
}

} // namespace Tovemark::App
