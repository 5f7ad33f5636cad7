#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/gameplay/shoes/ShoeBehaviour.h"
#include "game/model/DemandPool.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {

/// A level's supply of shoes: which comes next, how many are left, and the pools they are drawn from.
/// The feet hold a pair, of which the right one is shot first.
class ShoeManager : public SingletonBehaviour<ShoeManager> {
public:
    /// One physics step after a shot, with the kind that is now next.
    static inline Signal<ShoeType> OnShoeShot;
    static inline Signal<> OnShoeTypeChanged;
    /// How many shoes the feet put on, 0 to 2.
    static inline Signal<int> OnShoeReloaded;
    static inline Signal<> OnShoeDeducted;
    static inline Signal<> OnShoeSpawn;
    static inline Signal<> OnShoeDespawn;
    static inline Signal<> OnShoeZizaShot;
    static inline Signal<> OnShoeZizaReset;
    static inline Signal<> OnShoeImpact;

    bool IsInfinite() const { return LevelState::HasInfiniteShoes(); }
    /// The rider has been thrown off the swing.
    bool ZizaIsFlying() const { return m_zizaIsFlying; }
    int CountLeft() const { return IsInfinite() ? LevelState::INFINITE_SHOES : LevelState::ShoeCountLeft(); }
    int CountUsed() const { return LevelState::ShoeCountUsed(); }

    const ORM::ShoePattern& ShoePattern() const { return m_shoePattern; }
    ShoeType CurrentShoeType() const { return TypeOfShot(CountUsed()); }
    ShoeType NextShoeType() const { return TypeOfShot(CountUsed() + 1); }
    ShoeType ShoeR() const;
    ShoeType ShoeL() const;
    bool ShoesEquipped() const { return ShoeL() != ShoeType::None || ShoeR() != ShoeType::None; }

    /// Starts a level's counts.
    void Deploy(ORM::ShoePattern pattern, int ammunition);
    /// The new pattern goes on at the current count.
    void SetShoeType(ORM::ShoePattern pattern);
    /// The pools are made on the first frame; until then no shoe can be taken, and the counts are the last level's.
    bool IsReady() const { return m_shoePool.has_value(); }
    /// Takes the next shoe, which counts as used after its first physics step. None for a kind without a template, and
    /// before the first frame.
    Ref<ShoeBehaviour> SpawnShoe(Vec3 position);
    /// Takes a shoe off the pile; the pair on the feet is safe.
    bool DeductShoe();
    /// A thrown shoe has landed.
    void ShoeImpact();
    /// Recalls every thrown shoe.
    void Reset();

    bool ShootZiza();
    void ResetZiza();

private:
    void OnFirstFrame() override;

    ShoeType TypeOfShot(int shot) const { return m_shoePattern[shot % std::max(m_shoePattern.Length(), 1)]; }
    Routine DeployAtEndOfFrame(ORM::ShoePattern pattern, int ammunition);
    Routine CountShot();
    void AnnounceReload();
    void AnnounceType(ShoeType before);

    bool m_zizaIsFlying = false;
    ORM::ShoePattern m_shoePattern = ShoeType::Basic;
    std::optional<DemandPool<ShoeBehaviour, ShoeType>> m_shoePool;
    RoutineHandle m_delayedDeploy;
};

} // namespace Tovemark::Games::Brantlow::Game
