/*
 * Turns device events into the Started, Performed and Canceled callbacks of the enabled actions.
 * Dispatch offers an event to each of them; Respond looks for a binding that listens to a changed
 * control and continues by the action's type. Button and Value actions then read their value
 * afresh from all bindings and devices, while PassThrough uses only the binding that matched.
 * State is updated before callbacks are raised, because a callback may read, disable or destroy
 * the action.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"

namespace Tovemark::Engine {
namespace {

// Neither list owns its actions. Entries can turn null when an action dies, so each is tested
// before use.
std::vector<Ref<InputAction>> s_enabled;
std::vector<Ref<InputAction>> s_awaitingCheck;

Vec2 Stronger(Vec2 a, Vec2 b) {
    // On a tie the first argument stays, so the earlier binding or control wins.
    return glm::length(b) > glm::length(a) ? b : a;
}

bool IsPress(Vec2 value) {
    return glm::length(value) >= InputControl::PRESS_POINT;
}

} // namespace

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("name", &InputAction::m_name)
        .Field("id", &InputAction::m_id)
        .Field("type", &InputAction::m_type)
        .Field("expectedControlType", &InputAction::m_expectedControlType)
        .Field("initialStateCheck", &InputAction::m_initialStateCheck);
}

InputAction::InputAction(std::string name, InputActionType type)
    : m_name(std::move(name)), m_type(type), m_initialStateCheck(type == InputActionType::Value) {}

std::string InputAction::FullName() const {
    return m_map ? m_map->Name() + '/' + m_name : m_name;
}

void InputAction::Enable() {
    // Enabling twice adds no second entry, which would make the action hear each event twice. The
    // initial check waits for the next Input::Update.
    if (!std::exchange(m_enabled, true)) {
        s_enabled.emplace_back(this);
        if (m_initialStateCheck) {
            s_awaitingCheck.emplace_back(this);
        }
    }
}

void InputAction::Disable() {
    m_enabled = false;
    m_value = Vec2(0);
    std::erase_if(s_enabled, [this](const Ref<InputAction>& action) { return !action || action == this; });
    // Every type stops being under way, but only Value reports it. Canceled is raised directly
    // because Raise stays silent once m_enabled is false.
    if (std::exchange(m_underWay, false) && m_type == InputActionType::Value) {
        Canceled.Raise({this, InputActionPhase::Canceled});
    }
}

bool InputAction::WasPressedThisFrame() const {
    // Only RespondAsButton records the frame, so this stays false for Value and PassThrough
    // actions. It remains true for the rest of the frame even after a release.
    return m_pressedInFrame == Time::FrameCount();
}

void InputAction::AddBinding(InputBinding binding) {
    m_bindings.push_back(std::move(binding));
}

void InputAction::SetBindingOverride(std::size_t index, std::optional<std::string> path) {
    // An index out of range throws. m_value is not recomputed here; the new path counts from the
    // next response on.
    m_bindings.at(index).overridePath = std::move(path);
}

void InputAction::Dispatch(const InputEvent& event) {
    // A copy: an action that a callback enables must not hear the event that led to it.
    for (const Ref<InputAction>& action : std::vector(s_enabled)) {
        // An earlier callback for the same event may have disabled or destroyed this action.
        if (action && action->m_enabled) {
            action->Respond(event);
        }
    }
}

void InputAction::CheckInitialStates() {
    // The list is emptied first, so an action enabled by a callback in this loop waits for the
    // next Update.
    for (const Ref<InputAction>& action : std::exchange(s_awaitingCheck, {})) {
        if (!action || !action->m_enabled) {
            continue;
        }
        if (action->m_type == InputActionType::Button) {
            // Counts a button that is already held as newly pressed.
            action->RespondAsButton(true);
        } else {
            action->RespondAsValue();
        }
    }
}

void InputAction::Respond(const InputEvent& event) {
    for (std::size_t i = 0, head = 0; i < m_bindings.size(); ++i) {
        // Tracks the binding that a part belongs to. With a composite at 0, parts at 1 to 4 and a
        // plain binding at 5, a match at 3 gives head 0 and a match at 5 gives head 5.
        head = m_bindings[i].isPartOfComposite ? head : i;
        const auto control =
            std::ranges::find_if(event.changed, [&](const InputControl* c) { return Listens(m_bindings[i], *c); });
        if (control == event.changed.end()) {
            continue;
        }
        // However many bindings name the control, the action responds once.
        switch (m_type) {
        // Only a control that this event pressed can start the action, so moving one that was held
        // before enabling does not.
        case InputActionType::Button: return RespondAsButton(std::ranges::count(event.pressed, *control) > 0);
        case InputActionType::Value: return RespondAsValue();
        case InputActionType::PassThrough: return PassThrough(head, **control);
        }
    }
}

void InputAction::RespondAsButton(bool newlyPressed) {
    const Vec2 value = StrongestValue();
    // With two bound keys, pressing the second while the first is held raises nothing, and
    // Canceled waits until both are up. m_value keeps the strength of the initial press, even if a
    // trigger is pulled further.
    if (newlyPressed && IsPress(value) && !m_underWay) {
        m_value = value;
        m_underWay = true;
        m_pressedInFrame = Time::FrameCount();
        const Ref<InputAction> self = this;
        Raise(InputActionPhase::Started);
        // A Started callback may have destroyed the action. If it only disabled it, Raise drops
        // Performed.
        if (self) {
            Raise(InputActionPhase::Performed);
        }
    } else if (!IsPress(value) && std::exchange(m_underWay, false)) {
        m_value = Vec2(0);
        Raise(InputActionPhase::Canceled);
    }
}

void InputAction::RespondAsValue() {
    // Compares the old value, returned by exchange, with the one just stored. Going from 0 to 0.4,
    // 0.7 and back to 0 raises Started and Performed, then Performed, then Canceled.
    if (std::exchange(m_value, StrongestValue()) == m_value) {
        return;
    }
    const Ref<InputAction> self = this;
    const bool wasUnderWay = std::exchange(m_underWay, m_value != Vec2(0));
    if (!wasUnderWay && m_underWay) {
        Raise(InputActionPhase::Started);
    }
    if (self) {
        Raise(m_underWay ? InputActionPhase::Performed : InputActionPhase::Canceled);
    }
}

void InputAction::PassThrough(std::size_t head, const InputControl& control) {
    const InputBinding& binding = m_bindings[head];
    // The previous value is kept to detect a crossing of the press point. m_underWay plays no part
    // here.
    const Vec2 before =
        std::exchange(m_value, binding.isComposite ? BindingValue(head) : binding.Process(control.value));
    if (binding.interactions != "Press") {
        Raise(InputActionPhase::Performed, control.touch);
    } else if (IsPress(m_value) != IsPress(before)) {
        // With "Press", only crossings count: upward performs, downward cancels, and movement on
        // either side is silent.
        Raise(IsPress(m_value) ? InputActionPhase::Performed : InputActionPhase::Canceled);
    }
}

void InputAction::Raise(InputActionPhase phase, const TouchState& touch) {
    const auto& event = phase == InputActionPhase::Started     ? Started
                        : phase == InputActionPhase::Performed ? Performed
                                                               : Canceled;
    if (m_enabled) {
        event.Raise({this, phase, m_value, touch});
    }
}

bool InputAction::Listens(const InputBinding& binding, const InputControl& control) const {
    // A composite has no control of its own; its parts listen for it. An action without a map
    // accepts any device.
    return !binding.isComposite && PathMatches(binding.EffectivePath(), control) &&
           (!m_map || m_map->Owner().Admits(binding, *control.device));
}

Vec2 InputAction::ControlValue(const InputBinding& binding) const {
    Vec2 strongest(0);
    for (const std::unique_ptr<InputDevice>& device : Input::Devices()) {
        for (const InputControl& control : device->Controls()) {
            // The zero test spares resting controls the path match, and means that Process never
            // sees a zero here.
            if (control.value != Vec2(0) && Listens(binding, control)) {
                strongest = Stronger(strongest, binding.Process(control.value));
            }
        }
    }
    return strongest;
}

Vec2 InputAction::BindingValue(std::size_t head) const {
    const InputBinding& binding = m_bindings[head];
    if (!binding.isComposite) {
        return ControlValue(binding);
    }
    return binding.Process(binding.Compose([&](std::string_view role) {
        // Parts directly follow their composite, and the first binding that is not a part ends
        // them. Several may share a role, and one pressed is enough. Their strength is lost, since
        // Compose learns only whether a role is pressed.
        for (std::size_t i = head + 1; i < m_bindings.size() && m_bindings[i].isPartOfComposite; ++i) {
            if (EqualsIgnoreCase(m_bindings[i].name, role) && IsPress(ControlValue(m_bindings[i]))) {
                return true;
            }
        }
        return false;
    }));
}

Vec2 InputAction::StrongestValue() const {
    Vec2 strongest(0);
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        // Parts are skipped because their composite already includes them.
        strongest = m_bindings[i].isPartOfComposite ? strongest : Stronger(strongest, BindingValue(i));
    }
    return strongest;
}

} // namespace Tovemark::Engine
