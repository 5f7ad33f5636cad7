#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::Game {

/// Shows the shoes on the rider's feet. After every second shot it puts on new ones, the right first, and since only a
/// worn shoe can be thrown this sets the rhythm of the game.
class FeetController : public SuperBehaviour {
public:
    static void Describe(Type<FeetController>& type);

    int ShoesWorn() const { return int{m_shoeLeft} + int{m_shoeRight}; }

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void OnShoeReloaded(const Sender&, int count);
    void OnShoeShot(const Sender&, ShoeType);
    Routine ReloadShoes(int count, float delay);
    void DeductShoe();
    void UpdateShoes();
    /// Gives the new model, if the foot gets one.
    Ref<SceneObject> UpdateFoot(const Transform& foot, ShoeType type, Vec3 scale) const;
    void HideShoes() { SetHidden(true); }
    void ShowShoes() { SetHidden(false); }
    void SetHidden(bool hidden);

    Ref<SceneObject> m_instanceL;
    Ref<SceneObject> m_instanceR;
    bool m_shoeLeft = false;
    bool m_shoeRight = false;
    bool m_hidden = false;
    Ref<Transform> m_leftFoot;
    Ref<Transform> m_rightFoot;
    RoutineHandle m_reload;
};

} // namespace Tovemark::Games::Brantlow::Game
