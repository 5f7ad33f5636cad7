/*
 * Turns the run held in LevelState into lasting results. RecordWin grades the tasks, keeps the
 * better time and shoe count, unlocks the next level and then reports the run. It expects
 * LevelState's next level index to be set already and may negate it. Report writes no results, so
 * it also serves runs that were not won.
 */
#include "game/gameplay/flow/LevelResult.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/content/LevelStore.h"
#include "game/model/LevelState.h"
#include "game/save/SaveGame.h"
#include "game/scripting/GameConditionContext.h"

namespace Tovemark::Games::Brantlow::Game::LevelResult {
namespace {

float ProgressOf(const LevelTask& task) {
    return task.Condition().EvaluateProgress(GameConditionContext::Instance());
}

// A progress of 1 is the full task, and anything above it counts as met too.
bool IsMet(const LevelTask& task) {
    return ProgressOf(task) >= 1;
}

// The record keeps a task once it is done, while LevelState gets the progress of this run alone. A
// task completed earlier and now at 0.5 stays completed but shows 0.5.
void GradeTasks(const LevelDefinition& level, LevelData& record) {
    record.SetTaskOneCompleted(record.TaskOneCompleted() || IsMet(level.TaskOne()));
    record.SetTaskTwoCompleted(record.TaskTwoCompleted() || IsMet(level.TaskTwo()));
    record.SetTaskThreeCompleted(record.TaskThreeCompleted() || IsMet(level.TaskThree()));
    LevelState::SetTaskOneProgress(ProgressOf(level.TaskOne()));
    LevelState::SetTaskTwoProgress(ProgressOf(level.TaskTwo()));
    LevelState::SetTaskThreeProgress(ProgressOf(level.TaskThree()));
}

/// In both, 0 stands for no record.
void KeepBests(LevelData& record) {
    if (record.BestTimeMilliseconds() == 0 || LevelState::Time() < record.BestTime()) {
        record.SetBestTime(LevelState::Time());
    }
    // With a record of 5 shoes, a win with 3 replaces it and one with 7 does not. A tie changes
    // nothing.
    if (record.ShoesUsed() == 0 || LevelState::ShoeCountUsed() < record.ShoesUsed()) {
        record.SetShoesUsed(LevelState::ShoeCountUsed());
    }
}

// An unknown level, or one that names no world, needs no stickers. Having exactly the number
// needed is enough: of 10 needed, 9 earned are too few and 10 will do.
bool LacksStickers(const LevelDefinition* level) {
    if (!level || !level->StickersNeededWorld()) {
        return false;
    }
    const auto& earned = LevelStore::Instance()->WorldStatsCache()->WorldStickerCounts();
    return earned.At(level->StickersNeededWorld()->Key()) < level->StickersNeeded();
}

void UnlockNext(int id) {
    const auto record = LevelData::GetLevelById(id, true);
    // A level that is already unlocked is never locked again, even if stickers are lacking.
    // Otherwise a next level of 12 becomes -12 and its record stays as it was.
    if (!record->IsUnlocked() && LacksStickers(LevelStore::Instance()->GetLevelById(id))) {
        LevelState::SetNextLevelIndex(-id);
    } else {
        record->SetIsUnlocked(true);
    }
}

} // namespace

void RecordWin(const LevelDefinition& level) {
    const auto record = LevelData::GetLevelById(level.Id(), true);
    GradeTasks(level, *record);
    KeepBests(*record);
    if (LevelState::NextLevelIndex() != Goal::NO_LEVEL) {
        UnlockNext(LevelState::NextLevelIndex());
    }
    Report(level, true);
}

void Report(const LevelDefinition& level, bool success) {
    // The flags are evaluated afresh, not taken from the record, so a task completed only in an
    // earlier win is not reported as done by this run.
    Analytics::AnalyticsManager::RecordEvent(Analytics::EventName::LEVEL, level.Ref(),
                                             {.success = success,
                                              .flagA = IsMet(level.TaskOne()),
                                              .flagB = IsMet(level.TaskTwo()),
                                              .flagC = IsMet(level.TaskThree()),
                                              .intA = LevelState::ShoeCountUsed(),
                                              .intB = LevelState::ZizaCountUsed(),
                                              .timespanA = LevelState::Time()});
}

} // namespace Tovemark::Games::Brantlow::Game::LevelResult
