#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"
#include "game/model/Pool.h"

namespace Tovemark::Games::Brantlow::ORM {

template <class Key> using TemplateMap = OrderedMap<Key, Ref<SceneObject>>;

/// A Pool of T for each key, made when the key is first wanted and dropped when it has been idle for long.
template <class T, class U> class DemandPool {
public:
    /// `templates` stays the caller's, and must outlast this.
    DemandPool(Transform* parent, int capacity, const TemplateMap<U>& templates, std::span<const U> demandOnStart = {})
        : m_templates(templates), m_parent(parent), m_capacity(capacity) {
        Demand(demandOnStart);
    }

    /// In seconds of game time. Values of 1 or less are ignored.
    float UnloadTime() const { return m_unloadTime; }
    void SetUnloadTime(float seconds) { m_unloadTime = seconds > 1 ? seconds : m_unloadTime; }

    /// Empty for a key without a template.
    Ref<T> Get(U key) {
        if (!m_pools.contains(key)) {
            Demand(key);
        }
        m_lastUsed[key] = Time::Now();
        return m_pools.contains(key) ? m_pools[key]->Get() : nullptr;
    }

    /// Makes sure that the key has a full pool.
    void Demand(U key) {
        const Ref<SceneObject>* itemTemplate = m_templates.Find(key);
        if (!itemTemplate || !*itemTemplate) {
            return;
        }
        if (const auto known = m_pools.find(key); known != m_pools.end()) {
            if (known->second->ActiveCount() + known->second->InactiveCount() >= m_capacity) {
                return;
            }
            m_replaced.push_back(std::move(m_pools.extract(known).mapped()));
        }
        m_pools.emplace(key, std::make_unique<Pool<T>>(*itemTemplate, m_parent, m_capacity));
    }

    void Demand(std::span<const U> keys) {
        for (const U key : keys) {
            Demand(key);
        }
    }

    void Unload(U key) {
        if (const auto pool = m_pools.extract(key)) {
            pool.mapped()->DestroyItems();
        }
    }

    /// Also unloads the pools that have been idle for longer than the unload time.
    void RecycleAll() {
        for (const auto& [key, pool] : m_pools) {
            pool->RecycleAll();
        }
        for (const auto& [key, lastUsed] : m_lastUsed) {
            if (Time::Now() - lastUsed > m_unloadTime) {
                Unload(key);
            }
        }
    }

    void Clear() {
        while (!m_pools.empty()) {
            Unload(m_pools.begin()->first);
        }
    }

private:
    const TemplateMap<U>& m_templates;
    std::map<U, std::unique_ptr<Pool<T>>> m_pools;
    /// Kept for the items that will still return to them.
    std::vector<std::unique_ptr<Pool<T>>> m_replaced;
    std::map<U, double> m_lastUsed;
    Ref<Transform> m_parent;
    int m_capacity;
    float m_unloadTime = 60;
};

} // namespace Tovemark::Games::Brantlow::ORM
