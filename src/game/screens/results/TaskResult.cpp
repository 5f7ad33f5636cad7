/*
 * Plays one task's result as a sticker, a progress bar and a sign for an unlocked secret. Prepare
 * takes the task and puts the row in its starting look; Show then animates it, or ShowInstant
 * jumps to the end. Show finishes through ShowInstant too, so a skipped and a played row settle
 * alike. The routines ask BlockAnimation again after their waits, because the game may have moved
 * on meanwhile. The sticker count is shared by all rows, and resetting any one of them restarts
 * it.
 */
#include "game/screens/results/TaskResult.h"

#include "engine/animation/Tween.h"
#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"
#include "game/model/GameStateCore.h"
#include "game/screens/hud/HudLayer.h"
#include "game/ui/ElementExtensions.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr Vec2 SMALL{0.3f};
constexpr Vec2 FULL{1};
// No width at full height, so the unlock sign opens sideways.
constexpr Vec2 FOLDED{0, 1};

/// Any progress at all shows as 40 pixels or more.
float BarWidth(float progress, float span, float full) {
    // With span 165 and full 205, a progress of 0.5 gives 122.5; with 185 and 265 it gives 132.5.
    // The second pair leaves a gap: just under 1 stays below 225, and only a finished task reaches
    // 265.
    return progress <= 0 ? 0 : progress >= 1 ? full : progress * span + 40;
}

bool LeadsToSecret(const LevelDefinition& level, const Condition& condition) {
    // A negative value turns into a huge index here, which the range check below rejects.
    const auto goal = static_cast<std::size_t>(condition.IntValue());
    if (condition.Type() != ConditionType::Goal || goal >= level.Goals().size()) {
        return false;
    }
    const Ref<LevelDefinition> next = LevelStore::Instance()->GetLevelById(level.Goals()[goal].NextLevel());
    return next && next->IsSecret();
}

} // namespace

void TaskResult::Describe(Type<TaskResult>& type) {
    type.Base<ElementBase>().Property("world-letter", &TaskResult::WorldLetter, &TaskResult::SetWorldLetter);
}

// Fill and outline must tint, scale and turn as one. Width is not set through here, as only the
// fill grows.
template <class T> void TaskResult::StyleBar(StyleKey<T> key, T value) {
    m_refStickerFill->SetStyle(key, value);
    m_refStickerOutline->SetStyle(key, value);
}

void TaskResult::OnInit() {
    UpdateImages();
    Reset();
}

void TaskResult::OnAttach() {
    m_whileAttached.Add(LocalizationManager::OnLocaleChanged,
                        BindIgnoringArguments(this, &TaskResult::UpdateLocalizedTexts));
}

void TaskResult::SetWorldLetter(char letter) {
    m_worldLetter = letter;
    UpdateImages();
}

bool TaskResult::BlockAnimation() {
    return GameStateCore::CurrentState() != GameState::ScoreState &&
           GameStateCore::CurrentState() != GameState::FailState;
}

void TaskResult::UpdateImages() {
    for (const auto& [element, suffix] : {std::pair(m_refSticker, ""), std::pair(m_refStickerOutline, "_Outline"),
                                          std::pair(m_refStickerFill, "_Fill")}) {
        // Without a matching sprite the element keeps the image it has. World 'B' asks for
        // "Sticker_B", "Sticker_B_Outline" and "Sticker_B_Fill".
        if (const Background image = UiSprite(std::string("Sticker_") + m_worldLetter + suffix)) {
            element->SetStyle(Style::BackgroundImage, image);
        }
    }
}

void TaskResult::UpdateLocalizedTexts() {
    // Before Prepare there is no task, so a change of language leaves the label alone.
    if (m_task.Text().IsSet()) {
        m_refText->Set(m_task.Text(), m_task.TextParams());
    }
}

void TaskResult::Reset() {
    m_refSticker->SetDisplayed(false);
    SetLook(*m_refSticker, Vec2(0), 0);
    m_refUnlock->SetStyle(Style::Scale, FOLDED);
    m_refUnlock->SetDisplayed(false);
    m_refStickerFill->SetStyle(Style::Width, 0);
    StyleBar(Style::BackgroundTint, Color::White());
    StyleBar(Style::Scale, FULL);
    StyleBar(Style::Rotate, 0.f);
    s_successScale = -1;
    // Reset also runs from OnInit, when there may be no audio manager yet.
    if (AudioManager::Exists()) {
        AudioManager::Instance()->SetSuccessScale(s_successScale);
    }
}

// A task already completed when the level began is not new: it keeps its sticker whatever happens
// in this try. The bar's tint, scale and turn are left as they are; Reset is what restores them.
void TaskResult::Prepare(const LevelDefinition& level, const LevelTask& task, bool taskCompletedAtLevelStart) {
    m_task = task;
    m_isNew = !taskCompletedAtLevelStart;
    m_isSecret = LeadsToSecret(level, task.Condition());
    UpdateLocalizedTexts();
    SetLook(*m_refSticker, SMALL, 0);
    m_refSticker->SetDisplayed(true);
    m_refUnlock->SetStyle(Style::Scale, FOLDED);
    m_refUnlock->SetDisplayed(true);
    m_refStickerFill->SetStyle(Style::Width, 0);
}

void TaskResult::SetCompletedStated(float progress, bool isSecret, bool isNew) {
    // Earned now or earned before. An old task at progress 0.5 shows its sticker over a bar of
    // 132.5.
    const bool shown = progress >= 1 || !isNew;
    // No transition, so a pop-in still under way is cut short.
    SetTransitionDuration(*m_refSticker, 0);
    SetLook(*m_refSticker, shown ? FULL : SMALL, shown ? 1 : 0);
    SetTransitionDuration(*m_refUnlock, 0);
    m_refUnlock->SetStyle(Style::Scale, isSecret && shown && isNew ? FULL : FOLDED);
    SetTransitionDuration(*m_refStickerFill, 0.1f);
    m_refStickerFill->SetStyle(Style::Width, BarWidth(progress, 185, 265));
}

void TaskResult::ShowInstant(float progress, bool hasFailed) {
    if (!BlockAnimation()) {
        // A skip may come in the middle of the red flash.
        StyleBar(Style::BackgroundTint, Color::White());
        StyleBar(Style::Scale, FULL);
        // In a lost level a new task counts as 0 even at full progress, so it gets no sticker and
        // an empty bar.
        SetCompletedStated(m_isNew && hasFailed ? 0 : progress, m_isSecret, m_isNew);
    }
}

void TaskResult::CountSticker(bool withSound) {
    // Goes 0, 1, 2 and then stays at 2. A silent sticker still moves the count, so the next one
    // that sounds is pitched accordingly.
    s_successScale = std::clamp(s_successScale + 1, 0, 2);
    if (withSound) {
        AudioManager::Instance()->SetSuccessScale(s_successScale);
        PlaySound(&AudioEvents::UIStickerSuccess);
    }
}

Routine TaskResult::Show(float progress, bool hasFailed) {
    if (BlockAnimation()) {
        co_return;
    }
    // Two cases skip the animation: a new task in a lost level, which earns nothing, and an old
    // task not repeated this time, whose sticker still counts and sounds.
    if (m_isNew ? hasFailed : progress < 1) {
        if (!m_isNew) {
            CountSticker(true);
        }
        ShowInstant(progress, hasFailed);
        co_return;
    }
    co_await Yield::WaitEndOfFrame;
    if (m_isNew && m_task.Condition().IsScalar() && !BlockAnimation()) {
        SetTransitionDuration(*m_refStickerFill, 0.25f);
        // A first stretch, short of the final width: 0.5 grows to 122.5 here and settles at 132.5
        // in ShowInstant, a finished task at 205 and then 265.
        m_refStickerFill->SetStyle(Style::Width, BarWidth(progress, 165, 205));
        co_await Yield::WaitSeconds(0.35f);
    }
    if (BlockAnimation()) {
        co_return;
    }
    if (progress >= 1) {
        co_await ShowSticker(hasFailed);
    } else {
        co_await ShowMiss(hasFailed);
    }
    ShowInstant(progress, hasFailed);
}

Routine TaskResult::ShowSticker(bool hasFailed) {
    SetTransitionDuration(*m_refSticker, 0.3f);
    co_await Yield::WaitEndOfFrame;
    if (BlockAnimation()) {
        co_return;
    }
    SetLook(*m_refSticker, FULL, 1);
    CountSticker(!hasFailed);
    co_await Yield::WaitSeconds(0.3f);
    // The sign is only for a secret opened by this very try.
    if (BlockAnimation() || !m_isSecret || !m_isNew) {
        co_return;
    }
    SetTransitionDuration(*m_refUnlock, 0.3f);
    co_await Yield::WaitSeconds(0.2f);
    if (!BlockAnimation()) {
        m_refUnlock->SetStyle(Style::Scale, FULL);
        PlaySound(&AudioEvents::UISecretUnlock);
        co_await Yield::WaitSeconds(0.3f);
    }
}

Routine TaskResult::ShowMiss(bool hasFailed) {
    SetTransitionDuration(*m_refStickerFill, 0.1f);
    SetTransitionDuration(*m_refStickerOutline, 0.1f);
    if (!hasFailed) {
        PlaySound(&AudioEvents::UIStickerFail);
    }
    co_await Yield::WaitSeconds(0.01f);
    if (BlockAnimation()) {
        co_return;
    }
    StyleBar(Style::BackgroundTint, Color{1, 0, 0, 1});
    StyleBar(Style::Scale, Vec2(0.95f));
    // The sideways offset of the shake serves as an angle, so the bar rocks in place. Its 0.3
    // seconds end before the red does, 0.4 seconds after it began.
    Tween::Shake(0.3f, {8, 0, 0}, {.vibrato = 13, .fadeOut = false}, [this](Vec3 offset) {
        StyleBar(Style::Rotate, offset.x);
    }).SetTarget(this);
    co_await Yield::WaitSeconds(0.1f);
    if (BlockAnimation()) {
        co_return;
    }
    StyleBar(Style::Scale, FULL);
    co_await Yield::WaitSeconds(0.3f);
    if (!BlockAnimation()) {
        StyleBar(Style::BackgroundTint, Color::White());
        co_await Yield::WaitSeconds(0.1f);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
