/*
 * Takes the process from its command line to its exit status. Options that parse start the engine,
 * and then one thing is done: previews are drawn, the component reference is printed, the content
 * is checked or the game is played. Standard exceptions on the way are logged and turned into a
 * status, so the engine is stopped after a failed run too.
 */
#include "app/Launcher.h"

#include "app/ComponentReference.h"
#include "app/Profiles.h"
#include "app/StatsReport.h"
#include "app/previews/LevelPreviews.h"
#include "app/script/ScriptRunner.h"
#include "engine/assets/Config.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/os/DeviceEvents.h"
#include "engine/os/Window.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/RegisterGameTypes.h"
#include "game/localization/LocalizationManager.h"

#include <iostream>

namespace Tovemark::App {
namespace {

/// "de" for "de_AT.UTF-8".
std::string SystemLanguage() {
    // The first variable that is set and not empty wins, in the order the C locale gives them. The
    // text is cut at the first "_", "." or "@"; a value without any of them is returned whole.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return {value, std::strcspn(value, "_.@")};
        }
    }
    return {};
}

void StartEngine(const Options& options) {
    if (!options.script.empty()) {
        Time::UseVirtualClock();
    }
    if (options.seed) {
        Random() = RandomStream(*options.seed);
    }
    Application::QuitOnSignals();
    std::filesystem::create_directories(options.dataDir);
    // A scripted run gets English whatever the machine is set to, so its texts do not depend on
    // where it runs.
    Runtime::Start({.version = BRANTLOW_VERSION,
                    .persistentDataPath = std::filesystem::absolute(options.dataDir),
                    .dataPath = options.assets,
                    .headless = options.headless,
                    .scripted = !options.script.empty(),
                    .systemLanguage = options.script.empty() ? SystemLanguage() : "en"});
    if (!options.overlay.empty()) {
        Catalog::Mount(options.overlay);
    }
    RegisterGameTypes();
    // These writes go from general to special. With both a level and a scene given, the scene is
    // written last and decides "scenes.start", while "dev.level" stays set.
    for (const auto& [key, value] : options.settings) {
        Config::Set(key, value);
    }
    if (options.level) {
        Config::Set("scenes.start", "DevPlay");
        Config::Set("dev.level", std::to_string(*options.level));
    }
    if (options.scene) {
        Config::Set("scenes.start", *options.scene);
    }
}

ExitStatus CheckContent() {
    const std::vector<std::string> mistakes = ContentCheck::Run();
    for (const std::string& mistake : mistakes) {
        Log::Error(mistake);
    }
    return mistakes.empty() ? ExitStatus::Success : ExitStatus::BadInput;
}

void LoadFirstScene() {
    // This key is "scenes.first"; the level and scene options write "scenes.start", so they do not
    // change what is loaded here.
    const Task<> load = Scenes::Load(Config::Get("scenes.first"));
    Scenes::SwapIfRequested();
    load.Get();
}

ExitStatus Play(const Options& options) {
    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        script.emplace(options.script, options.shotOffsets);
    }
    StatsReport stats(options.stats);
    if (!options.headless && !script) {
        DeviceEvents::OpenGamepads();
    }
    InstallProfile(options.profile);
    StartProfileInput(options.profile);
    Games::Localization::LocalizationManager::ReadAhead(); // The first frame needs them; the window takes a while to open.
    Window::Open("Brantlow", options.windowSize);
    LoadFirstScene();

    Runtime::Run(
        [&] {
            // Counted before the script's step, so the figures show the state the script found.
            stats.CountState();
            script ? script->Step() : void();
        },
        stats.Recording());
    // Written before the script's result is looked at, so a failed script leaves its figures too.
    stats.Write();
    return script && script->HasFailed() ? ExitStatus::Failure : ExitStatus::Success;
}

ExitStatus Run(const Options& options) {
    try {
        StartEngine(options);
        if (!options.previews.empty()) {
            RenderLevelPreviews(options.previews);
            return ExitStatus::Success;
        }
        if (options.listComponents) {
            std::cout << ComponentReference();
            return ExitStatus::Success;
        }
        return options.checkContent ? CheckContent() : Play(options);
    } catch (const NoGraphicsError& error) {
        // Caught ahead of the general handler, because a machine without graphics is a failure and
        // not bad input.
        Log::Error(error.what());
        return ExitStatus::Failure;
    } catch (const std::exception& mistake) {
        Log::Error(mistake.what());
        return ExitStatus::BadInput;
    }
}

} // namespace

ExitStatus Launch(int argc, const char* const* argv) {
    const std::variant<Options, ExitStatus> parsed = Options::Parse(argc, argv);
    const auto* options = std::get_if<Options>(&parsed);
    if (!options) {
        return std::get<ExitStatus>(parsed);
    }
    const ExitStatus status = Run(*options);
    Runtime::Stop();
    // Read after the engine has stopped, so faults logged while stopping count as well. They turn
    // only a scripted run's success into failure; a status that is already worse is kept.
    const bool faulted = !options->script.empty() && Log::FaultCount() > 0;
    return status == ExitStatus::Success && faulted ? ExitStatus::Failure : status;
}

} // namespace Tovemark::App
