#pragma once

#include "engine/assets/Assets.h"
#include "game/localization/LocalizedString.h"
#include "game/model/Condition.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::ORM {

class LevelModel;
class WorldDefinition;

/// The side from which a level flies in.
NAMED_ENUM(SpawnDirection, int, Above, Back, Left);

/// One way to win a level: it is reached when each of its texts has been hit.
class Goal {
public:
    static constexpr int NO_LEVEL = -1;

    static void Describe(Type<Goal>& type) {
        type.Field("m_SuccessTextsLocalized", &Goal::m_SuccessTextsLocalized).Field("m_NextLevel", &Goal::m_NextLevel);
    }

    const std::vector<LocalizedString>& SuccessTexts() const { return m_SuccessTextsLocalized; }
    int NextLevel() const { return m_NextLevel; }
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_SuccessTextsLocalized); }

private:
    std::vector<LocalizedString> m_SuccessTextsLocalized;
    int m_NextLevel = NO_LEVEL;
};

/// What earns a sticker.
class LevelTask {
public:
    static void Describe(Type<LevelTask>& type) {
        type.Field("m_Condition", &LevelTask::m_Condition).Field("m_Text", &LevelTask::m_Text);
    }

    const ORM::Condition& Condition() const { return m_Condition; }
    const LocalizedString& Text() const { return m_Text; }
    /// The target of a time or shoe task, for a text that has a placeholder.
    LocaleArgs TextParams() const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Condition, m_Text); }

private:
    ORM::Condition m_Condition;
    LocalizedString m_Text;
};

/// All about a level but its objects, which are a template that is loaded on demand. Main thread.
class LevelDefinition : public Asset {
public:
    using List = std::vector<Engine::Ref<LevelDefinition>>;

    static constexpr int TASK_COUNT = 3;

    static void Describe(Type<LevelDefinition>& type);

    int Id() const { return m_Id; }
    /// A code such as "A01", which begins with its world's key.
    const std::string& Ref() const { return m_Ref; }
    /// The name without the code.
    std::string PureName() const { return ReplaceAll(Name(), m_Ref + "_", ""); }
    const AssetReference& LevelReference() const { return m_LevelReference; }
    /// How far along x the level stands.
    float Distance() const { return m_Distance; }
    float DespawnTime() const { return m_DespawnTime; }
    ORM::SpawnDirection SpawnDirection() const { return m_SpawnDirection; }
    int Ammunition() const { return std::max(m_Ammunition, 1); }
    const std::vector<ShoeType>& ShoePattern() const { return m_ShoePattern; }
    int BackgroundIndex() const { return m_backgroundIndex; }

    const std::vector<Goal>& Goals() const { return m_Goals; }
    const std::vector<LevelTask>& Tasks() const { return m_Tasks; }
    /// A task that was not authored is always met.
    const LevelTask& TaskOne() const { return TaskAt(0); }
    const LevelTask& TaskTwo() const { return TaskAt(1); }
    const LevelTask& TaskThree() const { return TaskAt(2); }

    bool IsSecret() const { return m_isSecret; }
    /// For how many seconds a secret level stops a timed run's clock.
    int FreezeTime() const { return m_freezeTime; }
    std::int64_t FreezeTimeMs() const { return std::int64_t{m_freezeTime} * 1000; }
    bool IsBonus() const { return m_isBonus; }
    int StickersNeeded() const { return m_isBonus ? m_stickersNeeded : 0; }
    Engine::Ref<WorldDefinition> StickersNeededWorld() const { return m_isBonus ? m_stickersNeededWorld : nullptr; }
    bool IsBoss() const { return m_isBoss; }
    const LocalizedString& BossName() const { return m_BossName; }
    float BossOverlayDelay() const { return m_OverlayDelay; }

    // Derived from the other levels and the journal, when first needed.
    Engine::Ref<WorldDefinition> World();
    List NextLevels();
    List PreviousLevel();
    /// "05", "02-B"; every secret level is "00-S".
    std::string LevelNumber();
    void PopulateRuntimeData();

    /// The root component of the level's template, while that is loaded.
    Engine::Ref<LevelModel> Model() const { return m_model; }
    void SetModel(Engine::Ref<LevelModel> model) { m_model = model; }
    Task<Engine::Ref<LevelModel>> GetModel();
    Engine::Ref<LevelModel> GetModelSync();
    void Unload();
    void UnloadPreviousLevels();
    Task<> Warmup();
    /// One after another.
    Task<> WarmupNextLevels();

    /// These load the model if need be.
    std::vector<Engine::Ref<Transform>> OverlayCameraTransforms();
    Vec3 GetRandomOverlayCameraPosition();

    /// Its own fields; the level's template, its world and the levels it links to are assets of their own.
    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_Ref, m_LevelReference, m_ShoePattern, m_Goals, m_Tasks, m_BossName,
                        m_previousLevels, m_nextLevels, m_levelNumber);
    }

private:
    const LevelTask& TaskAt(std::size_t index) const;
    bool LeadsTo(int id) const { return std::ranges::count(m_Goals, id, &Goal::NextLevel) > 0; }
    Engine::Ref<WorldDefinition> FindWorld() const;
    std::string CountLevelNumber() const;

    int m_Id = 0;
    std::string m_Ref;
    AssetReference m_LevelReference;
    float m_Distance = 0;
    float m_DespawnTime = 0;
    std::vector<ShoeType> m_ShoePattern;
    std::vector<Goal> m_Goals;
    std::vector<LevelTask> m_Tasks;
    ORM::SpawnDirection m_SpawnDirection = ORM::SpawnDirection::Above;
    int m_Ammunition = 0;
    bool m_isSecret = false;
    int m_freezeTime = 15;
    bool m_isBonus = false;
    bool m_isBoss = false;
    LocalizedString m_BossName;
    float m_OverlayDelay = 0.1F;
    int m_stickersNeeded = 0;
    Engine::Ref<WorldDefinition> m_stickersNeededWorld;
    int m_backgroundIndex = 1;

    Engine::Ref<LevelModel> m_model;
    Engine::Ref<WorldDefinition> m_world;
    List m_previousLevels;
    List m_nextLevels;
    std::string m_levelNumber;
};

} // namespace Tovemark::Games::Brantlow::ORM
