#pragma once

#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// How the screen's panel lies on the window.
class PanelSettings : public Asset {
public:
    static void Describe(Type<PanelSettings>& type) {
        type.Base<Asset>().Field("referenceSize", &PanelSettings::referenceSize);
    }

    /// The panel is scaled evenly so that at least this much of it shows, turned for a window of the other orientation:
    /// on an upright phone the short side still gets the short side's units.
    Vec2 referenceSize{1920, 1080};
    /// When set, screen points go through it before they are scaled.
    Delegate<Vec2(Vec2)> screenToPanelSpace;

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this)); }
};

/// A surface that element trees are styled, laid out and picked on, with its one focused element. All screen documents
/// share one; a document in the world has its own. Coordinates start at the top left, y down.
class UiPanel {
public:
    /// Totals since the panel was made, in elements.
    struct Work {
        int styled = 0;
        int laidOut = 0;
        bool operator==(const Work&) const = default;
    };

    /// The panel that covers the window, set up by ui/ScreenPanel.yaml.
    static UiPanel& Screen();
    /// Screen points are pixels from the top left.
    static Vec2 ScreenToPanel(Vec2 point);
    /// Pixels to the panel unit.
    static float ScreenScale();

    /// Without a size it covers the window.
    explicit UiPanel(std::optional<Vec2> size = {});
    UiPanel(const UiPanel&) = delete;
    ~UiPanel();

    Element& Root() const { return *m_root; }
    Vec2 Size() const;

    /// The topmost element at a point, through transforms and clips. What is not displayed or is hidden cannot be hit,
    /// but what has an opacity of 0 can.
    Ref<Element> Pick(Vec2 point);
    Ref<Element> FocusedElement() const { return m_focused; }

    /// Brings styles and layout up to date. It costs nothing when nothing has changed.
    void Refresh();
    /// For the frame loop: refreshes, and sends the geometry events.
    void Update();
    /// It differs from its earlier values whenever the panel may look different.
    const Work& WorkDone() const { return m_work; }

private:
    friend class Element;

    static Element* PickIn(Element& element, Vec2 pointInParent);
    void SetFocusedElement(Element* element);

    std::optional<Vec2> m_size;
    std::shared_ptr<Element> m_root = std::make_shared<Element>();
    Ref<Element> m_focused;
    std::vector<Ref<Element>> m_moved;
    Work m_work;
};

} // namespace Tovemark::Engine
