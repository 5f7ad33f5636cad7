#pragma once

#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// Builds the tree that a template file describes. All objects and components are made first and their fields are read
/// afterwards, so a reference may point anywhere in the file. Every mistake throws ContentError.
class TemplateReader : private AssetReadContext {
public:
    /// Gives the place where each component was written.
    std::unordered_map<ObjectId, DataNode> Read(SceneObject& root, const DataNode& data);

private:
    /// Where a reference was written: on which object, in a file whose root is which object.
    struct Scope {
        SceneObject* owner;
        SceneObject* fileRoot;
    };

    struct Assignment {
        Component* component;
        const DataNode* fields;
        SceneObject* fileRoot;
    };

    void Build(SceneObject& object, const DataNode& data, SceneObject& fileRoot);
    void Use(SceneObject& object, const DataNode& address);
    void AddComponent(SceneObject& object, const DataNode& entry, SceneObject& fileRoot);
    void Override(SceneObject& object, const DataNode& entry, SceneObject& fileRoot);
    void Assign(const Assignment& assignment);

    Object& ResolveSceneReference(const DataNode& node, const WantedType& wanted) override;
    static SceneObject& FindObject(const DataNode& place, std::string_view path, Scope scope);
    Component& FindComponent(const DataNode& place, const SceneObject& object, const std::string& selector) const;

    std::vector<const AssetFile*> m_using;
    std::vector<Assignment> m_assignments;
    std::unordered_map<ObjectId, std::string> m_componentIds;
    std::unordered_map<ObjectId, DataNode> m_origins;
    Scope m_scope{};
};

} // namespace Tovemark::Engine
