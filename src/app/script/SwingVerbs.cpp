#include "app/script/ScriptedDevices.h"
#include "app/script/Verbs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/gameplay/player/SwingLogic.h"
#include "game/model/GameStateCore.h"
#include "game/platform/input/ControllerManager.h"

#include <array>

namespace Tovemark::App {
namespace {

/// The seat as a player sees it.
class Swing {
public:
    /// From hanging straight down, positive towards the level.
    float Angle() const {
        const Vec3 forward = m_seat->transform()->Forward();
        return glm::degrees(std::atan2(forward.y, forward.x));
    }
    /// Radians a second, positive going forward.
    float AngularSpeed() const { return m_seat->GetComponent<Rigidbody>()->AngularVelocity().z; }
    bool IsGoingForward() const { return AngularSpeed() >= 0; }

private:
    Ref<SwingLogic> m_seat = Scenes::FindFirst<SwingLogic>();
};

/// On the keyboard, unless the script last used a gamepad.
struct Controls {
    bool isGamepad = ToInputDeviceType(ControllerManager::InputMode()) == InputDeviceType::Gamepad;
    const char* forward = isGamepad ? "<Gamepad>/dpad/right" : "<Keyboard>/d";
    const char* back = isGamepad ? "<Gamepad>/dpad/left" : "<Keyboard>/a";
    const char* shoot = isGamepad ? "<Gamepad>/buttonSouth" : "<Keyboard>/space";
};

/// Leans with the swing's motion until `isDone`.
Routine Rock(const ScriptStep& step, std::function<bool(const Swing&)> isDone, float timeout) {
    const Swing swing;
    const Controls controls;
    const auto lean = [&] {
        const bool done = isDone(swing);
        ScriptedDevices::Hold(controls.forward, !done && swing.IsGoingForward());
        ScriptedDevices::Hold(controls.back, !done && !swing.IsGoingForward());
        return done;
    };
    co_await step.Until(lean, timeout, [&] { return Format("the swing is at {0:F0} degrees", swing.Angle()); });
}

/// "pump 70" rocks until the swing is that far out; "pump until Name" until there is an active object of that name.
Routine Pump(const ScriptStep& step) {
    if (step.Word(0) == "until") {
        return Rock(
            step, [&step](const Swing&) { return Scenes::FindByName(step.Word(1)) != nullptr; },
            2 * ScriptStep::DEFAULT_TIMEOUT);
    }
    return Rock(
        step, [angle = step.Number(0)](const Swing& swing) { return std::abs(swing.Angle()) >= angle; },
        ScriptStep::DEFAULT_TIMEOUT);
}

std::optional<GameState> RequireState(const ScriptStep& step, std::size_t index) {
    const std::optional<GameState> state = ParseEnum<GameState>(step.Word(index));
    if (!state) {
        step.Fail("there is no such state");
    }
    return state;
}

/// Leans against the swing's motion, as a player stops it before taking aim, until it has turned within a few degrees
/// of hanging straight down twice in a row; "brake until GameScene" also until that state, and "brake for 1.5" for
/// that long. It goes on leaning: a key let go pushes on for a second, so a pump or a shot should follow at once.
Routine Brake(const ScriptStep& step) {
    constexpr float STILL_DEGREES = 3;
    constexpr float HOMING = 1.5f;
    const std::string how = step.arguments.empty() ? "" : step.Word(0);
    const std::optional<GameState> state = how == "until" ? RequireState(step, 1) : std::nullopt;
    const float seconds = how == "for" ? step.Number(1) : 0;
    const double end = Time::UnscaledNow() + seconds;
    const Swing swing;
    const Controls controls;
    bool forward = swing.IsGoingForward();
    // The angles of the last two turns.
    std::array<float, 2> turns{180, 180};
    const auto lean = [&] {
        if (swing.IsGoingForward() != forward) {
            forward = !forward;
            turns = {turns[1], std::abs(swing.Angle())};
        }
        // Against the motion, and towards hanging straight down, so that it comes back at a steady pace.
        const bool back = glm::radians(swing.Angle()) * HOMING + swing.AngularSpeed() > 0;
        ScriptedDevices::Hold(controls.forward, !back);
        ScriptedDevices::Hold(controls.back, back);
        if (how == "for") {
            return Time::UnscaledNow() >= end;
        }
        const bool still = std::max(turns[0], turns[1]) <= STILL_DEGREES;
        return still && (!state || GameStateCore::CurrentState() == state);
    };
    co_await step.Until(lean, std::max(ScriptStep::DEFAULT_TIMEOUT, seconds + 1),
                        [&] { return Format("the swing last turned at {0:F0} degrees", turns[1]); });
}


/// Where the swing will be `frames` from now, if it keeps its speed.
float AngleAhead(const Swing& swing, int frames) {
    return swing.Angle() + glm::degrees(swing.AngularSpeed()) * Time::Delta() * static_cast<float>(frames);
}

/// Presses shoot as the swing passes the angle going forward; `offset` frames later, or earlier when negative.
Routine Shoot(const ScriptStep& step, int offset) {
    const Swing swing;
    const Controls controls;
    const float release = step.Number(0);
    const int lead = std::max(0, -offset);
    // From where the swing is now: when it is already too close for an early shot, that shot goes at once.
    float angle = swing.Angle();
    const auto hasPassed = [&] {
        const float before = std::exchange(angle, AngleAhead(swing, lead));
        return before < release && angle >= release && swing.IsGoingForward();
    };
    co_await step.Until(hasPassed, ScriptStep::DEFAULT_TIMEOUT, [] { return "the swing does not get that far"; });
    for (int frame = 0; frame < offset; ++frame) {
        co_await Yield::NextFrame;
    }
    Log::Info("shoot {0}: let go at {1:F1} degrees, {2:F0} degrees a second", release, swing.Angle(),
              glm::degrees(swing.AngularSpeed()));
    ScriptedDevices::Hold(controls.shoot, true);
    co_await Yield::NextFrame;
    ScriptedDevices::Hold(controls.shoot, false);
    co_await Yield::NextFrame;
}

Routine UntilState(const ScriptStep& step) {
    const std::optional<GameState> state = RequireState(step, 0);
    return step.Until([state] { return GameStateCore::CurrentState() == state; },
                      step.Number(1, ScriptStep::DEFAULT_TIMEOUT),
                      [] { return "the state is " + EnumName(GameStateCore::CurrentState()); });
}

/// "until object Wreck" waits for an active object of that name.
Routine UntilObject(const ScriptStep& step) {
    return step.Until([&step] { return Scenes::FindByName(step.Word(0)) != nullptr; },
                      step.Number(1, ScriptStep::DEFAULT_TIMEOUT), [] { return "there is none"; });
}

} // namespace

void AddSwingVerbs(ScriptVerbs& verbs, std::vector<int> shotOffsets) {
    // Verbs are copied as the script is read, so the count of shots so far is shared.
    const auto shots = std::make_shared<std::size_t>(0);
    const auto shoot = [offsets = std::move(shotOffsets), shots](const ScriptStep& step) {
        const int offset = offsets.empty() ? 0 : offsets[std::min((*shots)++, offsets.size() - 1)];
        return Shoot(step, offset);
    };
    verbs.insert({{"pump", Pump},
                  {"brake", Brake},
                  {"shoot", shoot},
                  {"until state", UntilState},
                  {"until object", UntilObject}});
}

} // namespace Tovemark::App
