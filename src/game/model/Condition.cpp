/*
 * Grades a configured condition against live game state, as a float that reaches 1 when it is met,
 * and puts it into words. EvaluateProgress picks the measured value by m_Type, from the level, its
 * running state, the save's statistics or an object context, and most types hand it with
 * m_Operator and a target to OperatorExtensions. GradeUsage and GradeVariable choose the range
 * over which a miss is graded.
 */
#include "game/model/Condition.h"

#include "game/model/LevelState.h"
#include "game/model/definitions/LevelDefinition.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

// Names the field that holds the target: a float for a time, an int for shoes and variables. The
// variable types also take their name from m_StringValue, which this does not report.
ConditionDetailType ConditionTypeExtensions::GetDetailType(ConditionType type) {
    switch (type) {
    case ConditionType::Goal:
    case ConditionType::ShoesUsed:
    case ConditionType::LevelVariable:
    case ConditionType::TotalVariable:
    case ConditionType::ObjectVariable: return ConditionDetailType::IntValue;
    case ConditionType::ObjectEnabled: return ConditionDetailType::SceneObjectValue;
    case ConditionType::TimeUsed: return ConditionDetailType::FloatValue;
    default: return ConditionDetailType::None;
    }
}

void Condition::Describe(Engine::Type<Condition>& type) {
    type.Field("m_Type", &Condition::m_Type)
        .Field("m_Operator", &Condition::m_Operator)
        .Field("m_IntValue", &Condition::m_IntValue)
        .Field("m_FloatValue", &Condition::m_FloatValue)
        .Field("m_BoolValue", &Condition::m_BoolValue)
        .Field("m_StringValue", &Condition::m_StringValue)
        .Field("m_ObjectValue", &Condition::m_ObjectValue);
}

float Condition::EvaluateProgress(const IGameConditionContext& context,
                                  const IObjectConditionContext* objectContext) const {
    switch (m_Type) {
    case ConditionType::None: return 1;
    // The operator plays no part here: m_IntValue is the goal's index, and the goal is either
    // reached or not.
    case ConditionType::Goal: return IsGoalReached(context.CurrentLevel()) ? 1 : 0;
    case ConditionType::ShoesUsed:
        return GradeUsage(LevelState::ShoeCountUsed(), m_IntValue, m_IntValue, LevelState::ShoeCountTotal());
    case ConditionType::ObjectEnabled:
        // A lost object grades 0 even under NotEqual, so it does not count as disabled.
        return m_ObjectValue ? OperatorExtensions::EvaluateProgress(m_Operator, m_ObjectValue->ActiveSelf()) : 0;
    case ConditionType::TimeUsed: {
        const double seconds = LevelState::Time().TotalSeconds();
        // Whole seconds are compared, so 90.7 s against 90.5 is judged as 90 against 90, while the
        // grading range keeps the fractions.
        return GradeUsage(std::trunc(seconds), std::trunc(m_FloatValue), m_FloatValue, seconds);
    }
    case ConditionType::LevelVariable: return GradeVariable(LevelState::GetVariable(m_StringValue));
    case ConditionType::TotalVariable: return GradeVariable(SaveGame::Stats()->GetVariable(m_StringValue));
    case ConditionType::ObjectVariable:
        return objectContext ? GradeVariable(objectContext->GetVariable(m_StringValue)) : 0;
    }
    throw std::out_of_range("m_Type is out of range: " + EnumName(m_Type));
}

std::string Condition::ToString() const {
    // Called only by the cases that print it, so None and Goal never convert their operator.
    const auto symbol = [this] { return OperatorExtensions::ToMathString(m_Operator); };
    const auto variable = [&](std::string_view format) { return Format(format, m_StringValue, symbol(), m_IntValue); };
    switch (m_Type) {
    case ConditionType::None: return "NO CONDITION";
    case ConditionType::Goal: return Format("Goal {0} completed", m_IntValue);
    case ConditionType::ShoesUsed: return Format("Shoes Used {0} {1}", symbol(), m_IntValue);
    case ConditionType::ObjectEnabled:
        return Format("{0} {1}", m_ObjectValue ? m_ObjectValue->Name() : "NULL",
                      m_Operator == ORM::Operator::NotEqual ? "disabled" : "enabled");
    case ConditionType::TimeUsed: return Format("Time Used {0} {1}s", symbol(), m_FloatValue);
    case ConditionType::LevelVariable: return variable("Level Variable '{0}' {1} {2}");
    case ConditionType::TotalVariable: return variable("Total Variable '{0}' {1} {2}");
    case ConditionType::ObjectVariable: return variable("Object Variable '{0}' {1} {2}");
    }
    return "UNKNOWN CONDITION TYPE";
}

bool Condition::IsGoalReached(const LevelDefinition* level) const {
    // The index must be checked before Goals() is indexed; one out of range counts as not reached.
    return level && m_IntValue >= 0 && m_IntValue < std::ssize(level->Goals()) &&
           LevelState::IsGoalCompleted(m_IntValue, static_cast<int>(level->Goals()[m_IntValue].SuccessTexts().size()));
}

float Condition::GradeUsage(double used, double target, double limit, double available) const {
    // With a target of 4 shoes, LessThanOrEqual passes 12 as the range, while GreaterThan passes
    // the total number of shoes.
    const bool isLimit = m_Operator == ORM::Operator::LessThan || m_Operator == ORM::Operator::LessThanOrEqual;
    return OperatorExtensions::EvaluateProgress(m_Operator, used, target, 0, isLimit ? 3 * limit : available);
}

float Condition::GradeVariable(int value) const {
    return OperatorExtensions::EvaluateProgress(m_Operator, value, m_IntValue, 0, m_IntValue);
}

} // namespace Tovemark::Games::Brantlow::ORM
