/*
 * Keeps a flag for each foot that says whether a shoe is on it, and builds or destroys the models
 * to match as the shoe manager's signals arrive. A reload clears both flags and runs a routine
 * that puts on the right shoe and then the left; a shot takes off the right one first. Each change
 * of the flags is passed on to LevelState as the new worn count.
 */
#include "game/gameplay/rider/FeetController.h"

#include "engine/scene/Instantiation.h"
#include "game/content/ShoeStore.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {

void FeetController::Describe(Type<FeetController>& type) {
    type.Field("m_leftFoot", &FeetController::m_leftFoot).Field("m_rightFoot", &FeetController::m_rightFoot);
}

void FeetController::OnActivate() {
    ShoeManager::OnShoeReloaded += Bind(this, &FeetController::OnShoeReloaded);
    ShoeManager::OnShoeShot += Bind(this, &FeetController::OnShoeShot);
    ShoeManager::OnShoeZizaShot += Bind(this, &FeetController::HideShoes);
    ShoeManager::OnShoeZizaReset += Bind(this, &FeetController::ShowShoes);
    ShoeManager::OnShoeTypeChanged += Bind(this, &FeetController::UpdateShoes);
}

void FeetController::OnDeactivate() {
    ShoeManager::OnShoeReloaded -= Bind(this, &FeetController::OnShoeReloaded);
    ShoeManager::OnShoeShot -= Bind(this, &FeetController::OnShoeShot);
    ShoeManager::OnShoeZizaShot -= Bind(this, &FeetController::HideShoes);
    ShoeManager::OnShoeZizaReset -= Bind(this, &FeetController::ShowShoes);
    ShoeManager::OnShoeTypeChanged -= Bind(this, &FeetController::UpdateShoes);
}

void FeetController::OnShoeReloaded(const Sender&, int count) {
    Destroy(m_instanceL);
    Destroy(m_instanceR);
    // An earlier reload may still be waiting; left running, it would set flags and rebuild the
    // feet in the midst of this one.
    m_reload.Stop();
    m_reload = StartRoutine(ReloadShoes(count, 0.5f));
}

// With a delay of 0.5 the right shoe comes after 0.25 seconds and the left at 0.75. A count of 1
// gives the right alone, and 0 leaves both feet bare.
Routine FeetController::ReloadShoes(int count, float delay) {
    m_shoeLeft = m_shoeRight = false;
    LevelState::SetShoeCountWorn(0);
    co_await Yield::WaitSeconds(delay / 2);

    if (count > 0) {
        m_shoeRight = true;
        LevelState::SetShoeCountWorn(ShoesWorn());
    }
    UpdateShoes();
    co_await Yield::WaitSeconds(delay);

    if (count > 1) {
        m_shoeLeft = true;
        LevelState::SetShoeCountWorn(ShoesWorn());
    }
    UpdateShoes();
}

void FeetController::OnShoeShot(const Sender&, ShoeType) {
    // Must come before DeductShoe, which clears the flag that picks the model here.
    Destroy(m_shoeRight ? m_instanceR : m_instanceL);
    DeductShoe();
}

void FeetController::DeductShoe() {
    (m_shoeRight ? m_shoeRight : m_shoeLeft) = false;
    LevelState::SetShoeCountWorn(ShoesWorn());
}

void FeetController::UpdateShoes() {
    const Ref<ShoeManager> shoes = ShoeManager::Instance();
    m_instanceL = UpdateFoot(*m_leftFoot, m_shoeLeft ? shoes->ShoeL() : ShoeType::None, {1, 1, 1});
    // The negative z mirrors the model for the right foot.
    m_instanceR = UpdateFoot(*m_rightFoot, m_shoeRight ? shoes->ShoeR() : ShoeType::None, {1, 1, -1});
}

Ref<SceneObject> FeetController::UpdateFoot(const Transform& foot, ShoeType type, Vec3 scale) const {
    // Empties the foot itself, not just the remembered model, so repeated updates don't stack
    // shoes. Whatever else hangs below a foot goes too.
    for (const Ref<SceneObject>& child : foot.sceneObject()->Children()) {
        Destroy(child);
    }
    if (type == ShoeType::None) {
        return {};
    }
    const Ref<SceneObject> model =
        Instantiate(*ShoeStore::Instance()->ShoeFootTemplates().At(type), foot.sceneObject());
    model->transform()->SetLocalPosition(Vec3(0));
    model->transform()->SetLocalRotation(NO_ROTATION);
    model->transform()->SetLocalScale(scale);
    // A model made while the shoes are hidden starts hidden, until SetHidden(false) shows it.
    model->SetActive(!m_hidden);
    return model;
}

void FeetController::SetHidden(bool hidden) {
    m_hidden = hidden;
    for (const Ref<SceneObject>& model : {m_instanceL, m_instanceR}) {
        if (model) {
            model->SetActive(!hidden);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
