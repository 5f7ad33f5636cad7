#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/model/DemandPool.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Pools of an Item for a list of templates, by index. Everything handed out is recalled when a level is over.
/// A store does not register when it is created: the first call of Instance adopts it.
template <class Self, class Item> class EffectStore : public SingletonBehaviour<Self> {
public:
    void RecycleAll() {
        if (m_pool) {
            m_pool->RecycleAll();
        }
    }

protected:
    bool HasPool() const { return m_pool.has_value(); }

    void MakePool(const std::vector<Ref<SceneObject>>& templates, int capacity) {
        for (int index = 0; const Ref<SceneObject>& itemTemplate : templates) {
            m_templates.Set(index++, itemTemplate);
        }
        m_pool.emplace(this->transform(), capacity, m_templates);
    }

    /// Empty for an index without a template.
    Ref<Item> Take(int index) { return m_pool ? m_pool->Get(index) : nullptr; }

private:
    void OnActivate() override { GameStateCore::OnGameStateChanged += Bind(this, &EffectStore::OnGameStateChanged); }
    void OnDeactivate() override { GameStateCore::OnGameStateChanged -= Bind(this, &EffectStore::OnGameStateChanged); }

    void OnGameStateChanged(const Sender&, GameState state) {
        if (state == GameState::ScoreState || state == GameState::FailState) {
            RecycleAll();
        }
    }

    TemplateMap<int> m_templates;
    std::optional<DemandPool<Item, int>> m_pool;
};

} // namespace Tovemark::Games::Brantlow::ORM
