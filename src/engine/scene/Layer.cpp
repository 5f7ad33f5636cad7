/*
 * Hands out layer numbers by name, in order of first use, from one table shared by the whole
 * program. "Default" is always 0, and the first other name gets 1 and thus the mask 2.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>

namespace Tovemark::Engine {
namespace {

constexpr int LAYER_COUNT = 32;

std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) : m_index(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    // An unknown name yields the table's size, so 32 comes up only when all layers are taken.
    if (m_index == LAYER_COUNT) {
        throw std::length_error("There is no layer left for '" + std::string(name) + "'.");
    }
    if (m_index == std::ssize(Names())) {
        Names().emplace_back(name);
    }
}

const std::string& Layer::Name() const {
    return Names()[m_index];
}

void LayerMask::Read(const DataNode& node, ReadContext&) {
    // Drops the default of all layers, so an empty list selects none.
    bits = 0;
    for (const DataNode& name : node.Items()) {
        bits |= Layer(name.Text()).Mask();
    }
}

} // namespace Tovemark::Engine
