#pragma once

#include "engine/render/passes/SolidPass.h"

namespace Tovemark::Engine {

/// Finds where regions meet, then paints sky, solids and ink lines into the window.
class InkPass {
public:
    InkPass();

    /// `smooth` spends more time on each pixel to take the stair steps out of the lines.
    void Draw(const Camera& camera, const SolidPass& solids, bool smooth);

private:
    Filter m_edges;
    Shader m_plainShader;
    Shader m_smoothShader;
    /// A grid over the window. Nudging its points bends the whole picture a little, so lines and colours stay together.
    Geometry m_sheet{{Attribute::Float2}};
    std::size_t m_sheetIndexCount = 0;
};

} // namespace Tovemark::Engine
