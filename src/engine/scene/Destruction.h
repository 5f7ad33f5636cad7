#pragma once

#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// Destroys a scene object with all below it, or one component, at the end of this frame or of the frame in which
/// `delay` seconds of game time are over. Until then it works as before. Null and repeated requests are ignored.
void Destroy(Object* target, float delay = 0);

/// Keeps something alive until the end of the frame, for objects that may be dropped inside their own handlers.
void FreeAtFrameEnd(std::shared_ptr<void> object);

class Destruction {
public:
    /// For the frame loop: deactivates everything that is due, then runs its OnDestroyed hooks, then frees it.
    static void Run();

private:
    static void Deactivate(const std::vector<Ref<Object>>& batch);
    static void Finish(Object& target);
    static void Free(Object& target);
};

} // namespace Tovemark::Engine
