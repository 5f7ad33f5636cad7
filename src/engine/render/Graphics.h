#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace Tovemark::Engine {

/// Draws the frame. Main thread. A headless run draws, and raises these events, only for Capture.
class Graphics {
public:
    /// Before the scene: for drawing into render targets that the scene then shows.
    static inline Event<> OnDrawTextures;
    /// After the scene, with the window bound and its stencil at 0.
    static inline Event<> OnDrawOverlay;

    /// 0 to 2.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Draws the latest frame into the window's back buffer. Throws NoGraphicsError.
    static void Draw();
    /// Draws it and reads it back.
    static std::unique_ptr<Texture> Capture();
};

void InstallRendering();
/// Before the window closes.
void StopRendering();

} // namespace Tovemark::Engine
