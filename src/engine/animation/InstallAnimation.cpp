#include "engine/animation/InstallAnimation.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Frame.h"

namespace Tovemark::Engine {

void InstallAnimation() {
    Frame::On(Phase::Tweens) += &Tween::UpdateAll;
}

} // namespace Tovemark::Engine
