#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

// Private to this folder. The library does not care about handedness, so values cross unchanged.
namespace Tovemark::Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace Tovemark::Engine
