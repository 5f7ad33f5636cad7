#pragma once

#include "engine/audio/EventInstance.h"
#include "game/model/GameState.h"
#include "game/screens/results/TaskResult.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// Ends each level of the adventure, won or lost: its figures, then its three tasks one by one, then the ways on.
class Finishscreen : public BaseMenu {
public:
    bool Open() override;
    void SkipAnimation();

    /// "01:05.27"; hours are dropped.
    static std::string FormatTime(std::int64_t timeInMilliseconds);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// The root stays displayed, though invisible.
    Routine DisableAfterCloseAnimation() override;

    virtual void EnsureDocument();
    /// The journal, replay and continue buttons.
    virtual void OnOption();
    virtual void OnCancel();
    virtual void OnSubmit();

    void Reset();
    static Routine AnimateNumber(Ref<Label> label, int targetValue, float duration);
    static Routine AnimateTimespan(Ref<Label> label, std::int64_t targetTime, float duration);
    void PlayFinishScreenMusic();
    /// Before the music has begun, this stops the reveal that would start it.
    void StopFinishScreenMusic();
    void SetJournalPickable(bool pickable);
    /// What every way out begins with. False when the screen is closed.
    bool BeginLeaving();

    Ref<LevelDefinition> m_levelDefinition;
    Ref<Label> m_refTopBoxTotalShoesValue;
    Ref<Label> m_refTopBoxTimeTopValue;
    Ref<Label> m_refTopBoxTimeNowValue;

private:
    void ApplyTopBoxAspectRatioStyle();
    void ShowFigures();
    Routine OpenAnimationRoutine();
    Routine ShowTask(std::size_t index);
    void SetFinished(bool finished);
    void SetBodyPickable(bool pickable);
    bool ReturnsToBoss() const;
    void OpenBook();

    Ref<Label> m_refLevelNumber;
    Ref<Element> m_refTopBoxTimeTop;
    std::array<Ref<TaskResult>, 3> m_taskResults;
    Ref<ButtonElement> m_refButtonReplay;
    Ref<ButtonElement> m_refButtonNext;
    Ref<ButtonElement> m_refButtonJournal;
    Ref<Element> m_refButtonJournalBox;
    Ref<Element> m_finishScreenBody;
    bool m_isFinished = false;
    bool m_skipAnimationTriggered = false;
    EventInstance m_finishScreenMusicInstance;
    RoutineHandle m_openAnimationRoutine;
    RoutineHandle m_taskRoutine;
    std::array<float, 3> m_taskProgress{};
    bool m_isFailState = false;
};

} // namespace Tovemark::Games::Brantlow::UI
