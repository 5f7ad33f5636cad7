/*
 * Paints the panel of the document beside it into a texture, then shows that texture as a quad in
 * the scene. DrawPanel runs on each texture-drawing event between activation and deactivation, and
 * fills the target whose output Submit hands to the draw list. Both skip a document whose root is
 * in no panel.
 */
#include "engine/ui/DocumentRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScreenDocument.h"

namespace Tovemark::Engine {

void DocumentRenderer::OnActivate() {
    Renderer::OnActivate();
    Graphics::OnDrawTextures += Bind(this, &DocumentRenderer::DrawPanel);
}

void DocumentRenderer::OnDeactivate() {
    Graphics::OnDrawTextures -= Bind(this, &DocumentRenderer::DrawPanel);
    Renderer::OnDeactivate();
}

void DocumentRenderer::DrawPanel() {
    if (UiPanel* panel = GetComponent<ScreenDocument>()->Root()->GetPanel()) {
        // A panel unit in the world is taken to look about as large as one on the screen.
        const float scale = UiPanel::ScreenScale();
        // Int2 drops fractions, so a 0.4 unit wide panel at scale 1 would get 0 pixels; the target
        // is kept at least 1 by 1.
        m_target.Bind(glm::max(Int2(panel->Size() * scale), 1));
        RenderTarget::Clear({});
        m_view.Draw(*panel, scale);
    }
}

void DocumentRenderer::Submit(DrawList& list) {
    const Ref<ScreenDocument> document = GetComponent<ScreenDocument>();
    if (document->Root()->GetPanel()) {
        const Vec2 size = document->WorldSize();
        list.Add(Quad{.texture = &m_target.Output(),
                      .corners = Quad::CornersOf({0, size.y, size.x, -size.y}, transform()->LocalToWorld())});
    }
}

} // namespace Tovemark::Engine
