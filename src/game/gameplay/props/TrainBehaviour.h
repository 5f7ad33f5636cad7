#pragma once

#include "engine/core/Time.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Runs along the world's z, across the line of fire, and comes round again from far away.
class TrainBehaviour : public SuperBehaviour {
public:
    static void Describe(Type<TrainBehaviour>& type) { type.Field("m_speed", &TrainBehaviour::m_speed); }

    void ResetTrainPosition() { transform()->SetPosition({Vec2(transform()->Position()), TRACK_START}); }

private:
    static constexpr float TRACK_START = -230;
    static constexpr float TRACK_END = 50;

    void OnFrame() override {
        if (transform()->Position().z > TRACK_END) {
            ResetTrainPosition();
        } else {
            transform()->SetPosition(transform()->Position() + Axis::FORWARD * m_speed * Time::Delta());
        }
    }

    float m_speed = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
