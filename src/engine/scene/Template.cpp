#include "engine/scene/Template.h"

#include "engine/scene/TemplateReader.h"

namespace Tovemark::Engine {

std::size_t Template::MemorySize() const {
    // A component's own size is not known here, so each counts as a transform.
    std::size_t bytes = MemoryOf(sizeof(*this), m_origins);
    m_root->ForEachInTree(true, [&](const SceneObject& object) {
        bytes += sizeof(SceneObject) + HeapBytes(object.Name()) + object.Components().size() * sizeof(Transform);
    });
    return bytes;
}

void Template::LoadData(const DataNode& data, ReadContext&) {
    m_root = std::make_unique<SceneObject>(Name());
    m_origins = TemplateReader().Read(*m_root, data);
}

} // namespace Tovemark::Engine
