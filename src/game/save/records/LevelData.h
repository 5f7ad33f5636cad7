/*
 * Holds the progress of a single level and derives the sticker counts from it. Setters go through
 * Change, so only a real difference reaches SaveGame, while JsonFields hands out the fields
 * themselves and so bypasses saving. Each task has two flags: completed is set first, and
 * ClaimTasks later copies it into claimed. The records live together in a LevelList, which is
 * loaded and installed as a whole.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "game/model/ObservableList.h"
#include "game/save/records/SaveGameContentBase.h"

namespace Tovemark::Games::Brantlow::ORM {

/// One level's saved progress. A task is claimed once the journal has shown its sticker.
class LevelData : public SaveGameContentItemBase {
public:
    explicit LevelData(int id = 0) : m_Id(id) {}
    LevelData(int id, bool isUnlocked, bool taskOneCompleted, bool taskTwoCompleted, bool taskThreeCompleted,
              TimeSpan bestTime, int shoesUsed);

    /// The save game's record of that level. A missing one is added, locked, when `createIfNotFound`; else none.
    static std::shared_ptr<LevelData> GetLevelById(int id, bool createIfNotFound = false);

    // The document is the unit of saving, so a change to one level marks the entire list as
    // pending.
    SaveGameOption Option() const override { return SaveGameOption::Levels; }

    int Id() const { return m_Id; }
    // GetLevelById stops at the first match, so ids must be unique or the later record cannot be
    // found.
    void SetId(int id) { Change(m_Id, id); }
    bool IsUnlocked() const { return m_IsUnlocked; }
    void SetIsUnlocked(bool unlocked) { Change(m_IsUnlocked, unlocked); }

    bool TaskOneCompleted() const { return m_TaskOneCompleted; }
    void SetTaskOneCompleted(bool completed) { Change(m_TaskOneCompleted, completed); }
    bool TaskTwoCompleted() const { return m_TaskTwoCompleted; }
    void SetTaskTwoCompleted(bool completed) { Change(m_TaskTwoCompleted, completed); }
    bool TaskThreeCompleted() const { return m_TaskThreeCompleted; }
    void SetTaskThreeCompleted(bool completed) { Change(m_TaskThreeCompleted, completed); }

    bool TaskOneCompletedClaimed() const { return m_TaskOneCompletedClaimed; }
    // Unlike ClaimTasks, the claimed setters raise the change signals, and they do not look at
    // whether the task is completed.
    void SetTaskOneCompletedClaimed(bool claimed) { Change(m_TaskOneCompletedClaimed, claimed); }
    bool TaskTwoCompletedClaimed() const { return m_TaskTwoCompletedClaimed; }
    void SetTaskTwoCompletedClaimed(bool claimed) { Change(m_TaskTwoCompletedClaimed, claimed); }
    bool TaskThreeCompletedClaimed() const { return m_TaskThreeCompletedClaimed; }
    void SetTaskThreeCompletedClaimed(bool claimed) { Change(m_TaskThreeCompletedClaimed, claimed); }

    /// In whole milliseconds; 0 means none.
    TimeSpan BestTime() const { return TimeSpan::FromMilliseconds(m_BestTime); }
    // The division drops what is below a millisecond: 12.7 ms is kept as 12, and setting 12.3 ms
    // after that is no change and saves nothing. A time under one millisecond becomes 0, which
    // reads as none.
    void SetBestTime(TimeSpan time) { Change(m_BestTime, time.ticks / TimeSpan::MILLISECOND); }
    std::int64_t BestTimeMilliseconds() const { return m_BestTime; }
    int ShoesUsed() const { return m_ShoesUsed; }
    void SetShoesUsed(int shoes) { Change(m_ShoesUsed, shoes); }

    bool AnyTaskCompleted() const { return StickerCount() > 0; }
    bool AnyTaskUnclaimed() const;
    // Each flag adds as 0 or 1, so tasks one and three completed give 2.
    int StickerCount() const { return m_TaskOneCompleted + m_TaskTwoCompleted + m_TaskThreeCompleted; }
    int StickerClaimedCount() const {
        return m_TaskOneCompletedClaimed + m_TaskTwoCompletedClaimed + m_TaskThreeCompletedClaimed;
    }
    /// Claims every completed task. It raises no signal, so that the journal does not refresh in mid-reveal.
    void ClaimTasks();

    // One template serves const and mutable records, as `self` takes its constness from the
    // argument. The quoted names are the keys in the stored text, so renaming one cuts existing
    // saves off from that value. A new field needs a line here to be stored at all.
    static void JsonFields(auto& self, auto visit) {
        visit("m_Id", self.m_Id);
        visit("m_IsUnlocked", self.m_IsUnlocked);
        visit("m_TaskOneCompleted", self.m_TaskOneCompleted);
        visit("m_TaskTwoCompleted", self.m_TaskTwoCompleted);
        visit("m_TaskThreeCompleted", self.m_TaskThreeCompleted);
        visit("m_TaskOneCompletedClaimed", self.m_TaskOneCompletedClaimed);
        visit("m_TaskTwoCompletedClaimed", self.m_TaskTwoCompletedClaimed);
        visit("m_TaskThreeCompletedClaimed", self.m_TaskThreeCompletedClaimed);
        visit("m_BestTime", self.m_BestTime);
        visit("m_ShoesUsed", self.m_ShoesUsed);
    }

private:
    int m_Id = 0;
    bool m_IsUnlocked = false;
    bool m_TaskOneCompleted = false;
    bool m_TaskTwoCompleted = false;
    bool m_TaskThreeCompleted = false;
    bool m_TaskOneCompletedClaimed = false;
    bool m_TaskTwoCompletedClaimed = false;
    bool m_TaskThreeCompletedClaimed = false;
    // Kept as a plain count of milliseconds, which is also the form that is stored.
    std::int64_t m_BestTime = 0;
    int m_ShoesUsed = 0;
};

using LevelList = ObservableList<std::shared_ptr<LevelData>>;

} // namespace Tovemark::Games::Brantlow::ORM
