#include "app/script/ScriptedDevices.h"
#include "app/script/Verbs.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/Window.h"
#include "engine/ui/UiPanel.h"
#include "game/model/GameStateCore.h"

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

/// Random input on every device, which lets go of everything when it is done. Like a player it mostly mashes, presses
/// what it sees on the menus, and seldom goes back.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    void Act() {
        EndLastPress();
        const float roll = m_random.Value();
        if (roll < LEAVING_SHARE) {
            Press(Pick(LEAVING));
        } else if (roll < LEAVING_SHARE + AIMED_SHARE && !IsPlaying()) {
            PressSomethingShown();
        } else {
            Mash();
        }
    }

    void LetGo() {
        EndLastPress();
        for (const std::string& path : std::exchange(m_held, {})) {
            ScriptedDevices::Hold(path, false);
        }
        for (int finger = 0; finger <= FINGERS; ++finger) {
            DeviceEvents::Push(FingerChange{finger, TouchPhase::Canceled, {}});
        }
    }

    float Pause() { return m_random.Range(0.f, 0.15f); }

private:
    static constexpr int FINGERS = 3;
    static constexpr std::string_view KEYS =
        "a d w s leftArrow rightArrow upArrow downArrow space space enter enter q e r x";
    static constexpr std::string_view PAD_BUTTONS =
        "buttonSouth buttonSouth buttonWest buttonNorth leftShoulder rightShoulder dpad/up dpad/down dpad/left "
        "dpad/right leftStick/left leftStick/right leftStick/up leftStick/down";
    /// Back and pause lead out of a level, and out of the game from the main menu. A hand that pressed them as often
    /// as the rest would spend its time on the menus, so they come seldom.
    static constexpr std::string_view LEAVING =
        "<Keyboard>/escape <Keyboard>/backspace <Gamepad>/buttonEast <Gamepad>/start";
    static constexpr float LEAVING_SHARE = 0.003f;
    /// Pressing anywhere closes a dialog more often than it finds its button, so on the menus a player aims. In a level
    /// they play, and the buttons there lead out of it.
    static constexpr float AIMED_SHARE = 0.15f;
    /// An element larger than this share of the screen is a backdrop or a page, not something to press.
    static constexpr float LARGEST_PRESSED = 0.125f;

    static bool IsPlaying() {
        using namespace Games::Brantlow::ORM;
        return GameStateCore::CurrentState() == GameState::GameScene;
    }

    void Mash() {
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

    void EndLastPress() {
        if (m_letGo) {
            std::exchange(m_letGo, {})();
        }
    }

    /// Down now, up at the next act.
    void Press(const std::string& path) {
        m_held.erase(path);
        ScriptedDevices::Hold(path, true);
        m_letGo = [path] { ScriptedDevices::Hold(path, false); };
    }

    /// With the mouse or with a finger of its own, in the middle of something small that is displayed and takes the
    /// pointer.
    void PressSomethingShown() {
        const Vec2 screen = UiPanel::Screen().Size();
        std::vector<Ref<Element>> shown = DisplayedElements();
        std::erase_if(shown, [screen](const Ref<Element>& element) {
            const Vec2 size = element->PanelBounds().Size();
            return element->Picking() == PickingMode::Ignore || size.x * size.y > LARGEST_PRESSED * screen.x * screen.y;
        });
        if (shown.empty()) {
            return;
        }
        const Ref<Element>& element = shown[m_random.Range(0, static_cast<int>(shown.size()))];
        const Vec2 point = ScriptedDevices::FromTopLeft(element->PanelBounds().Center() * UiPanel::ScreenScale());
        if (m_random.Range(0, 2) == 0) {
            DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", point});
            Press("<Mouse>/leftButton");
        } else {
            DeviceEvents::Push(FingerChange{FINGERS, TouchPhase::Began, point});
            m_letGo = [point] { DeviceEvents::Push(FingerChange{FINGERS, TouchPhase::Ended, point}); };
        }
    }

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
    /// Ends the last press.
    std::function<void()> m_letGo;
    std::array<Vec2, FINGERS> m_fingers{};
};

Routine RunMonkey(const ScriptStep& step) {
    // Each run of random input in a script goes its own way, though the game's numbers are not drawn from.
    static std::uint64_t runs = 0;
    Monkey monkey(RandomStream(Random()).Next() + runs++);
    const double end = Time::UnscaledNow() + step.Number(0);
    for (double next = 0; Time::UnscaledNow() < end;) {
        if (Time::UnscaledNow() >= next) {
            monkey.Act();
            next = Time::UnscaledNow() + monkey.Pause();
        }
        co_await Yield::NextFrame;
    }
    monkey.LetGo();
    co_await Yield::NextFrame;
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
