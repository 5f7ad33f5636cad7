#pragma once

#include "engine/input/InputAction.h"

namespace Tovemark::Engine {

/// Waits for the player to press a button, and makes that the override of one binding. The press goes to no action,
/// and a button that was down already does not count. Destroying it, also inside its own callback, ends it in silence.
class Rebinding : public Object {
public:
    struct Options {
        /// Paths of controls or whole devices ("<Mouse>") that are passed over.
        std::vector<std::string> excluding;
        /// When given, only controls that match it are taken.
        std::string requiring;
        /// A control that cancels it.
        std::string cancelThrough;
        Callback onComplete;
        Callback onCancel;
    };

    /// It listens from now on, in place of any earlier one.
    Rebinding(InputAction& action, std::size_t bindingIndex, Options options);

    /// Calls `onCancel` inside this call, unless it is over already.
    void Cancel();

private:
    friend class Input;

    /// True when the event was taken.
    static bool Capture(const InputEvent& event);
    bool Accepts(const InputControl& control) const;

    Ref<InputAction> m_action;
    std::size_t m_bindingIndex;
    Options m_options;
};

} // namespace Tovemark::Engine
