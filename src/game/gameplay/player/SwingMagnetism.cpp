/*
 * Makes the swing lose metal shoes while a magnet keeps pulling at it. OnMagnetStay stamps the
 * time of each pull; OnFrame compares the stamps with the clock and calls Shoot on the ShootLogic
 * of the same object, which must be present. A start time of 0 means that no pull is under way.
 */
#include "game/gameplay/player/SwingMagnetism.h"

#include "game/gameplay/player/ShootLogic.h"
#include "game/gameplay/shoes/ShoeManager.h"

namespace Tovemark::Games::Brantlow::Game {

void SwingMagnetism::Describe(Type<SwingMagnetism>& type) {
    type.Field("m_LooseShoesIfAttracted", &SwingMagnetism::m_LooseShoesIfAttracted)
        .Field("m_LooseShoesDelay", &SwingMagnetism::m_LooseShoesDelay)
        .Field("m_LooseShoesInterval", &SwingMagnetism::m_LooseShoesInterval);
}

bool SwingMagnetism::IsMagnetic() const {
    return ShoeManager::Instance()->CurrentShoeType() == ShoeType::Metal;
}

void SwingMagnetism::OnMagnetStay(Vec3) {
    if (m_LooseShoesIfAttracted && IsMagnetic()) {
        m_attractionLastUpdateTime = Time::UnixMs();
        if (m_attractionStartTime == 0) {
            m_attractionStartTime = m_attractionLastUpdateTime;
        }
    }
}

void SwingMagnetism::OnFrame() {
    constexpr float LONGEST_GAP = 100;
    if (m_attractionStartTime == 0 || !IsMagnetic()) {
        return;
    }
    const std::int64_t now = Time::UnixMs();
    const auto since = [now](std::int64_t time) { return static_cast<float>(now - time); };
    // The end of a pull is inferred from a gap of over 100 ms. Clearing the loss time as well lets
    // the next pull wait for the delay alone.
    if (since(m_attractionLastUpdateTime) > LONGEST_GAP) {
        m_attractionStartTime = m_attractionLastUpdateTime = m_attractionLastShoeLostTime = 0;
    } else if (since(m_attractionStartTime) >= m_LooseShoesDelay &&
               since(m_attractionLastShoeLostTime) >= m_LooseShoesInterval) {
        // With the defaults, a pull begun at 0 ms fires at about 1000, 3000 and 5000 ms.
        GetComponent<ShootLogic>()->Shoot();
        // Set even if Shoot refused, so the next try waits a full interval too.
        m_attractionLastShoeLostTime = now;
    }
}

} // namespace Tovemark::Games::Brantlow::Game
