#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tovemark::App {

using namespace Games;
using namespace Games::Brantlow;

enum class ExitStatus { Success = 0, Failure = 1, BadInput = 2 };

/// Which platform the game behaves as.
enum class Profile { Desktop, Phone };

/// The command line, with the defaults filled in.
struct Options {
    Profile profile = Profile::Desktop;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path overlay;
    std::optional<Int2> windowSize;
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<int> level;
    std::filesystem::path script;
    /// Frames late (early when negative) for each scripted shot in turn; the last goes for the rest.
    std::vector<int> shotOffsets{0};
    std::optional<std::uint64_t> seed;
    std::vector<std::pair<std::string, std::string>> settings;
    std::filesystem::path stats;
    bool checkContent = false;
    std::filesystem::path previews;
    bool listComponents = false;

    /// After printing the help, or one line about a mistake, gives the status to exit with instead.
    static std::variant<Options, ExitStatus> Parse(int argc, const char* const* argv);
};

} // namespace Tovemark::App
