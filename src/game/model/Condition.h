#pragma once

#include "engine/core/HeapBytes.h"
#include "engine/scene/SceneObject.h"
#include "game/model/Operator.h"

namespace Tovemark::Games::Brantlow::ORM {

class LevelDefinition;

NAMED_ENUM(ConditionType, int, None, Goal, ShoesUsed, ObjectEnabled, TimeUsed, LevelVariable, TotalVariable,
           ObjectVariable);

inline namespace ConditionTypeExtensions {
ConditionDetailType GetDetailType(ConditionType type);
}

class IGameConditionContext {
public:
    virtual ~IGameConditionContext() = default;
    virtual Ref<LevelDefinition> CurrentLevel() const = 0;
};

class IObjectConditionContext {
public:
    virtual ~IObjectConditionContext() = default;
    virtual int GetVariable(std::string_view name) const = 0;
};

/// Compares something about the running game with a target, for a level's tasks and its scripts.
class Condition {
public:
    static void Describe(Engine::Type<Condition>& type);

    ConditionType Type() const { return m_Type; }
    ORM::Operator Operator() const { return m_Operator; }
    int IntValue() const { return m_IntValue; }
    float FloatValue() const { return m_FloatValue; }
    bool BoolValue() const { return m_BoolValue; }
    const std::string& StringValue() const { return m_StringValue; }
    bool IsScalar() const { return m_Type == ConditionType::ShoesUsed; }

    /// 1 when it is met, and otherwise how near it came. A missing level, object or context gives 0.
    float EvaluateProgress(const IGameConditionContext& context,
                           const IObjectConditionContext* objectContext = nullptr) const;
    bool Evaluate(const IGameConditionContext& context, const IObjectConditionContext* objectContext = nullptr) const {
        return EvaluateProgress(context, objectContext) >= 1;
    }

    std::string ToString() const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_StringValue); }

private:
    bool IsGoalReached(const LevelDefinition* level) const;
    /// An upper limit grades down to 0 at `limit` plus three times itself; other comparisons over `available`.
    float GradeUsage(double used, double target, double limit, double available) const;
    float GradeVariable(int value) const;

    ConditionType m_Type = ConditionType::None;
    ORM::Operator m_Operator = ORM::Operator::None;
    int m_IntValue = 0;
    float m_FloatValue = 0;
    bool m_BoolValue = false;
    std::string m_StringValue;
    Ref<SceneObject> m_ObjectValue;
};

} // namespace Tovemark::Games::Brantlow::ORM
