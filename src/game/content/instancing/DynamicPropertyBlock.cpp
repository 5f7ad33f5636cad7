/*
 * Gathers the values of a batch's instances into one array per property for instanced drawing.
 * Each change to the lists rebuilds all the arrays from scratch.
 */
#include "game/content/instancing/DynamicPropertyBlock.h"

#include "game/diagnostics/PerformanceTracker.h"
#include "game/model/ListExtensions.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

constexpr std::uint16_t TRACKING_ID = 7;

} // namespace

void DynamicPropertyBlock::Add(const PropertyList& list) {
    m_propertyBlockItems.push_back(&list);
    UpdatePropertyBlock();
}

void DynamicPropertyBlock::SwapRemove(int index) {
    if (Holds(index)) {
        ListExtensions::SwapRemove(m_propertyBlockItems, index);
        UpdatePropertyBlock();
    }
}

void DynamicPropertyBlock::UpdateAt(int index, const PropertyList& list) {
    if (Holds(index)) {
        m_propertyBlockItems[index] = &list;
        UpdatePropertyBlock();
    }
}

// The lists are walked in instance order, so two instances with a Float "x" of 1 and 2 give the
// array (1,1,1,1), (2,2,2,2). Textures have no vector form and are left out.
void DynamicPropertyBlock::UpdatePropertyBlock() {
    OrderedMap<std::pair<std::string, DrawerType>, std::vector<Vec4>> arrays;
    for (const PropertyList* list : m_propertyBlockItems) {
        for (const PropertyBlockItem& item : *list) {
            if (const std::optional<Vec4> value = item.AsVector()) {
                arrays[{item.Name(), item.Type()}].push_back(*value);
            }
        }
    }
    // Without this, a property that no list holds any more would keep its old array.
    m_propertyBlock.Clear();
    for (auto& [property, values] : arrays) {
        m_propertyBlock.SetVectorArray(property.first, std::move(values));
        PerformanceTracker::KeepTrack(TRACKING_ID, false);
    }
}

void DynamicPropertyBlock::Clear() {
    m_propertyBlock.Clear();
    m_propertyBlockItems.clear();
}

} // namespace Tovemark::Games::Brantlow::ORM
