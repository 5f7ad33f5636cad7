/*
 * Turns the command line into options, or into the exit status with which to end at once. The
 * defaults are filled in first, then each declared option writes its value straight into the
 * structure as CLI11 parses, and modes that need no window switch it off at the end. Values that
 * cannot be read are reported as CLI11's own validation errors, so they end in the same handler as
 * its other mistakes.
 */
#include "app/Options.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <CLI/CLI.hpp>

namespace Tovemark::App {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/me the result is
    // /home/me/.local/share/brantlow; without HOME it is relative to the working directory.
    return (dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") / "brantlow";
}

/// Beside the binary in a build folder, and under share/ once installed.
fs::path DefaultAssets() {
    // A binary in /usr/bin with no assets folder beside it gets /usr/share/brantlow/assets.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(folder / "assets") ? folder / "assets" : folder.parent_path() / "share/brantlow/assets";
}

Int2 ParseSize(const std::string& text) {
    constexpr int LARGEST = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, which the clamp raises to 1, so the comparison below
    // rejects it. "1280" alone is both front and back and would pass as a square, which is why the
    // sides are counted too.
    const Int2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, 1, LARGEST)) {
        throw CLI::ValidationError("--windowed", "'" + text + "' is not a size such as 1280x720");
    }
    return size;
}

std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    // Only the first "=" splits, so "a=b=c" sets a to "b=c", and "a=" sets an empty value.
    const std::size_t equals = text.find('=');
    if (equals == text.npos) {
        throw CLI::ValidationError("--set", "'" + text + "' is not KEY=VALUE");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The callbacks keep references to the options, which must therefore live until parsing is done.
void Declare(CLI::App& app, Options& options) {
    const auto option = [&](const char* name, const char* value, const char* help, auto read) {
        return app.add_option_function<std::string>(name, read, help)->option_text(value);
    };
    // Has to come before the options, since they copy these defaults when they are added. Of an
    // option given twice, the last one counts.
    app.option_defaults()->take_last();
    option("--profile", "desktop|phone", "The platform to behave as", [&](const std::string& name) {
        // The check below lets only the two names through, so whatever is not "phone" is
        // "desktop".
        options.profile = name == "phone" ? Profile::Phone : Profile::Desktop;
    })->check(CLI::IsMember({"desktop", "phone"}));
    option("--windowed", "WxH", "A window of this size, whatever the settings say",
           [&](const std::string& text) { options.windowSize = ParseSize(text); });
    // Reading at each occurrence lets --set be repeated; otherwise only the last one would be
    // kept.
    option("--set", "KEY=VALUE", "Override a value of config.yaml", [&](const std::string& text) {
        options.settings.push_back(ParseSetting(text));
    })->trigger_on_parse();
    app.add_option("--data-dir", options.dataDir, "Where saves are kept")->option_text("DIR");
    app.add_option("--assets", options.assets, "The baked content")->option_text("DIR");
    app.add_option("--overlay", options.overlay, "Content that hides or adds to it")->option_text("DIR");
    app.add_flag("--headless", options.headless, "No window and no sound device");
    app.add_option("--scene", options.scene, "The scene to go to after booting")->option_text("NAME");
    app.add_option("--level", options.level, "Play this level in the developer scene")->option_text("ID");
    app.add_option("--script", options.script, "Play an input script on the virtual clock")->option_text("FILE");
    app.add_option("--shot-offset", options.shotOffsets,
                   "Let go of scripted shots so many frames late, or early when negative: one number for all, or one "
                   "for each shot in turn, the last for the rest")
        ->delimiter(',')
        ->option_text("FRAMES[,FRAMES...]");
    app.add_option("--seed", options.seed, "Seed the random numbers")->option_text("N");
    app.add_option("--stats", options.stats, "Write the run's figures there at exit")->option_text("FILE");
    app.add_flag("--check-content", options.checkContent, "Load and check all content, then exit");
    app.add_option("--render-previews", options.previews, "Draw the journal's level previews there, then exit")
        ->option_text("DIR");
    app.add_flag("--list-components", options.listComponents, "Print the reference of components, and exit");
}

} // namespace

std::variant<Options, ExitStatus> Options::Parse(int argc, const char* const* argv) {
    Options options{.dataDir = DefaultDataDir(), .assets = DefaultAssets()};
    CLI::App app("Rock the swing, fling your shoes.", "brantlow");
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return ExitStatus::Success;
    } catch (const CLI::ParseError& mistake) {
        Log::Error(mistake.what());
        return ExitStatus::BadInput;
    }
    // Adds to the flag and never clears it, so --headless also holds for a normal game.
    options.headless |= options.checkContent || options.listComponents || !options.previews.empty();
    return options;
}

} // namespace Tovemark::App
