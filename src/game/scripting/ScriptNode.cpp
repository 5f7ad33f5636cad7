#include "game/scripting/ScriptNode.h"

#include "game/scripting/GameAction.h"
#include "game/scripting/GameConditionContext.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

/// One level of nesting. Once the limit has been hit everything fails until the outermost action returns, because a
/// cycle that branches would otherwise reach the limit exponentially often.
class Nesting {
public:
    Nesting() {
        s_hasOverflowed = s_depth >= ScriptNode::MAX_NESTING || (s_hasOverflowed && s_depth > 0);
        if (s_hasOverflowed) {
            throw std::runtime_error("Actions set each other off without end.");
        }
        ++s_depth;
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --s_depth; }

private:
    static inline int s_depth = 0;
    static inline bool s_hasOverflowed = false;
};

} // namespace

Diagnostics ScriptNode::Validate() const {
    Diagnostics found;
    if (sceneObject()) {
        Diagnose(found);
    }
    return found;
}

bool ScriptNode::Holds(const ORM::Condition& condition) const {
    return condition.Evaluate(GameConditionContext::Instance(), ObjectContext());
}

void ScriptNode::Run(GameAction* action, const TriggerEventArgs& args, std::string_view errorFormat,
                     const std::string& owner) {
    if (!action) {
        return;
    }
    try {
        const Nesting nesting;
        action->Execute(args);
    } catch (const std::exception& failure) {
        Log::CountFault();
        Log::Error(errorFormat, ShortTypeName(typeid(*action)), owner, failure.what());
        if (Contains(errorFormat, "{2}")) {
            Log::Error(failure.what());
        }
    }
}

void ScriptNode::RunAll(const ActionList& actions, const TriggerEventArgs& args, std::string_view errorFormat,
                        const std::string& owner) {
    for (std::size_t i = 0; i < actions.size(); ++i) { // NOLINT(modernize-loop-convert): an action may change the list
        Run(actions[i], args, errorFormat, owner);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
