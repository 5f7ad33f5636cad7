#pragma once

#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// A rectangle laid out in that of its parent object, with y up. Its anchors are fractions of the parent's rectangle,
/// and its offsets lead from the anchors to its own corners.
class LayoutRect : public Component {
public:
    static void Describe(Type<LayoutRect>& type) {
        type.Field("anchorMin", &LayoutRect::anchorMin)
            .Field("anchorMax", &LayoutRect::anchorMax)
            .Field("offsetMin", &LayoutRect::offsetMin)
            .Field("offsetMax", &LayoutRect::offsetMax)
            .Field("pivot", &LayoutRect::pivot);
    }

    Ref<LayoutRect> Parent() const {
        const Ref<SceneObject> parent = sceneObject()->Parent();
        return parent ? parent->GetComponent<LayoutRect>() : nullptr;
    }
    Vec2 ParentSize() const { return Parent() ? Parent()->Size() : Vec2(0); }
    Vec2 Size() const { return (anchorMax - anchorMin) * ParentSize() + SizeDelta(); }

    /// How much larger it is than the space between its anchors. Changing it keeps the pivot in place.
    Vec2 SizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(Vec2 size) { Place(AnchoredPosition(), size); }
    /// Where the pivot is, from the anchors.
    Vec2 AnchoredPosition() const { return offsetMin + SizeDelta() * pivot; }
    void SetAnchoredPosition(Vec2 position) { Place(position, SizeDelta()); }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offsetMin{-50};
    Vec2 offsetMax{50};
    Vec2 pivot{0.5f};

private:
    void Place(Vec2 position, Vec2 size) {
        offsetMin = position - size * pivot;
        offsetMax = offsetMin + size;
    }
};

} // namespace Tovemark::Engine
