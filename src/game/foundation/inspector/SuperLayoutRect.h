#pragma once

#include "engine/scene/LayoutRect.h"
#include "game/Prelude.h"

namespace Veln::Super {

NAMED_ENUM(AnchorPreset, int, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
           BottomCenter, BottomRight, TopStretch, MiddleStretch, BottomStretch, StretchLeft, StretchCenter,
           StretchRight, StretchAll);

/// Both throw std::out_of_range for what is no preset.
inline namespace AnchorPresetExtensions {
AnchorPreset GetAnchor(const LayoutRect& rectangle);
void SetAnchor(LayoutRect& rectangle, AnchorPreset preset);
} // namespace AnchorPresetExtensions

/// Reads and writes a layout rectangle's edges in the terms of its anchor preset. Writing one that the preset does not
/// have logs a warning and changes nothing.
class SuperLayoutRect {
public:
    SuperLayoutRect(LayoutRect& rectangle) : m_layoutRect(&rectangle) {}
    operator LayoutRect&() const { return *m_layoutRect; }

    AnchorPreset Anchor() const { return GetAnchor(*m_layoutRect); }
    void SetAnchor(AnchorPreset preset) { Super::SetAnchor(*m_layoutRect, preset); }
    Ref<LayoutRect> ParentRect() const { return m_layoutRect->Parent(); }
    Vec2 Pivot() const { return m_layoutRect->pivot; }
    void SetPivot(Vec2 pivot) { m_layoutRect->pivot = pivot; }

    // Distances from the parent's edges.
    float Left() const { return LowEdge(X); }
    float Right() const { return HighEdge(X); }
    float Bottom() const { return LowEdge(Y); }
    float Top() const { return HighEdge(Y); }
    void SetLeft(float value);
    void SetRight(float value);
    void SetBottom(float value);
    void SetTop(float value);

    float PosX() const { return Position(X); }
    float PosY() const { return Position(Y); }
    float PosZ() const { return m_layoutRect->transform()->Position().z; }
    void SetPosX(float value) { SetPosition(X, value); }
    void SetPosY(float value) { SetPosition(Y, value); }
    void SetPosZ(float value);

    float Width() const { return Extent(X); }
    float Height() const { return Extent(Y); }
    void SetWidth(float value) { SetExtent(X, value, "Width"); }
    void SetHeight(float value) { SetExtent(Y, value, "Height"); }

    std::string ToString() const;

private:
    enum Dimension { X, Y };

    bool Stretches(Dimension dimension) const;
    float LowEdge(Dimension dimension) const;
    float HighEdge(Dimension dimension) const;
    float Position(Dimension dimension) const;
    void SetPosition(Dimension dimension, float value);
    float Extent(Dimension dimension) const;
    void SetExtent(Dimension dimension, float value, std::string_view side);
    /// Warns when it is not.
    bool IsSupported(bool supported, std::string_view side) const;

    Ref<LayoutRect> m_layoutRect;
};

inline namespace LayoutRectExtensions {
inline SuperLayoutRect AsSuperLayoutRect(LayoutRect& rectangle) {
    return rectangle;
}
} // namespace LayoutRectExtensions

} // namespace Veln::Super
