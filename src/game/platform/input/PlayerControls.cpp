/*
 * Searches the private asset's actions, bindings and control schemes for PlayerControls. The
 * lookups are linear and go through the asset on each call, so nothing here is cached.
 */
#include "game/platform/input/PlayerControls.h"

namespace Tovemark::Games::Brantlow::Game {

std::vector<InputBinding> PlayerControls::bindings() const {
    std::vector<InputBinding> all;
    for (const Ref<InputAction>& action : Actions()) {
        all.insert(all.end(), action->Bindings().begin(), action->Bindings().end());
    }
    return all;
}

bool PlayerControls::Contains(const InputAction& action) const {
    // Compares addresses, so an action of the same name from another asset does not count.
    return std::ranges::count(Actions(), &action, &Ref<InputAction>::Get) > 0;
}

std::pair<Ref<InputAction>, int> PlayerControls::FindBinding(std::string_view id) const {
    for (const Ref<InputAction>& action : Actions()) {
        const std::vector<InputBinding>& own = action->Bindings();
        if (const auto found = std::ranges::find(own, id, &InputBinding::id); found != own.end()) {
            return {action, static_cast<int>(found - own.begin())};
        }
    }
    return {nullptr, -1};
}

const InputControlScheme& PlayerControls::Scheme(std::string_view name) const {
    const std::vector<InputControlScheme>& schemes = controlSchemes();
    // For an unknown name the index equals the size of the list, and at() throws
    // std::out_of_range.
    return schemes.at(std::ranges::find(schemes, name, &InputControlScheme::name) - schemes.begin());
}

} // namespace Tovemark::Games::Brantlow::Game
