#pragma once

#include "game/scripting/GameAction.h"

namespace Tovemark::Games::Brantlow::Game {

/// Runs all its members, in order. A group completes once its members have been started, without waiting for them.
class GroupAction : public GameAction {
public:
    static void Describe(Type<GroupAction>& type);

    const std::string& GroupName() const { return m_GroupName; }
    void Execute(const TriggerEventArgs& args) final;

    bool HasSuccessActions() const override { return true; }
    ActionList RelatedSuccessActions() const override { return m_Actions; }

protected:
    /// The members that this execution runs.
    virtual ActionList Choose() { return m_Actions; }

    ActionList m_Actions;

private:
    void Diagnose(Diagnostics& found) const override;

    std::string m_GroupName;
};

/// Runs one member at random.
class GroupRandomAction : public GroupAction {
public:
    static void Describe(Type<GroupRandomAction>& type) {
        type.Base<GroupAction>().Field("m_SkipOverEmptyActions", &GroupRandomAction::m_SkipOverEmptyActions);
    }

private:
    ActionList Choose() override;

    bool m_SkipOverEmptyActions = false;
};

/// Runs the next member each time, round and round.
class GroupSequenceAction : public GroupAction {
public:
    static void Describe(Type<GroupSequenceAction>& type) {
        type.Base<GroupAction>().Field("m_SkipOverEmptyActions", &GroupSequenceAction::m_SkipOverEmptyActions);
    }

private:
    ActionList Choose() override;

    std::size_t m_nextActionIndex = 0;
    bool m_SkipOverEmptyActions = false;
};

} // namespace Tovemark::Games::Brantlow::Game
