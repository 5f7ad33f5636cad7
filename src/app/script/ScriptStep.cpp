/*
 * Reads a step's arguments and waits on its behalf, with every mistake going through Fail, which
 * names the verb.
 */
#include "app/script/ScriptStep.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace Tovemark::App {

const std::string& ScriptStep::Word(std::size_t index) const {
    if (index >= arguments.size()) {
        Fail("an argument is missing");
    }
    return arguments[index];
}

// The fallback stands in only for a missing argument; one that is there but is not a number still
// fails.
float ScriptStep::Number(std::size_t index, std::optional<float> fallback) const {
    const std::optional<float> number =
        fallback && index >= arguments.size() ? fallback : ParseNumber<float>(Word(index));
    if (!number) {
        Fail(Format("'{0}' is not a number", Word(index)));
    }
    return *number;
}

void ScriptStep::Fail(std::string_view finding) const {
    place.Fail(Format("{0}: {1}", verb, finding));
}

// Asks before it looks at the clock, so a condition that already holds costs no frame, even with 0
// seconds.
Routine ScriptStep::Until(std::function<bool()> holds, float seconds, std::function<std::string()> describe) const {
    const double deadline = Time::UnscaledNow() + seconds;
    while (!holds()) {
        if (Time::UnscaledNow() >= deadline) {
            Fail(Format("after {0} s, {1}", seconds, describe()));
        }
        co_await Yield::NextFrame;
    }
}

} // namespace Tovemark::App
