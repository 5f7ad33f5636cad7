/*
 * Enrols the scripting classes with the type system and adds two rules to the content check.
 * RegisterScriptingTypes is the entry point: it only hands the rules over, and they do their work
 * when called with a ContentCheck. One rule goes through the templates and reports script nodes
 * with errors; the other goes through the level definitions and tests the model's tag and its goal
 * triggers. The rules share no state, and what they find goes out through check.Report.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Template.h"
#include "game/RegisterGameTypes.h"
#include "game/content/LevelModel.h"
#include "game/model/LevelState.h"
#include "game/model/definitions/LevelDefinition.h"
#include "game/scripting/GameCondition.h"
#include "game/scripting/ObjectState.h"
#include "game/scripting/actions/BodyActions.h"
#include "game/scripting/actions/EnableActions.h"
#include "game/scripting/actions/GroupActions.h"
#include "game/scripting/actions/SoundActions.h"
#include "game/scripting/actions/StateActions.h"
#include "game/scripting/actions/TweenActions.h"
#include "game/scripting/actions/VisualActions.h"
#include "game/scripting/triggers/CollisionTrigger.h"
#include "game/scripting/triggers/EventTriggers.h"

#include <set>

namespace Tovemark::Games {
namespace {

using namespace Brantlow;

void CheckNodes(ContentCheck& check) {
    for (const Ref<Template>& file : check.All<Template>()) {
        for (const Ref<ScriptNode>& node : file->Root().GetComponentsInChildren<ScriptNode>(true)) {
            for (const auto& [type, text] : node->Validate()) {
                // Warnings, such as the one for an impulse with zero force, are dropped here, so
                // they do not fail the check.
                if (type == MessageType::Error) {
                    check.Report(file->OriginOf(*node), text);
                }
            }
        }
    }
}

// Compares two sets of (goal, text) index pairs: those the definition asks for and those the
// triggers serve. Goals with two and one success texts ask for (0,0), (0,1) and (1,0); a model
// that lacks (0,1) or has an extra (1,1) is reported. Because these are sets, several triggers may
// serve the same text.
void CheckGoalTriggers(ContentCheck& check, const LevelDefinition& level, const SceneObject& root) {
    std::set<std::pair<int, int>> texts;
    for (int goal = 0; goal < std::ssize(level.Goals()); ++goal) {
        for (int text = 0; text < std::ssize(level.Goals()[goal].SuccessTexts()); ++text) {
            texts.emplace(goal, text);
        }
    }
    std::set<std::pair<int, int>> served;
    for (const Ref<Trigger>& trigger : root.GetComponentsInChildren<Trigger>(true)) {
        if (trigger->IsGoal()) {
            served.emplace(trigger->GoalIndex(), trigger->GoalTextIndex());
        }
    }
    if (served != texts) {
        check.Report(level, "the model needs a goal trigger for each success text, and none for any other");
    }
}

void CheckLevels(ContentCheck& check) {
    for (const Ref<LevelDefinition>& level : check.All<LevelDefinition>()) {
        // A level for which this gives no model passes both tests unreported.
        const Ref<LevelModel> model = level->GetModelSync();
        if (model && !model->sceneObject()->CompareTag("Level")) {
            check.Report(*level, "the root of the model must be tagged 'Level'");
        }
        // The credits level still needs the tag, but its goal triggers are not compared.
        if (model && level->Id() != LevelState::CREDITS_LEVEL_ID) {
            CheckGoalTriggers(check, *level, *model->sceneObject());
        }
    }
}

} // namespace

void RegisterScriptingTypes() {
    Types::Register<IfCondition, ObjectState>();
    Types::Register<GroupAction, GroupRandomAction, GroupSequenceAction>();
    Types::Register<MoveAction, ParentAction, RotateAction, ScaleAction>();
    Types::Register<PunchScaleAction, ShakeAction, SplineMotionAction, TweenAnimateAction>();
    Types::Register<DestroyAction, ImpulseAction, RigidbodyAction, SpawnAction>();
    Types::Register<AttentionParticleAction, ChangeGroundColorAction, MaterialColorAction, NPCAnimateAction,
                    ParticleAction, ParticlePoolAction>();
    Types::Register<BoomboxAction, RumbleAction, SoundAction, SoundParameterAction>();
    Types::Register<ChangeShoeAction, DebugAction, MagnetAction, PolarityAction, PreventFailAction, VariableAction,
                    VariableObjectAction>();
    Types::Register<ActionTrigger, AnimationTrigger, LevelEventTrigger, ShoeTrigger, TagCollisionTrigger, TimedTrigger,
                    VariableTrigger>();
    Types::Register<ConstraintAction, EnableAction, EnableColliderAction, EnableRigidbodyAction, EnableTriggerAction,
                    HingeJointAction, RagdollAction>();
    ContentCheck::AddRule(CheckNodes);
    ContentCheck::AddRule(CheckLevels);
}

} // namespace Tovemark::Games
