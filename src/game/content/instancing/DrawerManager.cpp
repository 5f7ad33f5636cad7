/*
 * Sorts renderers into drawers by key, then refreshes and draws those drawers in the late frame.
 * Registrations beyond the frame's budget wait in a queue that OnFrame works off. The drawers live
 * in a list because its elements never move: m_renderers and m_dirtyDrawers point straight at
 * them.
 */
#include "game/content/instancing/DrawerManager.h"

#include "game/content/instancing/InstancedRenderer.h"

namespace Tovemark::Games::Brantlow::ORM {

void DrawerManager::Register(InstancedRenderer& renderer, bool force) {
    if (m_registrationLoad > REGISTRATION_BUDGET_PER_FRAME) {
        m_registrationQueue.push_back({&renderer, force});
        return;
    }
    ++m_registrationLoad;
    // A renderer without a mesh or material stays where it is, even when forced. The attempt still
    // counts towards the load.
    if (!renderer.HasBlueprint() || (DrawerOf(renderer) && !force)) {
        return;
    }
    LeaveDrawer(renderer);
    DrawerItem& drawer =
        DrawerFor({InstancedRenderer::Scale(), renderer.Mesh(), renderer.Material(), renderer.DrawShadows()});
    drawer.AddRenderer(renderer);
    m_renderers[renderer.InstanceId()] = &drawer;
}

void DrawerManager::Unregister(const InstancedRenderer& renderer) {
    // A waiting entry would otherwise register the renderer again after it has left.
    std::erase_if(m_registrationQueue, [&](const Registration& waiting) { return waiting.renderer == &renderer; });
    LeaveDrawer(renderer);
}

void DrawerManager::LeaveDrawer(const InstancedRenderer& renderer) {
    DrawerItem* drawer = DrawerOf(renderer);
    if (!drawer) {
        return;
    }
    drawer->RemoveRenderer(renderer);
    m_renderers.erase(renderer.InstanceId());
    if (drawer->Count() == 0) {
        // The pointer must leave the dirty list before the drawer is destroyed, or UpdatePositions
        // would follow it into freed memory.
        std::erase(m_dirtyDrawers, drawer);
        m_drawers.remove_if([drawer](const DrawerItem& item) { return &item == drawer; });
    }
}

void DrawerManager::UpdatePosition(const InstancedRenderer& renderer) {
    DrawerItem* drawer = DrawerOf(renderer);
    // A drawer is noted once however many of its renderers move, so its matrices are refreshed
    // once.
    if (drawer && std::ranges::count(m_dirtyDrawers, drawer) == 0) {
        m_dirtyDrawers.push_back(drawer);
    }
}

void DrawerManager::UpdateMaterialProperties(const InstancedRenderer& renderer) {
    if (DrawerItem* drawer = DrawerOf(renderer)) {
        drawer->UpdateMaterialProperties(renderer);
    }
}

void DrawerManager::UpdatePositions() {
    std::ranges::for_each(m_dirtyDrawers, &DrawerItem::UpdateMatrices);
    m_dirtyDrawers.clear();
}

void DrawerManager::DrawAll() const {
    std::ranges::for_each(m_drawers, &DrawerItem::Draw);
}

void DrawerManager::OnFrame() {
    m_registrationLoad = 0;
    // Stopping below the budget means Register never finds the load above it here, so it cannot
    // put an entry back in the queue.
    while (!m_registrationQueue.empty() && m_registrationLoad < REGISTRATION_BUDGET_PER_FRAME) {
        const Registration next = m_registrationQueue.front();
        m_registrationQueue.pop_front();
        if (next.renderer) {
            Register(*next.renderer, next.force);
        }
    }
}

void DrawerManager::OnLateFrame() {
    UpdatePositions();
    DrawAll();
}

DrawerItem* DrawerManager::DrawerOf(const InstancedRenderer& renderer) const {
    const auto found = m_renderers.find(renderer.InstanceId());
    return found == m_renderers.end() ? nullptr : found->second;
}

DrawerItem& DrawerManager::DrawerFor(const DrawerKey& key) {
    const auto found = std::ranges::find(m_drawers, key, &DrawerItem::Key);
    return found == m_drawers.end() ? m_drawers.emplace_back(key) : *found;
}

} // namespace Tovemark::Games::Brantlow::ORM
