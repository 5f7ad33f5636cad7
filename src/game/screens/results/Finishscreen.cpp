/*
 * Shows the outcome of a level: its figures, then three task results one after another, then the
 * buttons that lead on. Open resets the screen and starts OpenAnimationRoutine, which ends in
 * SetFinished. SkipAnimation stops that routine and jumps to the same end state. The music starts
 * partway through the sequence, and the ways out stop it, or stop the sequence if no music has
 * begun. OnSubmit chooses the destination from the fail state, the boss rule and the sign of the
 * next level index.
 */
#include "game/screens/results/Finishscreen.h"

#include "engine/animation/Ease.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/content/LevelStore.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/model/definitions/WorldDefinition.h"
#include "game/save/SaveGame.h"
#include "game/screens/hud/TouchOverlay.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr auto DOCUMENT = "ui/hud/Finishscreen.xml";
/// A boss that leads here, or to the credits, is followed without a visit to the book.
constexpr int DIRECT_SEQUEL_ID = 52;

// Accepts null, so callers can pass elements that the layout may lack.
void SetPickable(Element* element, bool pickable) {
    if (element) {
        element->SetPicking(pickable ? PickingMode::Position : PickingMode::Ignore);
    }
}

// Writes eased values frame by frame until the duration has passed. The label is taken by value,
// so the coroutine holds its own reference across the waits.
Routine CountUp(Ref<Label> label, std::int64_t target, float duration, std::string (*format)(std::int64_t)) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        label->SetText(format(
            static_cast<std::int64_t>(Evaluate(Ease::OutCirc, elapsed / duration) * static_cast<double>(target))));
        co_await Yield::NextFrame;
    }
    // The last frame can overshoot, for example 1.2 seconds of 1, so the exact target is written
    // at the end. With a duration of 0 the loop is skipped and this is the only text set.
    label->SetText(format(target));
}

} // namespace

std::string Finishscreen::FormatTime(std::int64_t timeInMilliseconds) {
    const std::int64_t ms = timeInMilliseconds;
    // 83456 ms gives "01:23.45": 1 minute, 83 % 60 = 23 seconds and 8345 % 100 = 45 hundredths.
    // The last digit is cut off, not rounded.
    return Format("{0:D2}:{1:D2}.{2:D2}", ms / 60'000 % 60, ms / 1000 % 60, ms / 10 % 100);
}

Routine Finishscreen::AnimateNumber(Ref<Label> label, int targetValue, float duration) {
    return CountUp(label, targetValue, duration, [](std::int64_t value) { return std::to_string(value); });
}

Routine Finishscreen::AnimateTimespan(Ref<Label> label, std::int64_t targetTime, float duration) {
    return CountUp(label, targetTime, duration, &FormatTime);
}

void Finishscreen::EnsureDocument() {
    const Ref<ScreenDocument> document = GetComponent<ScreenDocument>();
    // The markup is loaded only when the document has no source or one of another name, so a
    // correct document is kept.
    if (document && (!document->Source() || document->Source()->Name() != "Finishscreen")) {
        document->SetSource(Assets::Load<Markup>(DOCUMENT));
    }
}

void Finishscreen::OnCreate() {
    // The layout must be in place before the lookups below, which search it by name.
    EnsureDocument();
    BaseMenu::OnCreate();
    m_refLevelNumber = m_root->Find<Label>("LevelNumber");
    m_refTopBoxTimeTop = m_root->Find("TopBoxContent_TimeTop");
    m_refTopBoxTotalShoesValue = m_root->Find<Label>("TotalShoes_Value");
    m_refTopBoxTimeTopValue = m_root->Find<Label>("TimeTop_Value");
    m_refTopBoxTimeNowValue = m_root->Find<Label>("TimeNow_Value");
    for (int number = 1; Ref<TaskResult> & result : m_taskResults) {
        result = m_root->Find<TaskResult>(Format("TaskResult{0}", number++));
    }
    m_refButtonReplay = m_root->Find<ButtonElement>("ReplayButton");
    m_refButtonNext = m_root->Find<ButtonElement>("ContinueButton");
    m_refButtonJournal = m_root->Find<ButtonElement>("JournalButtonElement");
    m_refButtonJournalBox = m_root->Find("JournalButton");
    m_finishScreenBody = m_root->Find("Body");
    // The inner parts ignore the pointer for good, so SetJournalPickable only has to switch the
    // button and its box.
    for (const char* part : {"Root", "Background", "Text", "Key"}) {
        SetPickable(m_refButtonJournal ? m_refButtonJournal->Find(part).Get() : nullptr, false);
    }
    SetBodyPickable(false);
    ApplyTopBoxAspectRatioStyle();
}

void Finishscreen::ApplyTopBoxAspectRatioStyle() {
    const bool narrow = PlatformStyleHelper::IsNarrowAspectRatio();
    m_root->Find("TopBox")->EnableClass("finish__top-box--narrow-aspect", narrow);
    for (const char* item : {"TopBoxContent_TotalShoes", "TopBoxContent_TimeTop", "TopBoxContent_TimeNow"}) {
        m_root->Find(item)->EnableClass("finish-topitem--narrow-aspect", narrow);
    }
}

void Finishscreen::OnActivate() {
    m_skipAnimationTriggered = false;
    m_whileActive.Add(m_refButtonJournal, &ButtonBase::OnPress, Bind(this, &Finishscreen::OnOption));
    m_whileActive.Add(m_refButtonReplay, &ButtonBase::OnPress, Bind(this, &Finishscreen::OnCancel));
    m_whileActive.Add(m_refButtonNext, &ButtonBase::OnPress, Bind(this, &Finishscreen::OnSubmit));
    m_whileActive.Add(TouchOverlay::OnReplayPressed, Bind(this, &Finishscreen::OnCancel));
    if (m_finishScreenBody) {
        // This callback is not held by m_whileActive, so OnDeactivate has to remove it by hand.
        m_finishScreenBody->RegisterCallback<PointerUpEvent>(Bind(this, &Finishscreen::SkipAnimation));
    }
}

void Finishscreen::OnDeactivate() {
    BaseMenu::OnDeactivate();
    SetJournalPickable(false);
    SetBodyPickable(false);
    if (m_finishScreenBody) {
        m_finishScreenBody->UnregisterCallback<PointerUpEvent>(Bind(this, &Finishscreen::SkipAnimation));
    }
}

void Finishscreen::SetJournalPickable(bool pickable) {
    SetPickable(m_refButtonJournal, pickable);
    SetPickable(m_refButtonJournalBox, pickable);
}

void Finishscreen::SetBodyPickable(bool pickable) {
    SetPickable(m_finishScreenBody, pickable);
}

bool Finishscreen::Open() {
    if (m_isOpen) {
        return false;
    }
    // Before the opening, whose own routine ends the input lock.
    StopAllRoutines();
    BaseMenu::Open();
    m_skipAnimationTriggered = false;
    // Kept for the whole showing, because the task results, the next button and OnSubmit all go by
    // it.
    m_isFailState = GameStateCore::CurrentState() == GameState::FailState;
    m_levelDefinition = LevelStore::Instance()->GetLevelById(LevelState::CurrentLevelIndex());
    ShowFigures();
    for (const Ref<TaskResult>& result : m_taskResults) {
        if (const Ref<WorldDefinition> world = m_levelDefinition->World()) {
            result->SetWorldLetter(world->Key());
        }
        result->Reset();
    }
    // Makes the buttons transparent, and makes OnSubmit skip the animation instead of leaving.
    SetFinished(false);
    if (m_refButtonNext) {
        m_refButtonNext->SetDisplayed(!m_isFailState);
    }
    SetJournalPickable(true);
    m_openAnimationRoutine = StartRoutine(OpenAnimationRoutine());
    PlaySound(&AudioEvents::UILevelFinish, this);
    // Requested at the start of the showing, so the save does not wait for the animation or depend
    // on how the player leaves.
    SaveGameScheduler::RequestSave(SaveGameOption::Levels | SaveGameOption::Stats, SchedulePriority::High);
    return true;
}

void Finishscreen::ShowFigures() {
    const std::int64_t best = LevelData::GetLevelById(LevelState::CurrentLevelIndex(), true)->BestTimeMilliseconds();
    m_refLevelNumber->SetText(m_levelDefinition->LevelNumber());
    // A best time of 0 means that there is none yet, so its box is hidden.
    m_refTopBoxTimeTop->SetDisplayed(best != 0);
    m_refTopBoxTimeTopValue->SetText(FormatTime(best));
    // The ticks are divided down to the milliseconds that FormatTime expects. A duration of 0
    // makes CountUp write the final value without counting.
    StartRoutine(AnimateTimespan(m_refTopBoxTimeNowValue, LevelState::Time().ticks / TimeSpan::MILLISECOND, 0));
    StartRoutine(AnimateNumber(m_refTopBoxTotalShoesValue, LevelState::ShoeCountUsed(), 0));
}

Routine Finishscreen::OpenAnimationRoutine() {
    const LevelDefinition& level = *m_levelDefinition;
    // The progress is copied and the results are prepared before the first wait, because
    // SkipAnimation uses both and can interrupt the routine at any later wait.
    m_taskProgress = {LevelState::TaskOneProgress(), LevelState::TaskTwoProgress(), LevelState::TaskThreeProgress()};
    m_taskResults[0]->Prepare(level, level.TaskOne(), LevelState::TaskOneCompletedAtLevelStart());
    m_taskResults[1]->Prepare(level, level.TaskTwo(), LevelState::TaskTwoCompletedAtLevelStart());
    m_taskResults[2]->Prepare(level, level.TaskThree(), LevelState::TaskThreeCompletedAtLevelStart());
    co_await Yield::WaitSeconds(0.05f);

    // From here on, releasing the pointer on the body skips the rest.
    SetBodyPickable(true);
    co_await ShowTask(0);
    co_await Yield::WaitSeconds(0.4f);
    co_await ShowTask(1);
    co_await Yield::NextFrame;
    // A skip before this point stops the routine, so the music never starts. StopFinishScreenMusic
    // allows for that.
    PlayFinishScreenMusic();
    co_await Yield::WaitSeconds(0.4f);
    co_await ShowTask(2);
    co_await Yield::WaitSeconds(0.15f);
    SetFinished(true);
}

Routine Finishscreen::ShowTask(std::size_t index) {
    // The inner routine has its own handle so that SkipAnimation can stop the task being shown as
    // well as the sequence around it.
    m_taskRoutine = StartRoutine(m_taskResults.at(index)->Show(m_taskProgress.at(index), m_isFailState));
    co_await m_taskRoutine;
}

void Finishscreen::SetFinished(bool finished) {
    m_isFinished = finished;
    for (Element* button : std::array<Element*, 3>{m_refButtonReplay, m_refButtonNext, m_refButtonJournalBox}) {
        if (button) {
            button->SetStyle(Style::Opacity, finished ? 1.f : 0.f);
        }
    }
}

void Finishscreen::SkipAnimation() {
    // The exchange lets the first call through and turns later ones away. On a closed screen it is
    // not reached, so the flag stays unset.
    if (!m_isOpen || std::exchange(m_skipAnimationTriggered, true)) {
        return;
    }
    m_openAnimationRoutine.Stop();
    m_taskRoutine.Stop();
    // Goes over all the results, including those already shown, so the end state is the same
    // whenever the skip comes.
    for (std::size_t i = 0; i < m_taskResults.size(); ++i) {
        if (m_taskResults.at(i)) {
            m_taskResults.at(i)->ShowInstant(m_taskProgress.at(i), m_isFailState);
        }
    }
    SetFinished(true);
}

// After a boss the book opens at that boss again, unless the next index is the credits or 52. For
// those two this is false, and OnSubmit follows the index directly.
bool Finishscreen::ReturnsToBoss() const {
    const int next = LevelState::NextLevelIndex();
    return m_levelDefinition->IsBoss() && next != LevelState::CREDITS_LEVEL_ID && next != DIRECT_SEQUEL_ID;
}

// Asks only that the screen is open, not that the animation has finished, so replay and journal
// work while the results are still appearing.
bool Finishscreen::BeginLeaving() {
    if (m_isOpen) {
        StopFinishScreenMusic();
        AcknowledgePress(&AudioEvents::UIClick, this);
    }
    return m_isOpen;
}

void Finishscreen::OnOption() {
    if (BeginLeaving()) {
        // The book opens at the next level index, so after a boss that index is set back to the
        // level just played.
        if (ReturnsToBoss()) {
            LevelState::SetNextLevelIndex(LevelState::CurrentLevelIndex());
        }
        GameStateCore::RequestSettingState(this, GameState::LevelSelect);
    }
}

void Finishscreen::OnCancel() {
    if (BeginLeaving()) {
        // The current level index is left alone, so the same level loads again.
        GameStateCore::RequestSettingState(this, GameState::LevelLoading);
    }
}

void Finishscreen::OnSubmit() {
    if (!m_isOpen || !m_isFinished) {
        // The first submit during the animation only completes it, and another is needed to move
        // on. On a closed screen SkipAnimation returns at once.
        SkipAnimation();
        return;
    }
    // A failed level offers no next one, matching the next button that Open hides.
    if (m_isFailState) {
        return;
    }
    StopFinishScreenMusic();
    const int next = LevelState::NextLevelIndex();
    if (ReturnsToBoss()) {
        LevelState::SetNextLevelIndex(LevelState::CurrentLevelIndex());
        OpenBook();
    } else {
        // -1 is a goal that leads nowhere; any other negated id is a bonus level that is still locked.
        if (next != -1) {
            LevelState::SetCurrentLevelIndex(std::abs(next));
        }
        // An index of 12 loads level 12. An index of -12 makes 12 current but opens the book, and
        // -1 opens the book with the current level unchanged.
        next < 0 ? OpenBook() : GameStateCore::RequestSettingState(this, GameState::LevelLoading);
    }
    AcknowledgePress(&AudioEvents::UIClick, this);
}

void Finishscreen::OpenBook() {
    Audio::StopAll("bus:/");
    GameStateCore::RequestSettingState(this, GameState::LevelSelect);
}

void Finishscreen::PlayFinishScreenMusic() {
    // Keeps a screen that has already closed from starting music that no way out would stop.
    if (m_isOpen) {
        m_finishScreenMusicInstance = AudioManager::Instance()->CreateInstance(AudioEvents::Instance()->Pause());
        m_finishScreenMusicInstance.Start();
    }
}

void Finishscreen::StopFinishScreenMusic() {
    // The exchange empties the member, so an instance is stopped and released only once. If no
    // music has started yet, the opening routine is stopped instead, since it would otherwise
    // start the music after the player has left.
    if (const EventInstance music = std::exchange(m_finishScreenMusicInstance, {}); music.IsValid()) {
        music.Stop();
        music.Release();
    } else {
        m_openAnimationRoutine.Stop();
    }
}

Routine Finishscreen::DisableAfterCloseAnimation() {
    // Picking ends at once, but the contents are cleared a frame later.
    SetJournalPickable(false);
    SetBodyPickable(false);
    co_await Yield::NextFrame;
    Reset();
}

void Finishscreen::Reset() {
    if (m_refLevelNumber) {
        m_refLevelNumber->SetText({});
    }
    m_refTopBoxTotalShoesValue->SetText("0");
    m_refTopBoxTimeTopValue->SetText("00:00");
    m_refTopBoxTimeNowValue->SetText("00:00");
    // Undoes the hiding that ShowFigures does for a level without a best time.
    m_refTopBoxTimeTop->SetDisplayed(true);
    for (const Ref<TaskResult>& result : m_taskResults) {
        if (result) {
            result->Reset();
        }
    }
}

} // namespace Tovemark::Games::Brantlow::UI
