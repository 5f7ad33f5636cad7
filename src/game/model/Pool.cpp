/*
 * Lends out copies of a template and takes them back for reuse. Take moves an item from the front
 * of m_pool to the back of m_active, and Return puts it back or destroys it. Remove drops an item
 * for good and may add a replacement. While the game is quitting or without a parent, no copies
 * are made.
 */
#include "game/model/Pool.h"

#include "engine/scene/Instantiation.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

SceneObject* ObjectOf(const Ref<IPoolable>& item) {
    return item ? AsComponent(item)->sceneObject() : nullptr;
}

} // namespace

PoolBase::PoolBase(SceneObject* itemTemplate, Transform* parent, int capacity, FindItem findItem)
    : m_template(itemTemplate), m_parent(parent), m_capacity(capacity), m_findItem(findItem) {
    if (!itemTemplate || !findItem(*itemTemplate)) {
        throw std::invalid_argument("A pool needs a template with its item on the root.");
    }
    Fill();
}

void PoolBase::SetCapacity(int capacity) {
    if (capacity < 1) {
        return;
    }
    // Negative when shrinking: from 10 to 7 gives -3, so up to three idle items are destroyed.
    // Items in use stay, and Return destroys those that no longer fit.
    const int growth = capacity - std::exchange(m_capacity, capacity);
    for (int i = 0; i < growth; ++i) {
        AddObjectToPool();
    }
    for (int i = 0; i < -growth && !m_pool.empty(); ++i) {
        Destroy(ObjectOf(m_pool.front()));
        m_pool.pop_front();
    }
}

void PoolBase::Return(IPoolable* item) {
    // An item that is not in use is ignored, so a second Return cannot put it into the pool twice.
    if (!item || std::erase(m_active, item) == 0) {
        return;
    }
    SceneObject* object = ObjectOf(item);
    if (InactiveCount() >= m_capacity) {
        Destroy(object);
        return;
    }
    item->Reset();
    object->transform()->SetPosition(OFFSCREEN_POSITION);
    object->SetActive(false);
    m_pool.emplace_back(item);
}

void PoolBase::Remove(IPoolable* item) {
    if (GameStateCore::IsQuitting() || !item || std::erase(m_active, item) == 0) {
        return;
    }
    // A parent that is being destroyed has been deactivated by now, and must not get new children.
    if (m_parent && m_parent->sceneObject()->ActiveInHierarchy()) {
        AddObjectToPool();
    }
}

void PoolBase::RecycleAll() {
    DiscardDead();
    // Works on a copy, because an item that goes back through Return is erased from m_active.
    for (const Ref<IPoolable>& item : std::vector(m_active)) {
        item->RequestRecycle();
    }
}

void PoolBase::Clear() {
    DestroyItems();
    Fill();
}

void PoolBase::DestroyItems() {
    const auto destroy = [](const Ref<IPoolable>& item) { Destroy(ObjectOf(item)); };
    // Each list is emptied before its items are destroyed, so a Remove call for one of them finds
    // nothing and adds no replacement.
    std::ranges::for_each(std::exchange(m_active, {}), destroy);
    std::ranges::for_each(std::exchange(m_pool, {}), destroy);
}

Ref<IPoolable> PoolBase::Take() {
    DiscardDead();
    // Recycling starts while one item is still idle, so there is something to give even if the
    // oldest does not come back at once. With a capacity of 3 and no returns, the third Take
    // already asks the first item back.
    if (m_pool.size() <= 1) {
        ForceRecycle();
    }
    if (m_pool.empty()) {
        AddObjectToPool();
    }
    if (m_pool.empty()) {
        return nullptr;
    }
    const Ref<IPoolable> item = m_active.emplace_back(m_pool.front());
    m_pool.pop_front();
    ObjectOf(item)->SetActive(true);
    return item;
}

void PoolBase::Fill() {
    for (int count = InactiveCount(); count < m_capacity; ++count) {
        AddObjectToPool();
    }
}

void PoolBase::AddObjectToPool() {
    if (GameStateCore::IsQuitting() || !m_parent) {
        return;
    }
    const Ref<SceneObject> clone = Instantiate(*m_template, m_parent->sceneObject(), Pose{OFFSCREEN_POSITION});
    const Ref<IPoolable> item = m_findItem(*clone);
    clone->SetActive(false);
    item->RegisterPool(this);
    m_pool.push_back(item);
}

void PoolBase::ForceRecycle() {
    if (!m_active.empty()) {
        // Take appends, so the front is the item that has been out longest.
        m_active.front()->RequestRecycle();
    } else if (m_pool.empty()) {
        Fill();
    }
}

void PoolBase::DiscardDead() {
    std::erase(m_active, nullptr);
    std::erase(m_pool, nullptr);
}

} // namespace Tovemark::Games::Brantlow::ORM
