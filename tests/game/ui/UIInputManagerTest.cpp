/*
 * Feeds raw touches, keys and pad buttons to the input layer and checks which events
 * UIInputManager raises. The fixture's handlers append a swipe's side, "Tap" or the input type's
 * name to one string, so a single comparison covers kind, order and number. Drag empties that
 * string as it returns it; the other tests read it as it stands.
 */
#include "game/ui/UIInputManager.h"
#include "game/model/LevelState.h"
#include "game/ui/GameUiTest.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using enum TouchPhase;

// The handlers are added after the base constructor has made its own key press, so that press
// leaves no trace in m_heard.
class UIInputManagerTest : public GameUiTest {
protected:
    UIInputManagerTest() {
        UIInputManager::OnSwipe += [this](const Sender&, Direction1D side) { m_heard += ToHString(side); };
        UIInputManager::OnTouchUp += [this](const Sender&, Vec2) { m_heard += "Tap"; };
        UIInputManager::OnPressed += [this](const Sender&, InputType type) { m_heard += EnumName(type); };
    }

    // Each touch lasts one frame, so the number of frames sets the duration and, times the step,
    // the distance.
    std::string Drag(Vec2 step, int frames) {
        Vec2 point{640, 300};
        Touch(0, Began, point);
        for (int frame = 0; frame < frames; ++frame) {
            Touch(0, Moved, point += step);
        }
        Touch(0, Ended, point);
        RunFrames(2);
        return std::exchange(m_heard, {});
    }

    std::string m_heard;
};

TEST_F(UIInputManagerTest, TellsSwipesFromTapsAlsoWhileTheGameIsPaused) {
    for (const float scale : {1.f, 0.f}) {
        Time::SetScale(scale);
        EXPECT_EQ(Drag({30, 0}, 10), "Right");
        EXPECT_EQ(Drag({-12, 0}, 10), "Left");
        EXPECT_EQ(Drag({1, 0}, 2), "Tap");
        // 300 px, as far as the first drag, but over 60 frames: too slow for a swipe. The next
        // drag goes 100 px across and 300 px down, so it is no sideways swipe either.
        EXPECT_EQ(Drag({5, 0}, 60), "Tap");
        EXPECT_EQ(Drag({10, 30}, 10), "Tap");
    }
}

TEST_F(UIInputManagerTest, ASecondFingerIsNoSwipe) {
    Touch(0, Began, {200, 300});
    Touch(1, Began, {800, 300});
    // The fingers are 600 px apart, so mixing up their positions would look like a swipe to the
    // right.
    Touch(1, Moved, {801, 300});
    Touch(1, Ended, {801, 300});
    Touch(0, Ended, {200, 300});
    EXPECT_EQ(m_heard, "Tap");
}

TEST_F(UIInputManagerTest, IsDeafInALevelButNotInTheCreditsAndForgetsAFingerItLost) {
    Touch(0, Began, {200, 300});
    ApplyState({}, GameState::GameScene);
    Touch(0, Ended, {200, 300});
    Press("<Keyboard>/enter");
    EXPECT_EQ(m_heard, "");

    ApplyState({}, GameState::PauseMenu);
    // The finger whose end went unheard must add nothing to this drag.
    EXPECT_EQ(Drag({30, 0}, 5), "Right");
    LevelState::SetCurrentLevelIndex(LevelState::CREDITS_LEVEL_ID);
    ApplyState({}, GameState::GameScene);
    Press("<Keyboard>/q");
    EXPECT_EQ(m_heard, "Option");
}

TEST_F(UIInputManagerTest, AJapanesePadConfirmsWithTheOtherButton) {
    LocalizationManager::SetLocale("ja");
    std::string confirmations;
    UIInputManager::OnSubmit += [&](auto&&...) { confirmations += "submit "; };
    UIInputManager::OnCancel += [&](auto&&...) { confirmations += "cancel "; };
    // The first press already has to count as the Japanese layout, although it is what switches
    // the mode.
    Press("<DualShockGamepad>/buttonSouth");
    ASSERT_EQ(ControllerManager::InputMode(), InputMode::PS4JA);
    Press("<DualShockGamepad>/buttonEast");
    Press("<Keyboard>/enter");
    EXPECT_EQ(m_heard, "CancelSubmitSubmit");
    EXPECT_EQ(confirmations, "cancel submit submit ");
}

TEST_F(UIInputManagerTest, OnlyAChangeOfTheFocusIsAnnounced) {
    Element first;
    Element second;
    std::vector<const Element*> announced;
    UIInputManager::OnFocusChanged += [&](const Sender&, Ref<Element> now) { announced.push_back(now.Get()); };
    UIInputManager::RegisterFocus(&first);
    UIInputManager::RegisterFocus(&first);
    // Not the focused element, so the focus stays on the first and nothing is announced.
    UIInputManager::UnregisterFocus(&second);
    EXPECT_TRUE(UIInputManager::IsFocused(&first));
    UIInputManager::RegisterFocus(&second);
    UIInputManager::UnregisterFocus(&second);
    EXPECT_FALSE(UIInputManager::IsFocused(nullptr));
    EXPECT_THAT(announced, testing::ElementsAre(&first, &second, nullptr));
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
