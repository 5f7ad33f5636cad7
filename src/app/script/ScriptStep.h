#pragma once

#include "app/Options.h"
#include "engine/core/DataNode.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>

namespace Tovemark::App {

/// One line of a script: a verb and its arguments.
struct ScriptStep {
    static constexpr float DEFAULT_TIMEOUT = 30;

    /// One word, or two as in "until state".
    std::string verb;
    std::vector<std::string> arguments;
    DataNode place;

    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index, std::optional<float> fallback = {}) const;

    /// Ends the script with this line's place and what was found.
    [[noreturn]] void Fail(std::string_view finding) const;

    /// Waits until `holds`; after `seconds` it fails with what `describe` then says.
    Routine Until(std::function<bool()> holds, float seconds, std::function<std::string()> describe) const;
};

/// Carries out a step, between frames. Verbs act only through device events, and only read the game.
using ScriptVerb = std::function<Routine(const ScriptStep& step)>;
using ScriptVerbs = std::map<std::string, ScriptVerb>;

} // namespace Tovemark::App
