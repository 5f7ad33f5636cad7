/*
 * Hands the draw list the material's picture with a matrix that places a unit cube at the object's
 * pose and size, unless picture or strength is missing or the box is flat.
 */
#include "engine/render/DecalProjector.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {

void DecalProjector::Submit(DrawList& list) {
    const Material& material = MaterialAt(0);
    const Mat4 box = transform()->LocalToWorld() * ComposeMatrix(Vec3(0), NO_ROTATION, m_size);
    if (material.Picture() && m_fadeFactor > 0 && glm::determinant(box) != 0) {
        const Color tint = Color::From(DrawList::Style(material, GetPropertyBlock()).tint);
        list.Add(Decal{material.Picture(), box, tint.WithAlpha(m_fadeFactor)});
    }
}

} // namespace Tovemark::Engine
