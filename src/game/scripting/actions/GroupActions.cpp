/*
 * Runs scripted actions as a group. Execute asks the virtual Choose for the members of this turn
 * and passes them to RunAll, so the subclasses differ only in their choice.
 */
#include "game/scripting/actions/GroupActions.h"

#include "engine/core/Random.h"

namespace Tovemark::Games::Brantlow::Game {

void GroupAction::Describe(Type<GroupAction>& type) {
    type.Base<GameAction>().Field("m_GroupName", &GroupAction::m_GroupName).Field("m_Actions", &GroupAction::m_Actions);
}

void GroupAction::Execute(const TriggerEventArgs& args) {
    Perform([&] { RunAll(Choose(), args, "Error executing action {0} in group {1}", m_GroupName); });
}

void GroupAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_Actions.empty(), "MISSING RELATIONS: Group has no actions");
}

ActionList GroupRandomAction::Choose() {
    if (m_Actions.empty()) {
        Log::Warning("Group {0} has no actions to execute.", GroupName());
    }
    ActionList candidates = m_Actions;
    if (m_SkipOverEmptyActions) {
        std::erase(candidates, nullptr);
    }
    // Unless empty entries are skipped, a null can be drawn; Run ignores it, and the group does
    // nothing that turn.
    return candidates.empty() ? candidates
                              : ActionList{candidates[Random().Range(0, static_cast<int>(candidates.size()))]};
}

ActionList GroupSequenceAction::Choose() {
    // One lap at most, so a list of nulls ends the search and an empty list never reaches the
    // modulo. With three members, index 2 is followed by 3 % 3 = 0.
    for (std::size_t tries = 0; tries < m_Actions.size(); ++tries) {
        const Ref<GameAction> member = m_Actions[m_nextActionIndex++ % m_Actions.size()];
        if (member || !m_SkipOverEmptyActions) {
            return {member};
        }
    }
    return {};
}

} // namespace Tovemark::Games::Brantlow::Game
