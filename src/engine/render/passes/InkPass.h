#pragma once

#include "engine/render/Texture.h"
#include "engine/render/passes/SolidPass.h"

namespace Tovemark::Engine {

enum class InkStyle {
    /// One sample a pixel.
    Plain,
    /// Smoothed along the line, which takes the stair steps out.
    Smooth,
    /// Smoothed, and gathered from a finer picture of the solids than the window.
    Fine,
};

/// Finds where regions meet, then paints sky, solids and ink lines into the window.
class InkPass {
public:
    InkPass();

    void Draw(const Camera& camera, const SolidPass& solids, InkStyle style);

private:
    Filter m_edges;
    Shader m_plainShader;
    Shader m_smoothShader;
    Shader m_fineShader;
    Geometry m_triangle{{Attribute::Float2}};
    /// How far each point of a coarse grid over the window is nudged, for each sketch. Bending the whole picture this
    /// way keeps lines and colours together. Read per pixel, it costs less than a mesh of the grid would.
    Texture m_wobble;
};

} // namespace Tovemark::Engine
