/*
 * Spawns many copies of a chosen template around this object, so that templates can be compared
 * under load. Keys and buttons lead to ChangeTo, which stores the version, destroys the current
 * copies and starts Spawn. The version is static, so it is shared by all instances of the class
 * and outlasts them.
 */
#include "game/gameplay/dev/PerformanceMeasurementSpawner.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiation.h"

namespace Tovemark::Games::Brantlow::Game {

void PerformanceMeasurementSpawner::Describe(Type<PerformanceMeasurementSpawner>& type) {
    type.Field("m_TestObject", &PerformanceMeasurementSpawner::m_TestObject)
        .Field("m_InstancesToSpawn", &PerformanceMeasurementSpawner::m_InstancesToSpawn)
        .Field("m_SpawnRadius", &PerformanceMeasurementSpawner::m_SpawnRadius);
}

void PerformanceMeasurementSpawner::ChangeTo(int version) {
    Log::Info("Changing to version: {0}", version);
    s_versionToTest = version;
    DestroyAllInstances();
    StartRoutine(Spawn());
}

void PerformanceMeasurementSpawner::DestroyAllInstances() {
    // The list is emptied before the first object is destroyed, so it never holds copies that are
    // on their way out.
    for (const Ref<SceneObject>& instance : std::exchange(m_instances, {})) {
        Destroy(instance);
    }
}

Routine PerformanceMeasurementSpawner::Spawn() {
    constexpr int PER_FRAME = 60;
    // The version is checked on every pass because it can change while the routine waits for a
    // frame. A version without a template spawns nothing.
    for (int i = 0; i < m_InstancesToSpawn && s_versionToTest >= 0 && s_versionToTest < std::ssize(m_TestObject); ++i) {
        const SceneObject& original = *m_TestObject[s_versionToTest];
        // Scaling a point in the unit sphere by a second random factor crowds the copies towards
        // the centre; none lies further out than the radius.
        const Vec3 offset = Random().InsideUnitSphere() * Random().Range(0.f, m_SpawnRadius);
        m_instances.push_back(Instantiate(original, sceneObject(), Pose{transform()->Position() + offset}));
        m_instances.back()->SetName(Format("{0}_{1}", original.Name(), i));
        // Spreads the cost over frames. The first copy comes alone, since 0 divides evenly; then
        // 60 follow per frame. For 1000 copies that is 1, sixteen times 60, and a last 39.
        if (i % PER_FRAME == 0) {
            co_await Yield::NextFrame;
        }
    }
}

void PerformanceMeasurementSpawner::OnActivate() {
    Listen(m_nLeft, "Left", "<NPad>/buttonWest", -1);
    Listen(m_nRight, "Right", "<NPad>/buttonEast", 1);
}

void PerformanceMeasurementSpawner::OnDeactivate() {
    m_nLeft->Disable();
    m_nRight->Disable();
}

void PerformanceMeasurementSpawner::OnFrame() {
    const InputDevice& keyboard = Input::Keyboard();
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string key = std::to_string(digit);
        if (keyboard.WasPressedThisFrame(key) || keyboard.WasPressedThisFrame("numpad" + key)) {
            // Keys count from 1 and templates from 0, so key 3 picks template 2.
            digit == 0 ? DestroyAllInstances() : ChangeTo(digit - 1);
        }
    }
    if (const Ref<InputDevice> pad = Input::CurrentGamepad()) {
        if (pad->WasPressedThisFrame("buttonWest")) {
            Step(-1);
        }
        if (pad->WasPressedThisFrame("buttonEast")) {
            Step(1);
        }
    }
}

void PerformanceMeasurementSpawner::Listen(std::optional<InputAction>& action, const char* name, const char* path,
                                           int step) {
    // Emplacing replaces the action of an earlier activation together with its handler, so
    // handlers don't pile up.
    action.emplace(name).AddBinding(path);
    action->Performed += [this, step](const CallbackContext&) { Step(step); };
    action->Enable();
}

void PerformanceMeasurementSpawner::Step(int step) {
    // Clamped to the list: with three templates, a step up from 2 stays at 2, and a step down from
    // version 8, set by key 9, lands on 2. The size is cast first because an unsigned 0 minus 1
    // would wrap. An empty list gives 0, which Spawn then turns down.
    ChangeTo(std::max(std::min(s_versionToTest + step, static_cast<int>(m_TestObject.size()) - 1), 0));
}

} // namespace Tovemark::Games::Brantlow::Game
