/*
 * Checks how the input mode follows the devices in use, how rumble tracks mix into motor speeds,
 * and how the console and the effect settings change screens and materials. The fixture obtains
 * the ControllerManager before any event is sent. Events are pushed into the device queue and take
 * effect in the frames run after them, so its helpers do both steps together.
 */
#include "engine/assets/Assets.h"
#include "engine/render/EdgeEffect.h"
#include "engine/render/Material.h"
#include "engine/ui/ScreenDocument.h"
#include "game/GameTest.h"
#include "game/localization/LocalizationManager.h"
#include "game/platform/SettingsHelper.h"
#include "game/platform/input/ControllerManager.h"
#include "game/platform/input/Rumble.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct ControllerTest : GameTest {
    ControllerTest() { ControllerManager::Instance(); }

    static void Send(DeviceEvent event) {
        DeviceEvents::Push(std::move(event));
        RunFrames();
    }

    // Press and release go out as separate events with frames between them, so the control is let
    // go before the next press.
    static void Press(DeviceKind device, const std::string& control, int pad = 0) {
        Send(ControlChange{device, control, {1, 0}, pad});
        Send(ControlChange{device, control, {0, 0}, pad});
    }

    void UsePad(std::string product, std::string manufacturer = {}) {
        // A fresh id makes this a new pad, and the layout stays the same throughout, so the names
        // alone decide the family. The button press then makes the pad the one in use.
        Send(GamepadAdded{++padId, "XInputController", std::move(product), std::move(manufacturer)});
        Press(DeviceKind::Gamepad, "buttonSouth", padId);
    }

    int padId = 0;
};

TEST_F(ControllerTest, TellsPadFamiliesByTheirNames) {
    // The product name is matched with its case, so "PS Pad" is PS4 even from another maker, while
    // "ps pad" falls back to XBox. For "Pro Controller" the maker Sony outweighs the product name.
    const std::tuple<const char*, const char*, InputMode> cases[] = {
        {"PS Pad", "Nintendo", InputMode::PS4},    {"ps pad", "", InputMode::XBox},
        {"Pro Controller", "", InputMode::Switch}, {"Pad", "", InputMode::XBox},
        {"Pad", "Nintendo", InputMode::Switch},    {"Pro Controller", "Sony", InputMode::PS4},
    };
    for (const auto& [product, manufacturer, mode] : cases) {
        UsePad(product, manufacturer);
        EXPECT_EQ(ControllerManager::InputMode(), mode) << product;
    }
    // The last pad left the mode at PS4, and the locale alone turns it into the Japanese variant
    // without new input.
    LocalizationManager::SetLocale("ja");
    EXPECT_EQ(ControllerManager::InputMode(), InputMode::PS4JA);
}

TEST_F(ControllerTest, FollowsTheLastMeaningfulInput) {
    const auto sign = Spawn(R"(
        components: [{ControllerBasedVisibility: {m_Touch: [Finger], m_Keyboard: [Keys]}}]
        children: [{name: Finger}, {name: Keys}])");
    int signals = 0;
    ControllerManager::OnInputModeChanged += [&](const Sender&, ControllerMode) { ++signals; };
    Press(DeviceKind::Keyboard, "escape");
    EXPECT_EQ(signals, 0);
    Send(FingerChange{1, TouchPhase::Began, {5, 5}});
    // Moving the mouse does not take the mode away from touch, so the count stays at the one
    // signal that the finger raised.
    Send(ControlChange{DeviceKind::Mouse, "position", {9, 9}});
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(sign->Find("Finger")->ActiveSelf());
    EXPECT_FALSE(sign->Find("Keys")->ActiveSelf());

    Press(DeviceKind::Mouse, "leftButton");
    Press(DeviceKind::Keyboard, "a");
    // The click and the key belong to the same mode, so together they raise one signal.
    EXPECT_EQ(signals, 2);
    EXPECT_FALSE(sign->Find("Finger")->ActiveSelf());
    EXPECT_TRUE(sign->Find("Keys")->ActiveSelf());
}

TEST_F(ControllerTest, RumbleMixesByMaximumHoldsInPauseAndStopsWhenSwitchedOff) {
    EXPECT_EQ(Rumble::Basic(), nullptr);
    UsePad("DualShock");
    const auto speeds = [] { return Input::CurrentGamepad()->MotorSpeeds(); };
    const Rumble::Track strong = Rumble::Strong();
    // A flat curve of one second with 0.1 for the low motor and 1 for the high one, to run
    // alongside the strong track.
    Rumble::Curve({{0, 1}, {1, 1}}, {0.1f, 1}, 1);
    RunFrames(3);
    // Each motor takes the larger of the two tracks, scaled by 0.8. The low one follows the strong
    // track, which is above the curve's 0.1, and the high one follows the curve: 1 * 0.8 = 0.8.
    EXPECT_NEAR(speeds().x, 0.7 * 0.972 * 0.8, 0.005);
    EXPECT_FLOAT_EQ(speeds().y, 0.8f);

    RunFrames(5);
    EXPECT_TRUE(strong->Finished());
    Time::SetScale(0);
    RunSeconds(2);
    // The strong track has ended, so the low motor is left with 0.1 * 0.8 = 0.08. Two real seconds
    // have passed, but the one-second curve does not run out while game time stands still.
    EXPECT_FLOAT_EQ(speeds().x, 0.08f);

    SaveGame::Settings()->SetRumbleEnabled(false);
    RunFrames();
    EXPECT_EQ(speeds(), Vec2(0));
    EXPECT_EQ(Rumble::Feedback(), nullptr);
}

using PlatformSettingsTest = GameTest;

TEST_F(PlatformSettingsTest, ElementsAreExcludedByConsole) {
    AddAsset("menu.xml", R"(<UI><Element name="Store"/><Element name="Quit"/><Element name="Share"/></UI>)");
    const auto root = Spawn(R"(
        components:
          - ScreenDocument: {source: menu.xml}
          - ExcludeUIElementByConsole:
              ExcludeData:
                - {m_documentTarget: ., m_elementsToTarget: [Store, Absent], m_targetConsole: Standalone}
                - {m_documentTarget: ., m_elementsToTarget: [Quit], m_targetConsole: Mobile}
                - {m_documentTarget: ., m_elementsToTarget: [Share], m_targetConsole: Mobile, m_excludeType: EnableIfEqual})")
                          ->GetComponent<ScreenDocument>()
                          ->Root();
    // The game counts as Standalone here. Store is hidden because its console matches, Quit stays
    // because Mobile does not, and Share is hidden because EnableIfEqual turns the test round. The
    // name Absent matches no element and must not disturb the others.
    EXPECT_EQ(root->Find("Store")->InlineStyle(Style::Visibility), VisibilityStyle::Hidden);
    EXPECT_EQ(root->Find("Quit")->InlineStyle(Style::Visibility), VisibilityStyle::Visible);
    EXPECT_EQ(root->Find("Share")->InlineStyle(Style::Visibility), VisibilityStyle::Hidden);
}

TEST_F(PlatformSettingsTest, TheWiggleFollowsTheModeThatHoldsWhenItsMaterialArrives) {
    // The settings are applied before the mode changes to None. The material arrives in later
    // frames and must take the mode that holds then, not the one at this call.
    SettingsHelper::ApplyGraphicSettings();
    SaveGame::Settings()->SetEffectMode(EffectMode::None);
    RunFrames(2);
    // This is a reference to the material's own block, so the later expectation sees the new value
    // without loading again.
    const PropertyBlock& wiggle = Assets::Load<Material>("WigglyMaterial")->Properties();
    EXPECT_EQ(wiggle.GetFloat(Material::ANIMATIONS_ENABLED), 0);

    SaveGame::Settings()->SetEffectMode(EffectMode::Low);
    SettingsHelper::ApplyEffectSettings();
    EXPECT_EQ(wiggle.GetFloat(Material::ANIMATIONS_ENABLED), 1);
    EXPECT_EQ(EdgeEffect::ChangesPerSecondOverride, 0);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
