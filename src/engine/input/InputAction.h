#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputBinding.h"

namespace Tovemark::Engine {

class InputAction;
class InputActionMap;

/// Button starts and performs on a press and cancels on the release. Value follows the strongest binding: it starts
/// when that leaves zero, performs on each change and cancels back at zero. PassThrough performs on every change.
NAMED_ENUM(InputActionType, int, Value, Button, PassThrough);
NAMED_ENUM(InputActionPhase, int, Started, Performed, Canceled);

/// What an action's callback is told. It is a plain value and may be kept.
struct CallbackContext {
    Ref<InputAction> action;
    InputActionPhase phase = InputActionPhase::Performed;
    Vec2 value{0};
    /// For an action that is bound to a touch.
    TouchState touch;

    float ReadFloat() const { return value.x; }
    Vec2 ReadVector() const { return value; }
};

/// Something the player can do, and the controls that do it. It is owned by its map, or by whoever made it at run
/// time, and starts disabled. It may be enabled or disabled inside any callback; a control that is already held then
/// fires nothing, unless the action checks its initial state.
class InputAction : public Object {
public:
    static void Describe(Type<InputAction>& type);

    InputAction() = default;
    explicit InputAction(std::string name, InputActionType type = InputActionType::Button);

    const std::string& Name() const { return m_name; }
    /// "Map/Action".
    std::string FullName() const;

    Event<const CallbackContext&> Started;
    Event<const CallbackContext&> Performed;
    Event<const CallbackContext&> Canceled;

    bool Enabled() const { return m_enabled; }
    void Enable();
    /// A Value action that is under way is canceled.
    void Disable();

    float ReadFloat() const { return m_value.x; }
    Vec2 ReadVector() const { return m_value; }
    bool WasPressedThisFrame() const;

    /// Composites and their parts count as one each.
    const std::vector<InputBinding>& Bindings() const { return m_bindings; }
    void AddBinding(InputBinding binding);
    void AddBinding(std::string path) { AddBinding(InputBinding{.path = std::move(path)}); }
    /// Without a path the default is back.
    void SetBindingOverride(std::size_t index, std::optional<std::string> path);

    /// Its name and bindings; not those who listen to it.
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_name, m_id, m_expectedControlType, m_bindings); }

private:
    friend class Input;
    friend class InputActionMap;

    static void Dispatch(const InputEvent& event);
    static void CheckInitialStates();

    void Respond(const InputEvent& event);
    void RespondAsButton(bool newlyPressed);
    void RespondAsValue();
    void PassThrough(std::size_t head, const InputControl& control);
    void Raise(InputActionPhase phase, const TouchState& touch = {});

    bool Listens(const InputBinding& binding, const InputControl& control) const;
    Vec2 ControlValue(const InputBinding& binding) const;
    /// Of a plain binding or a whole composite.
    Vec2 BindingValue(std::size_t head) const;
    Vec2 StrongestValue() const;

    std::string m_name;
    std::string m_id;
    InputActionType m_type = InputActionType::Button;
    std::string m_expectedControlType;
    bool m_initialStateCheck = false;
    std::vector<InputBinding> m_bindings;
    const InputActionMap* m_map = nullptr;

    bool m_enabled = false;
    bool m_underWay = false;
    Vec2 m_value{0};
    std::int64_t m_pressedInFrame = -1;
};

} // namespace Tovemark::Engine
