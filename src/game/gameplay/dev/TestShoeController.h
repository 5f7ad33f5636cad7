#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Makes a shoe chase the mouse, for trying out laces and trails.
class TestShoeController : public SuperBehaviour {
public:
    static void Describe(Type<TestShoeController>& type);

private:
    void OnFrame() override;
    void Face(Vec3 direction);

    Ref<Transform> m_Model;
    float m_speed = 10;
    float m_z = 0;
    bool m_follow = true;
};

} // namespace Tovemark::Games::Brantlow::Game
