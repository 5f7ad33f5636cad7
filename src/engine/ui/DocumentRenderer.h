#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/ui/paint/PanelView.h"

namespace Tovemark::Engine {

/// Shows the ScreenDocument beside it, which must have a world size, as a picture in the scene.
class DocumentRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void DrawPanel();

    PanelView m_view;
    RenderTarget m_target{{PixelFormat::Rgba8}};
};

} // namespace Tovemark::Engine
