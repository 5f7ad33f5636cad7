#include "app/script/ScriptedDevices.h"
#include "app/script/Verbs.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"

namespace Tovemark::App {
namespace {

Routine SetControl(const ScriptStep& step, bool down) {
    if (!ScriptedDevices::Hold(step.Word(0), down)) {
        step.Fail("there is no button " + step.Word(0));
    }
    co_await Yield::NextFrame;
}

Routine Down(const ScriptStep& step) {
    return SetControl(step, true);
}

Routine Up(const ScriptStep& step) {
    return SetControl(step, false);
}

Routine Press(const ScriptStep& step) {
    co_await Down(step);
    co_await Up(step);
}

Routine Touch(const ScriptStep& step) {
    static const std::map<std::string, TouchPhase> PHASES{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    if (!PHASES.contains(step.Word(0))) {
        step.Fail("expected down, move or up");
    }
    DeviceEvents::Push(FingerChange{static_cast<std::int64_t>(step.Number(1)), PHASES.at(step.Word(0)),
                                    ScriptedDevices::FromTopLeft({step.Number(2), step.Number(3)})});
    co_await Yield::NextFrame;
}

Routine UntilRumble(const ScriptStep& step) {
    return step.Until([] { return Input::CurrentGamepad() && Input::CurrentGamepad()->MotorSpeeds() != Vec2(0); },
                      step.Number(0, ScriptStep::DEFAULT_TIMEOUT), [] { return "no motor runs"; });
}

/// Random input on every device, which lets go of everything when it is done.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    void Act() {
        const Vec2 point = Vec2{m_random.Value(), m_random.Value()} * Vec2(Window::Size());
        switch (m_random.Range(0, 8)) {
        case 0: MoveFinger(m_random.Range(0, FINGERS), point); break;
        case 1: DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", point}); break;
        case 2: Toggle("<Mouse>/leftButton"); break;
        case 3:
        case 4: Toggle("<Gamepad>/" + Pick(PAD_BUTTONS)); break;
        default: Toggle("<Keyboard>/" + Pick(KEYS)); break;
        }
    }

    void LetGo() {
        for (const std::string& path : std::exchange(m_held, {})) {
            ScriptedDevices::Hold(path, false);
        }
        for (int finger = 0; finger < FINGERS; ++finger) {
            DeviceEvents::Push(FingerChange{finger, TouchPhase::Canceled, {}});
        }
    }

    float Pause() { return m_random.Range(0.f, 0.15f); }

private:
    static constexpr int FINGERS = 3;
    static constexpr std::string_view KEYS =
        "a d w s leftArrow rightArrow upArrow downArrow space space enter enter backspace escape q e r x";
    static constexpr std::string_view PAD_BUTTONS =
        "buttonSouth buttonSouth buttonEast buttonWest buttonNorth start leftShoulder rightShoulder dpad/up dpad/down "
        "dpad/left dpad/right leftStick/left leftStick/right leftStick/up leftStick/down";

    std::string Pick(std::string_view names) {
        const std::vector<std::string> choices = Split(names, ' ');
        return choices[m_random.Range(0, static_cast<int>(choices.size()))];
    }

    void Toggle(const std::string& path) {
        const bool down = m_held.erase(path) == 0;
        ScriptedDevices::Hold(path, down);
        if (down) {
            m_held.insert(path);
        }
    }

    void MoveFinger(int finger, Vec2 point) {
        // Most touches are taps: a finger mostly lifts where it came down.
        Vec2& last = m_fingers[finger];
        const auto phase = static_cast<TouchPhase>(m_random.Range(1, 4));
        last = phase == TouchPhase::Ended ? last : point;
        DeviceEvents::Push(FingerChange{finger, phase, last});
    }

    RandomStream m_random;
    std::set<std::string> m_held;
    std::array<Vec2, FINGERS> m_fingers{};
};

Routine RunMonkey(const ScriptStep& step) {
    Monkey monkey(RandomStream(Random()).Next());
    const double end = Time::UnscaledNow() + step.Number(0);
    for (double next = 0; Time::UnscaledNow() < end; Application::CancelQuit()) {
        if (Time::UnscaledNow() >= next) {
            monkey.Act();
            next = Time::UnscaledNow() + monkey.Pause();
        }
        co_await Yield::NextFrame;
    }
    monkey.LetGo();
    co_await Yield::NextFrame;
    Application::CancelQuit();
}

} // namespace

void AddInputVerbs(ScriptVerbs& verbs) {
    verbs.insert({{"down", Down},
                  {"up", Up},
                  {"press", Press},
                  {"touch", Touch},
                  {"until rumble", UntilRumble},
                  {"monkey", RunMonkey}});
}

} // namespace Tovemark::App
