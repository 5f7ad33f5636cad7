/*
 * Draws the heap by instancing, with no scene object made for a shoe. Once the shoe manager and
 * store exist the slots are collected, GenerateSubMatrices gives them types and world matrices,
 * and UpdateCount sorts the first few by type for OnFrame to draw. The manager's signals start a
 * routine that walks m_count to the new supply, with puffs and a fresh UpdateCount at each step.
 */
#include "game/gameplay/rider/ShoePile.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/content/ParticleStore.h"
#include "game/content/ShoeStore.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr int PUFF_EFFECT = 4;

bool SourcesExist() {
    return ShoeManager::Exists() && ShoeStore::Exists();
}

const MeshBlueprint& BlockOf(ShoeType type) {
    // Gives callers a reference to hold even for a type without a block; OnFrame checks the mesh
    // before it draws.
    static const MeshBlueprint NOTHING;
    const MeshBlueprint* block = ShoeStore::Instance()->ShoeAmmoBlocks().Find(type);
    return block ? *block : NOTHING;
}

} // namespace

void ShoePile::OnActivate() {
    ShoeManager::OnShoeSpawn += Bind(this, &ShoePile::OnSupplyChanged);
    ShoeManager::OnShoeDespawn += Bind(this, &ShoePile::OnShoeDespawn);
    ShoeManager::OnShoeDeducted += Bind(this, &ShoePile::OnSupplyChanged);
    ShoeManager::OnShoeReloaded += Bind(this, &ShoePile::OnShoeReloaded);
    ShoeManager::OnShoeTypeChanged += Bind(this, &ShoePile::GenerateSubMatrices);
    LevelState::SetShoePileTransform(transform());
}

void ShoePile::OnDeactivate() {
    ShoeManager::OnShoeSpawn -= Bind(this, &ShoePile::OnSupplyChanged);
    ShoeManager::OnShoeDespawn -= Bind(this, &ShoePile::OnShoeDespawn);
    ShoeManager::OnShoeDeducted -= Bind(this, &ShoePile::OnSupplyChanged);
    ShoeManager::OnShoeReloaded -= Bind(this, &ShoePile::OnShoeReloaded);
    ShoeManager::OnShoeTypeChanged -= Bind(this, &ShoePile::GenerateSubMatrices);
    // Another pile may have put its transform there since, and that one must stay.
    if (LevelState::ShoePileTransform() == transform().Get()) {
        LevelState::SetShoePileTransform(nullptr);
    }
}

void ShoePile::InitializeWhenPossible() {
    if (!IsInitialized()) {
        // Tries again every 0.1 seconds until both sources exist.
        SourcesExist() ? Initialize() : CallLater(0.1f, Bind(this, &ShoePile::InitializeWhenPossible));
    }
}

void ShoePile::Initialize() {
    if (SourcesExist()) {
        m_shoeSlots = GetComponentsInChildren<Transform>();
        // The list begins with the pile's own transform, which is no slot.
        m_shoeSlots.erase(m_shoeSlots.begin());
        GenerateSubMatrices();
    }
}

void ShoePile::GenerateSubMatrices() {
    if (!SourcesExist()) {
        return;
    }
    m_currentPattern = ShoeManager::Instance()->ShoePattern();
    m_submatricesOriginal.clear();
    // The length is tested before the remainder is taken, so an empty pattern lays out nothing and
    // never divides by zero. With a pattern of three, slot 4 takes entry 1.
    for (int i = 0; m_currentPattern.Length() > 0 && i < std::ssize(m_shoeSlots); ++i) {
        const ShoeType type = m_currentPattern[i % m_currentPattern.Length()];
        const Transform& slot = *m_shoeSlots[i];
        const Vec3 scale = slot.LocalScale() * static_cast<float>(BlockOf(type).Scale());
        m_submatricesOriginal.emplace_back(type, ComposeMatrix(slot.Position(), slot.Rotation(), scale));
    }
    UpdateCount();
}

void ShoePile::UpdateCount() {
    m_submatrices = {};
    // PileCount leaves out the two worn shoes: a count of 10 over six slots gives 4. The layout
    // can still be empty while slots exist, so its size limits the span too.
    const std::size_t shown = std::min<std::size_t>(PileCount(), m_submatricesOriginal.size());
    for (const auto& [type, matrix] : std::span(m_submatricesOriginal).first(shown)) {
        m_submatrices[type].push_back(matrix);
    }
}

void ShoePile::OnFrame() {
    for (const auto& [type, matrices] : m_submatrices) {
        const MeshBlueprint& block = BlockOf(type);
        for (std::size_t subMesh = 0; block.Mesh() && subMesh < block.Materials().size(); ++subMesh) {
            Graphics::DrawMeshInstanced(*block.Mesh(), subMesh, *block.Materials()[subMesh], matrices);
        }
    }
}

void ShoePile::OnSupplyChanged() {
    ShowCount(ShoeManager::Instance()->CountLeft());
}

void ShoePile::ShowCount(int count) {
    // Lays out the new pattern first, or the count would move over shoes of the old one.
    if (ShoeManager::Instance()->ShoePattern() != m_currentPattern) {
        GenerateSubMatrices();
    }
    UpdateCountTo(count, 1);
}

void ShoePile::UpdateCountTo(int count, float duration) {
    // Two routines would both write m_count. The new one starts from whatever count the old one
    // had reached.
    m_animation.Stop();
    m_animation = StartRoutine(AnimateCount(count, duration));
}

Routine ShoePile::AnimateCount(int count, float duration) {
    const int start = m_count;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // The cast cuts off the fraction: from 10 to 7, halfway gives 8.5 and so 8. A falling
        // count therefore drops early in each step, and a rising one climbs late.
        const auto now = static_cast<int>(static_cast<float>(start) +
                                          static_cast<float>(count - start) * Clamp01(elapsed / duration));
        if (const int before = std::exchange(m_count, now); before != now) {
            PuffAt(std::min(before, now), std::max(before, now));
            UpdateCount();
        }
        co_await Yield::NextFrame;
    }
    // Sets the count at once, without puffs, when the duration is zero or less and the loop never
    // ran.
    if (std::exchange(m_count, count) != count) {
        UpdateCount();
    }
}

void ShoePile::PuffAt(int firstSlot, int endSlot) const {
    // Keeps the range within the slots: going from 12 to 9 with ten slots puffs at slot 9 alone.
    for (int i = std::max(firstSlot, 0); i < std::min<int>(endSlot, std::ssize(m_shoeSlots)) && ParticleStore::Exists();
         ++i) {
        const Transform& slot = *m_shoeSlots[i];
        ParticleStore::Instance()->PlayParticle(PUFF_EFFECT, slot.Position(), {}, {}, nullptr, slot.EulerAngles());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
