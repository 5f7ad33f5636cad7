#pragma once

#include "engine/render/gpu/Geometry.h"
#include "engine/ui/paint/Painter.h"

namespace Tovemark::Engine {

/// Draws one panel with the graphics device, and keeps its mesh for as long as the panel stands still.
class PanelView {
public:
    /// Over the whole of the bound target.
    void Draw(UiPanel& panel, float pixelsPerUnit);

private:
    UiMesh m_mesh;
    Geometry m_geometry{{Attribute::Float2, Attribute::Float2, Attribute::Float4, Attribute::Float2}};
    /// The panel's work, the scale and the glyph atlas's generation that the mesh was made for.
    std::optional<std::tuple<UiPanel::Work, float, int>> m_paintedFor;
};

} // namespace Tovemark::Engine
