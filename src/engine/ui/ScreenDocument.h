#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiPanel.h"

namespace Tovemark::Engine {

/// The element at the top of a document. It fills its panel and is never hit itself.
class DocumentRoot : public Element {
public:
    DocumentRoot() { SetPicking(PickingMode::Ignore); }

    /// On a panel taller than wide it has the class "portrait", for sheets to rearrange it. On a panel smaller than its
    /// fit size, the document is laid out on that size and shrunk evenly to fit, as a picture is. The panel calls it
    /// before each styling.
    void FitInto(Vec2 panelSize);
    /// None when zero.
    void SetFitSize(Vec2 size) {
        m_fitSize = size;
        m_fittedTo = Vec2(0);
    }

    int sortOrder = 0;

private:
    void ApplyDefaultStyle(ComputedStyle& style) const override;

    Vec2 m_fitSize{0};
    Vec2 m_fittedTo{0};
};

/// Shows a tree of elements while it is active: over the window, or, when it has a world size, on a rectangle in the
/// scene. That rectangle has its top left at the object's origin, and runs along local +x and, downwards, local +y.
///
/// The tree is built and attached before any OnCreate of the objects it is activated with.
class ScreenDocument : public Component {
public:
    static void Describe(Type<ScreenDocument>& type);

    ~ScreenDocument() override;

    /// The same element for the life of the component.
    Ref<Element> Root() const { return m_root.get(); }

    Ref<Markup> Source() const { return m_source; }
    /// Replaces the root's children and sheets.
    void SetSource(Markup* source);

    bool IsInWorld() const { return m_worldSize != Vec2(0); }
    Vec2 WorldSize() const { return m_worldSize; }

    /// The attached documents that lie in the scene.
    static const std::vector<ScreenDocument*>& InWorld();

private:
    void OnPrepare() override;
    void OnActivate() override { Attach(); }
    void OnDeactivate() override { Detach(); }

    void Attach();
    void Detach();

    Ref<Markup> m_source;
    /// Higher is in front; among equals, the later to attach.
    int m_sortOrder = 0;
    /// The least room its layout needs; a smaller window shrinks the whole document.
    Vec2 m_fitSize{0};
    Vec2 m_worldSize{0};
    float m_pixelsPerMetre = 100;
    std::shared_ptr<DocumentRoot> m_root = std::make_shared<DocumentRoot>();
    std::unique_ptr<UiPanel> m_worldPanel;
};

} // namespace Tovemark::Engine
