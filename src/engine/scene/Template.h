#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// An authored tree of objects to be cloned: a prop, a level, a whole scene. It is what a YAML file without a `type`
/// holds; docs/content.md describes the format. Its own objects are inert.
class Template : public Asset {
public:
    SceneObject& Root() const { return *m_root; }

    /// Where one of its components was written, for messages.
    const DataNode& OriginOf(const Component& component) const { return m_origins.at(component.InstanceId()); }

    std::size_t MemorySize() const override;

private:
    void LoadData(const DataNode& data, ReadContext& context) override;
    bool UnloadsWhenReleased() const override { return true; }

    std::unique_ptr<SceneObject> m_root;
    std::unordered_map<ObjectId, DataNode> m_origins;
};

} // namespace Tovemark::Engine
