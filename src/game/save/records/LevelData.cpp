/*
 * Looks up or adds level records in the save game's current list, and moves completed tasks on to
 * claimed.
 */
#include "game/save/records/LevelData.h"

#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

// The claimed flags stay false, so a record built with a completed task reports it as unclaimed.
LevelData::LevelData(int id, bool isUnlocked, bool taskOneCompleted, bool taskTwoCompleted, bool taskThreeCompleted,
                     TimeSpan bestTime, int shoesUsed)
    : m_Id(id), m_IsUnlocked(isUnlocked), m_TaskOneCompleted(taskOneCompleted), m_TaskTwoCompleted(taskTwoCompleted),
      m_TaskThreeCompleted(taskThreeCompleted), m_BestTime(bestTime.ticks / TimeSpan::MILLISECOND),
      m_ShoesUsed(shoesUsed) {}

std::shared_ptr<LevelData> LevelData::GetLevelById(int id, bool createIfNotFound) {
    const std::shared_ptr<LevelList> levels = SaveGame::Levels();
    for (const std::shared_ptr<LevelData>& level : *levels) {
        if (level->m_Id == id) {
            return level;
        }
    }
    if (!createIfNotFound) {
        return nullptr;
    }
    auto level = std::make_shared<LevelData>(id);
    levels->Add(level);
    // A list read from storage has no observers, so adding to it would save nothing by itself.
    // This call marks Levels as changed in either case.
    level->Save();
    return level;
}

bool LevelData::AnyTaskUnclaimed() const {
    return (m_TaskOneCompleted && !m_TaskOneCompletedClaimed) || (m_TaskTwoCompleted && !m_TaskTwoCompletedClaimed) ||
           (m_TaskThreeCompleted && !m_TaskThreeCompletedClaimed);
}

void LevelData::ClaimTasks() {
    if (AnyTaskUnclaimed()) {
        // The fields are set directly because each setter would save and signal on its own.
        // Earlier claims are kept, and tasks not completed stay unclaimed.
        m_TaskOneCompletedClaimed |= m_TaskOneCompleted;
        m_TaskTwoCompletedClaimed |= m_TaskTwoCompleted;
        m_TaskThreeCompletedClaimed |= m_TaskThreeCompleted;
        Save(false, true);
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
