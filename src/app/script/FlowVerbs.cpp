/*
 * Steps that steer the run itself: they pause it, quit, change the focus, or wait for a scene or a
 * file. The waiting ones give ScriptStep::Until a condition to ask once a frame and a text for
 * when time runs out. Their conditions refer to the step, so it must outlive the routine.
 */
#include "app/script/Verbs.h"
#include "engine/os/Application.h"
#include "engine/os/Files.h"
#include "engine/scene/Scenes.h"

namespace Tovemark::App {
namespace {

Routine WaitFor(const ScriptStep& step) {
    co_await Yield::WaitSecondsRealtime(step.Number(0));
}

Routine Quit(const ScriptStep&) {
    Application::Quit();
    co_await Yield::NextFrame;
}

// Any other word fails before the focus is touched.
Routine Focus(const ScriptStep& step) {
    if (step.Word(0) != "on" && step.Word(0) != "off") {
        step.Fail("expected on or off");
    }
    Application::SetFocus(step.Word(0) == "on");
    co_await Yield::NextFrame;
}

Routine UntilScene(const ScriptStep& step) {
    return step.Until([&step] { return Scenes::ActiveName() == step.Word(0); },
                      step.Number(1, ScriptStep::DEFAULT_TIMEOUT),
                      [] { return "the scene is " + Scenes::ActiveName(); });
}

// A missing file reads as empty, so the wait goes on until the file appears or time runs out.
Routine UntilFile(const ScriptStep& step) {
    const auto read = [file = Application::Info().persistentDataPath / step.Word(0)] {
        return std::filesystem::exists(file) ? Files::Read(file) : std::string();
    };
    // The lambda is copied into both functions, because this method returns before the routine has
    // finished.
    return step.Until([read, &step] { return Contains(read(), step.Word(1)); },
                      step.Number(2, ScriptStep::DEFAULT_TIMEOUT), [read] { return "it holds '" + read() + "'"; });
}

// Passes at once when the file was never there.
Routine UntilErased(const ScriptStep& step) {
    const auto isGone = [&step] {
        return !std::filesystem::exists(Application::Info().persistentDataPath / step.Word(0));
    };
    return step.Until(isGone, step.Number(1, ScriptStep::DEFAULT_TIMEOUT), [] { return "it is still there"; });
}

} // namespace

void AddFlowVerbs(ScriptVerbs& verbs) {
    verbs.insert({{"wait", WaitFor},
                  {"quit", Quit},
                  {"focus", Focus},
                  {"until scene", UntilScene},
                  {"until file", UntilFile},
                  {"until erased", UntilErased}});
}

} // namespace Tovemark::App
