/*
 * Sends raw keyboard, gamepad, mouse and finger events through the device queue and checks which
 * actions of PlayerControls they perform and with what values. The fixture subscribes to the
 * actions and collects the names of those performed, and Send runs frames and returns what was
 * collected. Tests enable the action maps they need before sending anything. The later ones cover
 * rebinding, typed touch receivers and a virtual SDL gamepad that takes the whole path from the
 * driver to the action.
 */
#include "engine/input/Rebinding.h"
#include "game/GameTest.h"
#include "game/platform/input/PlayerControls.h"

#include <SDL.h>

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct InputActionsTest : GameTest {
    InputActionsTest() {
        for (const Ref<InputAction>& action : controls.Actions()) {
            action->Performed += [this](const CallbackContext& context) { fired.push_back(context.action->Name()); };
        }
    }

    /// The actions that it performs.
    std::string Send(DeviceEvent event) {
        DeviceEvents::Push(std::move(event));
        RunFrames();
        // Taking the list and leaving it empty lets the next call report its own actions alone.
        return Join(std::exchange(fired, {}), " ");
    }
    std::string Key(const char* name, bool down = true) {
        return Send(ControlChange{DeviceKind::Keyboard, name, {down, 0}});
    }
    std::string Pad(const char* name, Vec2 value = {1, 0}) {
        // The events belong to pad 7, so a test has to add a gamepad with that id first.
        return Send(ControlChange{DeviceKind::Gamepad, name, value, 7});
    }

    PlayerControls controls;
    // Refers into controls, which therefore has to be declared before it.
    InputAction& swing = controls.GameplayManual().Swing();
    std::vector<std::string> fired;
};

TEST_F(InputActionsTest, CompositesAndProcessorsShapeTheAxes) {
    controls.GameplayManual().Enable();
    const std::tuple<const char*, float, float> keys[] = {{"a", -1, 0},         {"d", 1, 0},   {"leftArrow", -1, 0},
                                                          {"rightArrow", 1, 0}, {"q", 0, -10}, {"e", 0, 10}};
    for (const auto& [key, swung, turned] : keys) {
        Key(key);
        EXPECT_EQ(swing.ReadFloat(), swung) << key;
        EXPECT_EQ(controls.GameplayManual().Turn().ReadFloat(), turned) << key;
        Key(key, false);
    }
    Key("a");
    Key("d");
    // Both keys are held, and their -1 and 1 cancel out. They stay down for the rest of the test,
    // so any value other than 0 below comes from the stick.
    EXPECT_EQ(swing.ReadFloat(), 0);

    Send(GamepadAdded{7, "XInputController"});
    // The tiny deflection of 0.0005 counts as rest, while -0.002 is already enough for a full -1,
    // so the axis gives a direction and not an amount.
    Pad("leftStick", {0.0005f, 0});
    EXPECT_EQ(swing.ReadFloat(), 0);
    Pad("leftStick", {-0.002f, 0});
    EXPECT_EQ(swing.ReadFloat(), -1);
    Send(GamepadRemoved{7});
    EXPECT_EQ(swing.ReadFloat(), 0) << "an unplugged pad lets go";
}

TEST_F(InputActionsTest, AKeyThatSwitchesMapsDoesNotFireInTheNewOne) {
    controls.GameplayManual().Enable();
    controls.GameplayManual().Pause().Performed += [&](const CallbackContext&) {
        controls.GameplayManual().Disable();
        controls.UI().Enable();
    };
    // The callback enables the UI map while escape is still down. Cancel listens to the same key
    // there, but must wait until the key has been released and pressed again.
    EXPECT_EQ(Key("escape"), "Pause");
    EXPECT_EQ(Key("escape", false), "");
    // The gameplay map is disabled by now, so the Pause named here comes from the UI map.
    EXPECT_EQ(Key("escape"), "Cancel Pause Unpause");

    Send(GamepadAdded{7, "SwitchProControllerHID"});
    EXPECT_EQ(Pad("buttonEast"), "Submit");
    // Two readings in the same direction perform the action once between them, so pushing the
    // stick further does not navigate again.
    EXPECT_EQ(Pad("leftStick", {0, 0.7f}) + Pad("leftStick", {0, 0.9f}), "NavigateFloat");
}

TEST_F(InputActionsTest, ARebindingTakesOneBindingSwallowsItsKeyAndIsStored) {
    controls.Enable();
    std::unique_ptr<Rebinding> rebinding;
    // Completion destroys the rebinding from inside its own callback. Until then the excluded
    // mouse click is passed over, and the space key is taken as the new binding without performing
    // any action.
    rebinding = std::make_unique<Rebinding>(
        swing, 2, Rebinding::Options{.excluding = {"<Mouse>"}, .onComplete = [&] { rebinding.reset(); }});
    Send(ControlChange{DeviceKind::Mouse, "leftButton", {1, 0}});
    EXPECT_EQ(Key("space"), "");
    Key("space", false);
    EXPECT_EQ(swing.Bindings()[2].DisplayString(), "Space");

    const std::string stored = controls.asset().SaveBindingOverridesAsJson();
    // Just the changed binding is stored, found again by its action and id.
    EXPECT_EQ(stored, R"({"bindings":[{"action":"GameplayManual/Swing","id":"e8a36dab-cec4-4330-9757-8a5a709e8717",)"
                      R"("path":"<Keyboard>/space"}]})");
    // Text that breaks off does not throw. It drops the override, so the binding shows its default
    // A again.
    controls.asset().LoadBindingOverridesFromJson("{\"bindings\":[3");
    EXPECT_EQ(swing.Bindings()[2].DisplayString(), "A");
    controls.asset().LoadBindingOverridesFromJson(stored);
    Key("space");
    // The rebound entry was the negative side of the swing, so space now gives the -1 that the a
    // key gave.
    EXPECT_EQ(swing.ReadFloat(), -1);
}

TEST_F(InputActionsTest, EachFingerHasASlotAndTypedReceiversHearEveryPhase) {
    struct Receiver : Object, IGameplayTouchActions {
        void OnTouch(const CallbackContext& c) override { trace += Format("{0}{1} ", c.touch.phase, c.touch.touchId); }
        void OnTouchButton(const CallbackContext& c) override { trace += EnumName(c.phase) + ' '; }
        std::string trace;
    } receiver;
    controls.GameplayTouch().Enable();
    controls.GameplayTouch().AddCallbacks(&receiver);
    // Adding the same receiver twice must not make it hear everything twice.
    controls.GameplayTouch().AddCallbacks(&receiver);
    Send(FingerChange{50, TouchPhase::Began, {1, 1}});
    Send(FingerChange{60, TouchPhase::Began, {2, 2}});
    Send(FingerChange{50, TouchPhase::Ended, {1, 1}});
    Send(FingerChange{60, TouchPhase::Ended, {2, 2}});
    controls.GameplayTouch().SetCallbacks(nullptr);
    Send(FingerChange{50, TouchPhase::Began, {1, 1}});
    // Fingers 50 and 60 get the slots 1 and 2. The button starts with the first finger, ignores
    // the second and is cancelled when the last one lifts. The touch sent after the callbacks were
    // cleared leaves no trace.
    EXPECT_EQ(receiver.trace, "Began1 Started Performed Began2 Ended1 Ended2 Canceled ");
}

TEST_F(InputActionsTest, AVirtualSdlGamepadSwingsShootsAndRumbles) {
    controls.GameplayManual().Enable();
    // SDL holds back joystick events while the application has no focused window, which is the
    // usual case for a test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DeviceEvents::OpenGamepads();
    // Static because the rumble callback is a plain C function pointer, so its lambda cannot
    // capture a local.
    static Uint16 s_lowMotor = 0;
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .Rumble = [](void*, Uint16 low, Uint16) { return s_lowMotor = low, 0; }};
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    ASSERT_TRUE(pad) << SDL_GetError();
    RunFrames(2);

    // 3000 of 32767 is about 0.09, which has to pass for drift. The -20000 below is about -0.61
    // and becomes a full -1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    RunFrames(2);
    EXPECT_THAT(fired, IsEmpty()) << "a drifting stick";
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    RunFrames(2);
    EXPECT_THAT(fired, UnorderedElementsAre("Swing", "Shoot"));
    EXPECT_EQ(swing.ReadFloat(), -1);
    Input::CurrentGamepad()->SetMotorSpeeds(3, 0);
    // The speed of 3 is limited to full strength before it becomes a 16-bit motor value, so it
    // cannot wrap round.
    EXPECT_EQ(s_lowMotor, 0xFFFF);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
