#pragma once

#include "game/content/instancing/PropertyBlockItem.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Turns the property lists of a batch's instances into one array for each property. The arrays line up with the
/// instances only if all of them declare the same properties, once each.
class DynamicPropertyBlock {
public:
    /// The lists are not copied, and must stay until they are removed.
    void Add(const PropertyList& list);
    void SwapRemove(int index);
    void UpdateAt(int index, const PropertyList& list);
    void UpdatePropertyBlock();
    void Clear();

    const Engine::PropertyBlock& PropertyBlock() const { return m_propertyBlock; }
    operator const Engine::PropertyBlock&() const { return m_propertyBlock; }

private:
    bool Holds(int index) const { return index >= 0 && index < std::ssize(m_propertyBlockItems); }

    Engine::PropertyBlock m_propertyBlock;
    std::vector<const PropertyList*> m_propertyBlockItems;
};

} // namespace Tovemark::Games::Brantlow::ORM
