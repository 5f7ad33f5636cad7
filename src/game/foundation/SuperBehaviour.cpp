/*
 * Finds the layout rectangle by way of sceneObject(), so a component marked as destroyed yields
 * null without a lookup.
 */
#include "game/foundation/SuperBehaviour.h"

#include "game/foundation/inspector/SuperLayoutRect.h"

namespace Veln::Super {

std::unique_ptr<SuperLayoutRect> SuperBehaviour::layoutRect() const {
    const Ref<LayoutRect> rectangle = sceneObject() ? GetComponent<LayoutRect>() : nullptr;
    return rectangle ? std::make_unique<SuperLayoutRect>(*rectangle) : nullptr;
}

} // namespace Veln::Super
