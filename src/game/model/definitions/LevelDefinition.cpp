/*
 * Works out what a level does not store itself: its neighbours, world and label, and the model
 * inside its template. The first group is derived from the level store and the journal by
 * PopulateRuntimeData, which the getters call when their own value is still empty. The model is
 * loaded through m_LevelReference on demand and kept in m_model until Unload. Warming up the next
 * levels and unloading the previous ones both follow the links that the goals define.
 */
#include "game/model/definitions/LevelDefinition.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "game/content/LevelModel.h"
#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"
#include "game/model/StringPool.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

// Without a store or journal the span is empty, so the loops over it do nothing and their callers
// reach their fallbacks. It only borrows the pages, which belong to the journal.
std::span<const JournalPage> JournalPages() {
    const Ref<UIStore> store = UIStore::Instance();
    const Ref<JournalDefinition> journal = store ? store->JournalDefinition() : nullptr;
    return journal ? journal->Pages() : std::span<const JournalPage>();
}

} // namespace

LocaleArgs LevelTask::TextParams() const {
    if (!m_Text.IsSet() || !m_Text.HasParams()) {
        return {};
    }
    // Fractions of a second are dropped: 75.9 becomes 75 and is shown as "01:15".
    const auto seconds = static_cast<int>(std::floor(m_Condition.FloatValue()));
    switch (m_Condition.Type()) {
    case ConditionType::TimeUsed: return {StringPool::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60)};
    case ConditionType::ShoesUsed: return {m_Condition.IntValue()};
    default: return {};
    }
}

void LevelDefinition::Describe(Type<LevelDefinition>& type) {
    type.Base<Asset>()
        .Field("m_Id", &LevelDefinition::m_Id)
        .Field("m_Ref", &LevelDefinition::m_Ref)
        .Field("m_LevelReference", &LevelDefinition::m_LevelReference)
        .Field("m_Distance", &LevelDefinition::m_Distance)
        .Field("m_DespawnTime", &LevelDefinition::m_DespawnTime)
        .Field("m_ShoePattern", &LevelDefinition::m_ShoePattern)
        .Field("m_Goals", &LevelDefinition::m_Goals)
        .Field("m_Tasks", &LevelDefinition::m_Tasks)
        .Field("m_SpawnDirection", &LevelDefinition::m_SpawnDirection)
        .Field("m_Ammunition", &LevelDefinition::m_Ammunition)
        .Field("m_isSecret", &LevelDefinition::m_isSecret)
        .Field("m_freezeTime", &LevelDefinition::m_freezeTime)
        .Field("m_isBonus", &LevelDefinition::m_isBonus)
        .Field("m_isBoss", &LevelDefinition::m_isBoss)
        .Field("m_BossName", &LevelDefinition::m_BossName)
        .Field("m_OverlayDelay", &LevelDefinition::m_OverlayDelay)
        .Field("m_stickersNeeded", &LevelDefinition::m_stickersNeeded)
        .Field("m_stickersNeededWorld", &LevelDefinition::m_stickersNeededWorld)
        .Field("m_backgroundIndex", &LevelDefinition::m_backgroundIndex);
}

Ref<WorldDefinition> LevelDefinition::World() {
    if (!m_world) {
        PopulateRuntimeData();
    }
    return m_world;
}

LevelDefinition::List LevelDefinition::NextLevels() {
    // Empty also stands for not yet computed, so a level that leads nowhere searches again at each
    // call.
    if (m_nextLevels.empty()) {
        PopulateRuntimeData();
    }
    return m_nextLevels;
}

LevelDefinition::List LevelDefinition::PreviousLevel() {
    if (m_previousLevels.empty()) {
        PopulateRuntimeData();
    }
    return m_previousLevels;
}

std::string LevelDefinition::LevelNumber() {
    if (m_levelNumber.empty()) {
        PopulateRuntimeData();
    }
    return m_levelNumber;
}

// Fills all the derived fields at once, whichever getter asked. The lists are cleared first so
// that a repeated call does not add the same neighbours twice; a world once found is kept, but the
// label is counted anew.
void LevelDefinition::PopulateRuntimeData() {
    const LevelStore::LevelMap& levels = LevelStore::Instance()->Levels();
    m_previousLevels.clear();
    m_nextLevels.clear();
    for (const auto& [id, level] : levels) {
        if (level->LeadsTo(m_Id)) {
            m_previousLevels.push_back(level);
        }
        if (LeadsTo(id)) {
            m_nextLevels.push_back(level);
        }
    }
    if (!m_world) {
        m_world = FindWorld();
    }
    m_levelNumber = CountLevelNumber();
}

Task<Ref<LevelModel>> LevelDefinition::GetModel() {
    // Lives in the coroutine's frame, so the level can still be reached through a Ref of its own
    // after the suspension.
    const Engine::Ref<LevelDefinition> self = this;
    if (!m_model && m_LevelReference.KeyIsValid()) {
        co_await m_LevelReference.LoadAsync();
    }
    co_return self->GetModelSync();
}

Ref<LevelModel> LevelDefinition::GetModelSync() {
    // A model that is already set, for instance by SetModel, is returned without a load. Null
    // comes back when the key is invalid, the load fails or the root has no LevelModel; it is not
    // remembered, so the next call tries again.
    if (!m_model && m_LevelReference.KeyIsValid()) {
        if (const auto loaded = m_LevelReference.LoadAsync().WaitForCompletion().Result<Template>()) {
            m_model = loaded->Root().GetComponent<LevelModel>();
        }
    }
    return m_model;
}

void LevelDefinition::Unload() {
    // Only a load that succeeded through this reference is released. A model that came from
    // SetModel without such a load stays in place.
    if (m_model && m_LevelReference.Handle().Status() == LoadStatus::Succeeded) {
        m_LevelReference.Release();
        m_model = nullptr;
    }
}

void LevelDefinition::UnloadPreviousLevels() {
    for (const auto& level : PreviousLevel()) {
        level->Unload();
    }
}

Task<> LevelDefinition::Warmup() {
    co_await GetModel();
}

Task<> LevelDefinition::WarmupNextLevels() {
    // Copied because PopulateRuntimeData may clear the member while the loop is suspended. The
    // list is read as it stands and not computed here, so nothing is warmed up until a getter or
    // PopulateRuntimeData has filled it.
    const List levels = m_nextLevels;
    for (const auto& level : levels) {
        co_await level->Warmup();
    }
}

std::vector<Ref<Transform>> LevelDefinition::OverlayCameraTransforms() {
    const auto model = GetModelSync();
    return model ? model->OverlayCameraTransforms() : std::vector<Engine::Ref<Transform>>();
}

Vec3 LevelDefinition::GetRandomOverlayCameraPosition() {
    // The level stands m_Distance along x, so a point at x 3 in a level at 200 yields 203. Without
    // a point, the offset alone is the answer.
    const Vec3 offset = Axis::RIGHT * m_Distance;
    const auto points = OverlayCameraTransforms();
    if (points.empty()) {
        Log::Error(this, "Level {0} has no overlay camera point.", m_Id);
        return offset;
    }
    return points[Random().Range(0, static_cast<int>(points.size()))]->Position() + offset;
}

const LevelTask& LevelDefinition::TaskAt(std::size_t index) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const LevelTask none;
    return index < m_Tasks.size() ? m_Tasks[index] : none;
}

Ref<WorldDefinition> LevelDefinition::FindWorld() const {
    for (const JournalPage& page : JournalPages()) {
        const auto isThis = [this](const auto& level) { return level && level->m_Id == m_Id; };
        if (page.World() && std::ranges::any_of(page.Levels(), isThis)) {
            return page.World();
        }
    }
    // For a level on no page that has a world, such as the credits, the first letter of the code
    // decides: "B07" belongs to world B.
    return m_Ref.empty() ? nullptr : LevelStore::Instance()->GetWorldByKey(m_Ref.front());
}

std::string LevelDefinition::CountLevelNumber() const {
    int number = 0;
    for (const JournalPage& page : JournalPages()) {
        for (const auto& level : page.Levels()) {
            // Ordinary and bonus levels are counted apart, and secret ones not at all. In the
            // order ordinary, secret, ordinary, bonus, the third is number 2 and the last is bonus
            // number 1.
            if (!level || level->m_isSecret || level->m_isBonus != m_isBonus) {
                continue;
            }
            ++number;
            if (level->m_Id == m_Id) {
                return StringPool::GetLevelLabel(number, false, m_isBonus);
            }
        }
    }
    // Reached by secret levels, which the loop skips, and by levels on no page. Their number is 0
    // here, whereas the journal's LevelNumbers gives a secret level that of the level leading to
    // it.
    return StringPool::GetLevelLabel(0, m_isSecret, m_isBonus);
}

} // namespace Tovemark::Games::Brantlow::ORM
