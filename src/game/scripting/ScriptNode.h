#pragma once

#include "game/foundation/SuperBehaviour.h"
#include "game/model/Condition.h"
#include "game/model/TriggerEventArgs.h"

namespace Tovemark::Games::Brantlow::Game {

class GameAction;

using ActionList = std::vector<Ref<GameAction>>;

NAMED_ENUM(MessageType, int, None, Info, Warning, Error);

/// What is wrong with the way a node was authored.
class Diagnostics : public std::vector<std::pair<MessageType, std::string>> {
public:
    void ErrorIf(bool isWrong, std::string text) { AddIf(isWrong, MessageType::Error, std::move(text)); }
    void WarnIf(bool isWrong, std::string text) { AddIf(isWrong, MessageType::Warning, std::move(text)); }
    void AddIf(bool applies, MessageType type, std::string text) {
        if (applies) {
            emplace_back(type, std::move(text));
        }
    }
};

/// The edges that leave a node of a level's script, as an editor would draw them.
class IActionCollection {
public:
    virtual ~IActionCollection() = default;
    virtual ActionList RelatedActions() const { return {}; }
};

class IActionEventCollection : public IActionCollection {
public:
    virtual bool HasSuccessActions() const { return true; }
    virtual bool HasFailActions() const { return false; }
    virtual bool HasProgressActions() const { return false; }
    virtual ActionList RelatedSuccessActions() const = 0;
    virtual ActionList RelatedFailActions() const { return {}; }
    virtual ActionList RelatedProgressActions() const { return {}; }
};

/// What triggers and actions share. docs/levels.md shows how they are wired together.
class ScriptNode : public SuperBehaviour, public IActionEventCollection {
public:
    /// How deep actions may set each other off within one call. Only a cycle gets this far.
    static constexpr int MAX_NESTING = 64;

    static void Describe(Type<ScriptNode>& type) { type.Field("m_NodePosition", &ScriptNode::m_NodePosition); }

    Vec2 NodePosition() const { return m_NodePosition; }
    void SetNodePosition(Vec2 position) { m_NodePosition = position; }

    /// The content check fails on its errors.
    Diagnostics Validate() const;
    bool IsValid() const { return Validate().empty(); }

    /// The variables of its own object, if that has an ObjectState.
    Ref<IObjectConditionContext> ObjectContext() const { return GetComponent<IObjectConditionContext>(); }

protected:
    virtual void Diagnose(Diagnostics& /*found*/) const {}

    bool Holds(const ORM::Condition& condition) const;

    /// Executes the action, if there is one. When that fails, `errorFormat` is logged with the action's class, `owner`
    /// and the failure; where it shows the failure, that is also logged by itself.
    static void Run(GameAction* action, const TriggerEventArgs& args, std::string_view errorFormat,
                    const std::string& owner);
    static void RunAll(const ActionList& actions, const TriggerEventArgs& args, std::string_view errorFormat,
                       const std::string& owner);

private:
    Vec2 m_NodePosition{0};
};

} // namespace Tovemark::Games::Brantlow::Game
