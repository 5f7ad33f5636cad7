/*
 * Keeps an object's named numbers, prints them as text and moves the object along while a magnet
 * holds it.
 */
#include "game/scripting/ObjectState.h"

namespace Tovemark::Games::Brantlow::Game {

void ObjectState::Describe(Type<ObjectState>& type) {
    type.Field("m_IsMagnetic", &ObjectState::m_IsMagnetic).Field("m_Charge", &ObjectState::m_Charge);
}

int ObjectState::GetVariable(std::string_view name) const {
    const int* value = m_variables.Find(name);
    // A name that was never set reads as 0, just like one that was set to 0.
    return value ? *value : 0;
}

void ObjectState::SetVariable(const std::string& name, int value) {
    if (!name.empty()) {
        m_variables.Set(name, value);
    }
}

std::string ObjectState::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [name, value] : m_variables) {
        entries.push_back(Format("{0}: {1}", name, value));
    }
    return "ObjectState (" + Join(entries, ", ") + ")";
}

void ObjectState::OnFrame() {
    // A follower exists only between AttachToMagnet and ReleaseFromMagnet.
    if (m_follower) {
        m_follower->Tick();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
