#pragma once

#include "engine/audio/SoundEvent.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Makes a prop heard when it hits something: the first time by the surface's tag, and then with a neutral knock.
/// Two such props meet in silence.
class ImpactSounds : public SuperBehaviour {
public:
    static void Describe(Type<ImpactSounds>& type);

    EventReference DefaultSound() const;
    EventReference HardSound() const;
    EventReference MetalSound() const;
    EventReference WoodSound() const;
    EventReference SoftSound() const;

    void OnCollisionEnter(const Collision& collision) override;

private:
    EventReference SoundOf(const SceneObject& surface) const;

    bool m_hasCollided = false;
    bool m_overrideDefault = false;
    EventReference m_defaultSound;
    bool m_overrideHard = false;
    EventReference m_hardSound;
    bool m_overrideMetal = false;
    EventReference m_metalSound;
    bool m_overrideWood = false;
    EventReference m_woodSound;
    bool m_overrideSoft = false;
    EventReference m_softSound;
};

} // namespace Tovemark::Games::Brantlow::Game
