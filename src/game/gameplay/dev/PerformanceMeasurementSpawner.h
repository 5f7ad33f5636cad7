#pragma once

#include "engine/input/InputAction.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Fills a sphere with copies of one of several templates, to compare what they cost to draw. The keys 1 to 9, or the
/// west and east buttons, pick the template, and 0 clears the scene.
class PerformanceMeasurementSpawner : public SuperBehaviour {
public:
    static void Describe(Type<PerformanceMeasurementSpawner>& type);

    static int VersionToTest() { return s_versionToTest; }
    void ChangeTo(int version);
    void DestroyAllInstances();
    Routine Spawn();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { StartRoutine(Spawn()); }
    void OnFrame() override;

    void Listen(std::optional<InputAction>& action, const char* name, const char* path, int step);
    void Step(int step);

    static inline int s_versionToTest = 0;

    std::vector<Ref<SceneObject>> m_instances;
    std::optional<InputAction> m_nLeft;
    std::optional<InputAction> m_nRight;
    std::vector<Ref<SceneObject>> m_TestObject;
    int m_InstancesToSpawn = 1000;
    float m_SpawnRadius = 10;
};

} // namespace Tovemark::Games::Brantlow::Game
