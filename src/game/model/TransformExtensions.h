#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Hands out the components of a tree one at a time, so that a walk can be spread over frames. It goes depth first,
/// the last child first, and passes over objects that have been destroyed meanwhile.
template <class T> class ComponentEnumerator {
public:
    /// An object above `batchDepth` gives its first T; one at that depth gives every active T of its subtree.
    ComponentEnumerator(const Transform& root, int batchDepth) : m_batchDepth(batchDepth) {
        m_stack.push_back({root.sceneObject(), 0});
    }

    /// Empty once the walk is over.
    Ref<T> Next() {
        while (!m_found.empty() || !m_stack.empty()) {
            if (m_found.empty()) {
                Visit(Pop(m_stack));
            } else if (const Ref<T> component = Pop(m_found)) {
                return component;
            }
        }
        return nullptr;
    }

private:
    struct Node {
        Ref<SceneObject> object;
        int depth;
    };

    template <class Item> static Item Pop(std::vector<Item>& items) {
        const Item last = items.back();
        items.pop_back();
        return last;
    }

    void Visit(const Node& node) {
        if (!node.object) {
            return;
        }
        if (node.depth == m_batchDepth) {
            m_found = node.object->template GetComponentsInChildren<T>();
            std::ranges::reverse(m_found);
            return;
        }
        m_found.push_back(node.object->template GetComponent<T>());
        for (const Ref<SceneObject>& child : node.object->Children()) {
            m_stack.push_back({child, node.depth + 1});
        }
    }

    int m_batchDepth;
    std::vector<Node> m_stack;
    std::vector<Ref<T>> m_found;
};

inline namespace TransformExtensions {

/// The first T of each object.
template <class T> ComponentEnumerator<T> GetComponentsInChildrenEnumerated(const Transform& root) {
    return {root, std::numeric_limits<int>::max()};
}

/// The first T of the root and of each child, and every T further down.
template <class T> ComponentEnumerator<T> GetComponentsInChildrenEnumeratedBaseLevel(const Transform& root) {
    return {root, 2};
}

} // namespace TransformExtensions
} // namespace Tovemark::Games::Brantlow::ORM
