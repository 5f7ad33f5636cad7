/*
 * Keeps the shoe bubble beside the pile and in step with the level. Signals connected in
 * OnActivate change the held count, the shoe type or the number of reasons to hide, and OnFrame
 * carries on a count-up that OnShoeCountChanged began. The player's setting hides the bubble while
 * the level's progress hides the root around it, so neither undoes the other. Notices share one
 * label and one routine handle, and a priority decides which may interrupt.
 */
#include "game/screens/hud/ShoeBubble.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIResolutionHelper.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr double COUNT_UP_SECONDS = 0.6;
/// More reasons to hide than celebrations can take away.
constexpr int LEVEL_OVER = 99;
constexpr auto NOTICE_CLASS = "shoe-bubble__notification__text--";
/// The panel's width on a landscape screen, for which the offsets from the pile are set. A narrower panel shows the
/// level smaller (the camera keeps the width of the view), so the offsets shrink with it.
constexpr float LANDSCAPE_PANEL_WIDTH = 1920;

} // namespace

void ShoeBubble::Describe(Type<ShoeBubble>& type) {
    type.Field("m_pileHorizontalOffset", &ShoeBubble::m_pileHorizontalOffset)
        .Field("m_pileVerticalOffset", &ShoeBubble::m_pileVerticalOffset);
}

void ShoeBubble::OnCreate() {
    HudLayer::OnCreate();
    m_bubble = m_root->Find("Bubble");
    m_bubbleTextPile = m_bubble->Find<Label>("BubbleTextPile");
    m_bubbleTextInfinite = m_bubble->Find<Label>("BubbleTextInfinite");
    m_backgrounds.frames = {m_bubble->Find("BubbleBg1"), m_bubble->Find("BubbleBg2"), m_bubble->Find("BubbleBg3")};
    m_notificationText = m_root->Find<Label>("NotificationText");
    m_root->Schedule(Bind(this, &ShoeBubble::FrameSwitch)).Every(150);
    ApplyPlatformBubbleLayout();
    UpdateBubbleWorldPosition();
    UpdateVisibility();
}

void ShoeBubble::OnActivate() {
    m_whileActive.Add(LevelState::OnShoeCountChanged, Bind(this, &ShoeBubble::OnShoeCountChanged));
    m_whileActive.Add(LevelState::OnShoeTypeChanged, Bind(this, &ShoeBubble::OnShoeTypeChanged));
    m_whileActive.Add(LevelState::OnShoeDeducted, Bind(this, &ShoeBubble::OnShoeDeducted));
    m_whileActive.Add(LevelState::OnLevelStarted, Bind(this, [this] { SetHidingCounter(0); }));
    m_whileActive.Add(LevelState::OnLevelEnded, Bind(this, [this] { SetHidingCounter(LEVEL_OVER); }));
    // Reasons are counted, not flagged, so when the first of two overlapping celebrations
    // finishes, 1 is left and the bubble stays hidden. After the level ends, a finish only lowers
    // 99 to 98.
    m_whileActive.Add(LevelState::OnGoalProgressed, Bind(this, [this] { SetHidingCounter(m_hidingCounter + 1); }));
    m_whileActive.Add(LevelState::OnGoalProgressFinished,
                      Bind(this, [this] { SetHidingCounter(m_hidingCounter - 1); }));
    m_whileActive.Add(SaveGameEvents::OnUpdatedSettings, BindIgnoringArguments(this, &ShoeBubble::UpdateVisibility));
    m_whileActive.Add(GameStateCore::OnGameStateChanged, Bind(this, &ShoeBubble::OnGameStateChanged));
}

// A lost level never reports its end, and the pile it counted has gone with it.
void ShoeBubble::OnGameStateChanged(const Sender&, GameState state) {
    if (state == GameState::FailState) {
        SetHidingCounter(LEVEL_OVER);
    }
}

// The labels sit inside the bubble, so their own flip cancels the one they inherit and the text
// reads the right way round. The scale is set, not multiplied, so repeated calls change nothing.
void ShoeBubble::ApplyPlatformBubbleLayout() {
    for (Element* part : std::array<Element*, 3>{m_bubble, m_bubbleTextPile, m_bubbleTextInfinite}) {
        part->SetStyle(Style::Scale, StyleHelper::ScaleFlipX);
    }
}

void ShoeBubble::UpdateBubbleWorldPosition() {
    if (!LevelState::ShoePileTransform() || !Camera::Main()) {
        return;
    }
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(LevelState::ShoePileTransform()->Position());
    const Vec2 point = UIResolutionHelper::ScreenToPanel(m_root, onScreen);
    // The gap from the pile to the bubble's lower left, where its tail is, shrinks with the level.
    const float levelScale = std::min(1.f, UiPanel::Screen().Size().x / LANDSCAPE_PANEL_WIDTH);
    const float laidOut = m_bubble->Layout().height;
    const float height = std::isfinite(laidOut) ? laidOut : 0;
    m_bubble->SetStyle(Style::Right, Length::Auto());
    m_bubble->SetStyle(Style::Bottom, Length::Auto());
    m_bubble->SetStyle(Style::Left, point.x + m_pileHorizontalOffset * levelScale);
    // The scale acts on the offset of the lower edge, and the full height is then taken off to get
    // the top. With an offset of -200, a height of 100 and a panel 960 wide, the scale is 0.5, so
    // the lower edge lies 50 above the pile and the top 150 above it.
    m_bubble->SetStyle(Style::Top, point.y + (m_pileVerticalOffset + height) * levelScale - height);
}

void ShoeBubble::UpdateVisibility() {
    m_bubble->SetDisplayed(SaveGame::Settings()->ShoeHUDEnabled());
}

void ShoeBubble::SetHidingCounter(int reasons) {
    m_hidingCounter = reasons;
    UpdateBubbleVisibility();
}

void ShoeBubble::UpdateBubbleVisibility() {
    // Less than zero also shows it: a finish that arrives after a new level has reset the counter
    // takes it to -1.
    m_root->SetDisplayed(m_hidingCounter <= 0 && !LevelState::IsTutorial() && !LevelState::IsCreditsLevel());
}

void ShoeBubble::OnShoeCountChanged() {
    // Once the held count has reached INFINITE_SHOES and the level still grants infinite shoes, a
    // change cannot alter what is seen, because UpdateVisuals shows the other label in place of
    // the number.
    if (m_countShoesLeft >= LevelState::INFINITE_SHOES && LevelState::HasInfiniteShoes()) {
        return;
    }
    ApplyPlatformBubbleLayout();
    // A gain of two or more is counted up by OnFrame from the number now shown, while a gain of
    // one or a loss appears at once. From 3, a count of 5 is animated and 4 is not.
    if (LevelState::ShoeCountLeft() >= m_countShoesLeft + 2) {
        m_animationStartTime = Time::Now();
        m_animationEndTime = m_animationStartTime + COUNT_UP_SECONDS;
        m_animationStartCount = static_cast<float>(m_countShoesLeft);
    } else {
        m_countShoesLeft = LevelState::ShoeCountLeft();
    }
    UpdateVisuals();
}

void ShoeBubble::OnFrame() {
    const int left = LevelState::ShoeCountLeft();
    if (m_animationEndTime <= 0 || m_countShoesLeft == left) {
        return;
    }
    // The target is read afresh each frame, the start is not. Going from 3 to 9, the bubble shows
    // 6 after 0.3 of the 0.6 seconds.
    const auto done = static_cast<float>((Time::Now() - m_animationStartTime) / COUNT_UP_SECONDS);
    const int shown = RoundToInt(Lerp(m_animationStartCount, static_cast<float>(left), done));
    // Cleared only after this frame's number has been worked out, so the last step is still drawn.
    if (Time::Now() >= m_animationEndTime) {
        m_animationEndTime = 0;
    }
    if (std::exchange(m_countShoesLeft, shown) != shown) {
        UpdateVisuals();
    }
}

void ShoeBubble::UpdateVisuals() {
    m_bubbleTextPile->SetText(std::to_string(std::max(0, m_countShoesLeft)));
    m_bubbleTextPile->SetDisplayed(!LevelState::HasInfiniteShoes());
    m_bubbleTextInfinite->SetDisplayed(LevelState::HasInfiniteShoes());
}

void ShoeBubble::OnShoeTypeChanged(const Sender&, std::pair<ShoeType, ShoeType> change) {
    UpdateTypeVisuals(change.second, change.first != change.second);
}

void ShoeBubble::DressAs(ShoeType type) {
    for (int frame = 1; const Ref<Element>& background : m_backgrounds.frames) {
        background->SetStyle(Style::BackgroundImage, UiSprite(Format("Shoe_Bubble_{0}_{1}", EnumName(type), frame++)));
        // Written for every type, so that changing from Fire to another also takes the shift away
        // again.
        background->SetStyle(Style::Translate, Length2(0, type == ShoeType::Fire ? -10.f : 0.f));
    }
    m_bubble->EnableClass("shoe-bubble__bubble--basic", type == ShoeType::Basic);
    m_bubble->EnableClass("shoe-bubble__bubble--fire", type == ShoeType::Fire);
    m_bubble->EnableClass("shoe-bubble__bubble--metal", type == ShoeType::Metal);
}

void ShoeBubble::UpdateTypeVisuals(ShoeType type, bool shoeNotification) {
    const std::string name = EnumName(type);
    // A sprite that fails to load must not cost the player the notice and its sound, so the error
    // is logged and the rest goes on.
    try {
        DressAs(type);
    } catch (const std::exception& error) {
        Log::Error("Failed to load shoe bubble sprite for type {0}: {1}", name, error.what());
    }
    if (!shoeNotification || type == ShoeType::Basic || type == ShoeType::None) {
        return;
    }
    ShowNotification(UiText(Format("Upgrade_{0}", name)), true, 1, NOTICE_CLASS + ToLower(name));
    if (type == ShoeType::Metal || type == ShoeType::Fire) {
        PlaySound(type == ShoeType::Metal ? &AudioEvents::MagnetShock : &AudioEvents::FireStart);
    }
}

void ShoeBubble::OnShoeDeducted() {
    // With priority 0 this is dropped, not queued, while an upgrade notice of priority 1 is
    // running.
    ShowNotification(UiText("Upgrade_ShoeMinus"), false, 0, std::string(NOTICE_CLASS) + "default");
}

void ShoeBubble::ShowNotification(std::string text, bool up, int prio, std::string style) {
    if (m_notification.IsRunning() && m_notificationPrio > prio) {
        return;
    }
    m_notificationPrio = prio;
    m_notification.Stop();
    m_notification = StartRoutine(ShowNotificationRoutine(std::move(text), up, std::move(style)));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine ShoeBubble::ShowNotificationRoutine(std::string text, bool up, std::string style) {
    const float travel = up ? -100 : 100;
    const auto pose = [this](float y, float scale, float opacity) {
        m_notificationText->SetStyle(Style::Translate, Length2(0, y));
        SetLook(*m_notificationText, Vec2(scale), opacity);
    };
    m_notificationText->AddClass("no-transition");
    // An upward notice starts 100 below, rests at 0 and leaves to 100 above. Transitions are off
    // for this step so that the label jumps to its start instead of gliding there from where the
    // last notice left it.
    pose(-travel, 0.2f, 0);
    co_await Yield::WaitEndOfFrame;

    m_notificationText->RemoveClass("no-transition");
    m_notificationText->RemoveClassesStartingWith(NOTICE_CLASS);
    m_notificationText->AddClass(style);
    m_notificationText->SetText(text);
    co_await Yield::WaitEndOfFrame;

    pose(0, 1, 1);
    co_await Yield::WaitSeconds(0.6f);
    pose(travel, 0.6f, 0);
    co_await Yield::WaitSeconds(0.5f);
}

void ShoeBubble::FrameSwitch() {
    m_backgrounds.Show(FlipBook::IsAnimated() ? m_frameSwitchCounter++ % FlipBook::FRAMES : 0);
}

} // namespace Tovemark::Games::Brantlow::UI
