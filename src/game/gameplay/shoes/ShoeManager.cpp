/*
 * Tracks a level's shoes through counters held in LevelState and hands the shoes out from a pool.
 * Deploy resets the counters, SpawnShoe takes a shoe that CountShot counts one physics step later,
 * and ShoeImpact or DeductShoe retires one. The number used picks the next kind from the pattern
 * and the foot it leaves from. The pool exists only from OnFirstFrame on, so an earlier Deploy
 * waits for the end of the frame.
 */
#include "game/gameplay/shoes/ShoeManager.h"

#include "game/content/ShoeStore.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr int PAIR = 2;

} // namespace

// An even count means a fresh pair, with the current kind on the right foot and the next on the
// left. After one shot the count is odd, so the right foot is bare and the left holds the current
// kind.
ShoeType ShoeManager::ShoeR() const {
    return CountLeft() == 0 || CountUsed() % PAIR != 0 ? ShoeType::None : CurrentShoeType();
}

ShoeType ShoeManager::ShoeL() const {
    if (CountLeft() == 0) {
        return ShoeType::None;
    }
    return CountUsed() % PAIR == 0 ? NextShoeType() : CurrentShoeType();
}

void ShoeManager::Deploy(ORM::ShoePattern pattern, int ammunition) {
    if (!m_shoePool) {
        // Stopping the earlier wait lets only the last of several early calls take effect.
        m_delayedDeploy.Stop();
        m_delayedDeploy = StartRoutine(DeployAtEndOfFrame(pattern, ammunition));
        return;
    }
    m_shoePattern = pattern;
    LevelState::SetShoeCountTotal(IsInfinite() ? LevelState::INFINITE_SHOES : ammunition);
    LevelState::SetShoeCountUsed(0);
    LevelState::SetShoeCountRetired(0);
    LevelState::SetShoeCountLost(0);
    LevelState::SetZizaCountUsed(0);
    m_shoePool->Demand(pattern.ToArray());
    OnShoeSpawn.Invoke();
    AnnounceReload();
    AnnounceType(ShoeType::None);
}

void ShoeManager::SetShoeType(ORM::ShoePattern pattern) {
    const ShoeType before = CurrentShoeType();
    m_shoePattern = pattern;
    AnnounceType(before);
}

Ref<ShoeBehaviour> ShoeManager::SpawnShoe(Vec3 position) {
    if (!IsReady()) {
        return nullptr;
    }
    const Ref<ShoeBehaviour> shoe = m_shoePool->Get(CurrentShoeType());
    if (shoe) {
        // A position within 0.00001 of the origin, so with a squared length below 1e-10, leaves
        // the shoe where the pool put it.
        if (glm::dot(position, position) >= 1e-10f) {
            shoe->transform()->SetPosition(position);
        }
        StartRoutine(CountShot());
    }
    return shoe;
}

bool ShoeManager::DeductShoe() {
    // With three left one can go; with two the call fails and no signal fires.
    if (CountLeft() <= PAIR) {
        return false;
    }
    if (!IsInfinite()) {
        LevelState::SetShoeCountLost(LevelState::ShoeCountLost() + 1);
        LevelState::SetShoeCountRetired(LevelState::ShoeCountRetired() + 1);
    }
    OnShoeDeducted.Invoke();
    LevelState::OnShoeDeducted.Invoke();
    return true;
}

void ShoeManager::ShoeImpact() {
    if (!IsInfinite()) {
        LevelState::SetShoeCountRetired(LevelState::ShoeCountRetired() + 1);
    }
    OnShoeImpact.Invoke();
}

void ShoeManager::Reset() {
    if (IsReady() && !IsInfinite()) {
        m_shoePool->RecycleAll();
        OnShoeDespawn.Invoke();
    }
}

bool ShoeManager::ShootZiza() {
    // The flag's old value decides, so a second call before ResetZiza returns false without a
    // signal.
    if (std::exchange(m_zizaIsFlying, true)) {
        return false;
    }
    OnShoeZizaShot.Invoke();
    return true;
}

void ShoeManager::ResetZiza() {
    if (std::exchange(m_zizaIsFlying, false)) {
        OnShoeZizaReset.Invoke();
    }
}

void ShoeManager::OnFirstFrame() {
    constexpr int SHOES_PER_TYPE = 10;
    m_shoePool.emplace(transform(), SHOES_PER_TYPE, ShoeStore::Instance()->ShoeProjectileTemplates());
}

Routine ShoeManager::DeployAtEndOfFrame(ORM::ShoePattern pattern, int ammunition) {
    co_await Yield::WaitEndOfFrame;
    Deploy(pattern, ammunition);
}

Routine ShoeManager::CountShot() {
    co_await Yield::WaitFixedStep;
    // Counting comes before the signal, so OnShoeShot carries the next kind. Going from 1 to 2
    // used empties both feet and announces a reload, which reports 1 if a single shoe is left.
    LevelState::SetShoeCountUsed(CountUsed() + 1);
    OnShoeShot.Invoke(this, CurrentShoeType());
    if (CountUsed() % PAIR == 0) {
        AnnounceReload();
    }
}

void ShoeManager::AnnounceReload() {
    OnShoeReloaded.Invoke(this, std::clamp(CountLeft(), 0, PAIR));
}

void ShoeManager::AnnounceType(ShoeType before) {
    OnShoeTypeChanged.Invoke();
    LevelState::OnShoeTypeChanged.Invoke(this, {before, CurrentShoeType()});
}

} // namespace Tovemark::Games::Brantlow::Game
