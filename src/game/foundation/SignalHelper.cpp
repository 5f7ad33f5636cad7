/*
 * Writes an observer's exception to the error log, with the frames of any stack trace turned into
 * file links. Formatting happens inside a try block, so a standard exception thrown there is
 * logged in its turn and does not reach the signal, which still has observers to call.
 */
#include "game/foundation/SignalHelper.h"

#include "engine/core/Text.h"
#include "engine/os/Application.h"

#include <regex>

namespace Tovemark::Games::EventHandling {
namespace {

std::string LinkStackFrames(std::string_view stackTrace) {
    constexpr std::string_view FRAME_MARKER = "  at ";
    static const std::regex s_regexStackFrame(R"( in (.+):(\d+)$)", std::regex::optimize);
    const std::string dataPath = ReplaceAll(Application::Info().dataPath.string(), "\\", "/");

    std::vector<std::string> lines = Split(stackTrace, '\n');
    for (std::string& line : lines) {
        // Lines without the marker pass through unchanged.
        if (line.starts_with(FRAME_MARKER)) {
            line = ReplaceAll(ReplaceAll(Trim(line.substr(FRAME_MARKER.size())), "\\", "/"), dataPath, "Assets");
            line = std::regex_replace(line, s_regexStackFrame, R"( (at <a href="$1" line="$2">$1:$2</a>))");
        }
    }
    return Join(lines, "\n");
}

} // namespace

void SignalHelper::LogError(const std::exception_ptr& error, std::string_view prefix, std::string_view stackTrace) {
    if (!error) {
        Log::Error("[{0}] Unexpected Error - Exception is null", prefix);
        return;
    }
    try {
        Log::Error("[{0}] {1}\n{2}\n\nSignal Stacktrace:", prefix, MessageOf(error), LinkStackFrames(stackTrace));
    } catch (const std::exception& failure) {
        Log::Error("[{0}] Unexpected exception while logging exception", prefix);
        Log::Error(failure.what());
    }
}

} // namespace Tovemark::Games::EventHandling
