#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::Game {

/// Draws the shoes that are not on the rider's feet as a heap. Every active transform below it is a slot, and the
/// slots take the kinds of the level's pattern in turn. It must not move, since it keeps their world matrices.
class ShoePile : public SuperBehaviour {
public:
    using Placements = OrderedMap<ShoeType, std::vector<Mat4>>;

    bool IsInitialized() const { return !m_shoeSlots.empty(); }
    int PileCount() const { return std::max(0, std::min(m_count, static_cast<int>(m_shoeSlots.size())) - 2); }
    /// What is drawn now.
    const Placements& Submatrices() const { return m_submatrices; }

    /// These need the shoe manager and the shoe store, and do nothing without them.
    void Initialize();
    void GenerateSubMatrices();

    void UpdateCount();
    /// The count includes the two on the feet.
    void UpdateCountTo(int count, float duration);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { InitializeWhenPossible(); }
    void OnFrame() override;

    void InitializeWhenPossible();
    void ShowCount(int count);
    void OnSupplyChanged();
    void OnShoeReloaded(const Sender&, int) { OnSupplyChanged(); }
    void OnShoeDespawn() { ShowCount(0); }
    Routine AnimateCount(int count, float duration);
    void PuffAt(int firstSlot, int endSlot) const;

    std::vector<Ref<Transform>> m_shoeSlots;
    int m_count = 0;
    ShoePattern m_currentPattern;
    /// One for each slot; none while the pattern is empty.
    std::vector<std::pair<ShoeType, Mat4>> m_submatricesOriginal;
    Placements m_submatrices;
    RoutineHandle m_animation;
};

} // namespace Tovemark::Games::Brantlow::Game
