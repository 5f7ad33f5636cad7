/*
 * Lets one rebinding at a time take the next suitable button press. Capture tries the cancelling
 * path before the acceptance rules, and a press that fits neither is left for others.
 */
#include "engine/input/Rebinding.h"

namespace Tovemark::Engine {
namespace {

Ref<Rebinding> s_listening;

} // namespace

Rebinding::Rebinding(InputAction& action, std::size_t bindingIndex, Options options)
    : m_action(&action), m_bindingIndex(bindingIndex), m_options(std::move(options)) {
    s_listening = this;
}

void Rebinding::Cancel() {
    if (s_listening == this) {
        // Cleared before the callback, so that a new Rebinding started inside it keeps listening.
        s_listening = nullptr;
        Guard(m_options.onCancel);
    }
}

bool Rebinding::Capture(const InputEvent& event) {
    for (const InputControl* control : event.pressed) {
        Rebinding* rebinding = s_listening;
        if (rebinding && PathMatches(rebinding->m_options.cancelThrough, *control)) {
            rebinding->Cancel();
            return true;
        }
        if (rebinding && rebinding->Accepts(*control)) {
            // Listening ends first, for the same reason as in Cancel.
            s_listening = nullptr;
            rebinding->m_action->SetBindingOverride(rebinding->m_bindingIndex, control->Path());
            Guard(rebinding->m_options.onComplete);
            return true;
        }
    }
    return false;
}

bool Rebinding::Accepts(const InputControl& control) const {
    const auto matches = [&](const std::string& path) { return PathMatches(path, control); };
    // An empty requirement accepts any control, but exclusions still apply.
    return (m_options.requiring.empty() || matches(m_options.requiring)) &&
           std::ranges::none_of(m_options.excluding, matches);
}

} // namespace Tovemark::Engine
