#pragma once

#include "game/model/EngineInterfaces.h"

#include <deque>

namespace Tovemark::Games::Brantlow::ORM {

class IPoolable;

/// A pool as its items see it. It may be gone before they are.
class IPool : public Object {
public:
    /// The item has finished recycling.
    virtual void Return(IPoolable* item) = 0;
    /// The item is being destroyed.
    virtual void Remove(IPoolable* item) = 0;
};

/// A component that is handed out and taken back instead of being made and destroyed.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void RegisterPool(Ref<IPool> pool) = 0;
    /// Restores the initial state, as the item is parked.
    virtual void Reset() = 0;
    /// Starts the item's way out, once. At its end the item returns itself to its pool, or destroys itself without one.
    virtual void RequestRecycle() = 0;
};

/// All of a Pool that does not depend on its type of item. The items are children of the parent and go with it.
class PoolBase : public IPool {
public:
    static constexpr Vec3 OFFSCREEN_POSITION{-1000, 0, -1000};

    PoolBase(const PoolBase&) = delete;

    int ActiveCount() const { return static_cast<int>(m_active.size()); }
    int InactiveCount() const { return static_cast<int>(m_pool.size()); }
    /// How many items it keeps parked. Values below 1 are ignored.
    int Capacity() const { return m_capacity; }
    void SetCapacity(int capacity);

    void Return(IPoolable* item) override;
    void Remove(IPoolable* item) override;
    /// The items return themselves later.
    void RecycleAll();
    /// Replaces every item by a new, parked one.
    void Clear();
    void DestroyItems();

protected:
    using FindItem = Ref<IPoolable> (*)(const SceneObject& clone);

    PoolBase(SceneObject* itemTemplate, Transform* parent, int capacity, FindItem findItem);
    Ref<IPoolable> Take();

private:
    void Fill();
    void AddObjectToPool();
    void ForceRecycle();
    void DiscardDead();

    Ref<SceneObject> m_template;
    std::deque<Ref<IPoolable>> m_pool;
    /// The oldest first.
    std::vector<Ref<IPoolable>> m_active;
    Ref<Transform> m_parent;
    int m_capacity;
    FindItem m_findItem;
};

/// Clones of a template whose root has a T, made up front and parked out of sight until they are needed.
template <std::derived_from<IPoolable> T> class Pool : public PoolBase {
public:
    /// Throws std::invalid_argument when there is no template, or no T on its root.
    Pool(SceneObject* itemTemplate, Transform* parent, int capacity)
        : PoolBase(itemTemplate, parent, capacity,
                   [](const SceneObject& clone) -> Ref<IPoolable> { return clone.GetComponent<T>(); }) {}

    /// When it runs short, asks the oldest item to recycle and grows meanwhile. Empty only when nothing can be made.
    Ref<T> Get() { return Take().template As<T>(); }
};

} // namespace Tovemark::Games::Brantlow::ORM
