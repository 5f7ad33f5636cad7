/*
 * A panel styles and lays out its tree, finds the element at a point and keeps the focus. Refresh
 * fits the documents, styles and then arranges, collecting the elements that moved; Update reports
 * those moves and refreshes again while handlers cause further changes. Picking reads the boxes of
 * the last layout. The screen's panel takes its size from the window divided by a scale, while
 * others have a fixed size.
 */
#include "engine/ui/UiPanel.h"

#include "engine/assets/Assets.h"
#include "engine/os/Window.h"
#include "engine/ui/ScreenDocument.h"
#include "engine/ui/layout/BoxLayout.h"
#include "engine/ui/paint/ClipRegion.h"

#include <ranges>

namespace Tovemark::Engine {
namespace {

/// Geometry callbacks that keep changing the layout get their next turn in the next frame.
constexpr int MOST_LAYOUT_ROUNDS = 4;

const PanelSettings& ScreenSettings() {
    static Ref<PanelSettings> settings;
    if (!settings) {
        settings = Assets::Load<PanelSettings>("ui/ScreenPanel.yaml");
    }
    return *settings;
}

} // namespace

UiPanel& UiPanel::Screen() {
    // Never destroyed: elements must not hear of a detachment while the process exits.
    static auto* panel = new UiPanel;
    return *panel;
}

float UiPanel::ScreenScale() {
    // At least one pixel a side, so that a window without area does not give a scale of 0, by
    // which sizes and points are divided.
    const Vec2 window = glm::max(Window::Size(), 1);
    Vec2 reference = ScreenSettings().referenceSize;
    // A 1080 x 1920 window turns a 1920 x 1080 reference to 1080 x 1920, for a scale of 1 instead
    // of 0.56.
    if ((window.y > window.x) != (reference.y > reference.x)) {
        reference = {reference.y, reference.x};
    }
    const Vec2 scale = window / reference;
    // The smaller ratio lets the whole reference fit: 1920 x 1200 against 1920 x 1080 gives min(1,
    // 1.11) = 1, and the panel shows 1920 x 1200 units.
    return std::min(scale.x, scale.y);
}

Vec2 UiPanel::ScreenToPanel(Vec2 point) {
    const auto& mapping = ScreenSettings().screenToPanelSpace;
    return (mapping ? mapping(point) : point) / ScreenScale();
}

UiPanel::UiPanel(std::optional<Vec2> size) : m_size(size) {
    m_root->SetPicking(PickingMode::Ignore);
    m_root->Attach(*this);
}

UiPanel::~UiPanel() {
    m_root->Detach();
}

Vec2 UiPanel::Size() const {
    return m_size ? *m_size : Vec2(Window::Size()) / ScreenScale();
}

void UiPanel::Refresh() {
    const Vec2 size = Size();
    // Fitting sets classes and styles, so it has to come before the cascade, and the cascade
    // before the layout that reads its results.
    for (std::size_t i = 0; i < m_root->ChildCount(); ++i) {
        if (const Ref<DocumentRoot> document = m_root->Child(i).As<DocumentRoot>()) {
            document->FitInto(size);
        }
    }
    m_work.styled += Cascade::Update(*m_root);

    BoxLayout pass;
    pass.Arrange(*m_root, {0, 0, size.x, size.y}, size.x);
    m_work.laidOut += pass.workCount;
    // Appended, because Refresh may also run outside Update, and those moves still await their
    // events.
    m_moved.insert(m_moved.end(), pass.moved.begin(), pass.moved.end());
}

void UiPanel::Update() {
    Refresh();
    for (int round = 0; round < MOST_LAYOUT_ROUNDS && !m_moved.empty(); ++round) {
        const Work before = m_work;
        // The list is emptied first, so moves found by a Refresh within a handler go into the next
        // round. Handlers can also detach or destroy elements still in the batch, hence the
        // checks.
        for (const Ref<Element>& element : std::exchange(m_moved, {})) {
            if (element && element->GetPanel() == this && !element->m_handlers.empty()) {
                element->SendEvent(GeometryChangedEvent());
            }
        }
        Refresh();
        // Neither the handlers nor the refresh styled or laid out anything, so the layout has
        // settled. If the rounds run out instead, the moves left over are sent by the next Update.
        if (m_work == before) {
            break;
        }
    }
}

Ref<Element> UiPanel::Pick(Vec2 point) {
    return PickIn(*m_root, point);
}

// Works on the last layout, which is what the player is pointing at.
Element* UiPanel::PickIn(Element& element, Vec2 pointInParent) {
    const ComputedStyle& style = element.Resolved();
    if (style.display == DisplayStyle::None) {
        return nullptr;
    }
    const glm::mat3 transform = element.LocalTransform();
    // A scale of 0, for example, makes the determinant 0, and such a transform has no inverse to
    // bring the point into the element's space.
    if (!std::isnormal(glm::determinant(transform))) {
        return nullptr;
    }
    const Vec2 point = glm::inverse(transform) * Vec3(pointInParent, 1);
    const Vec2 size = element.m_layoutState.box.Size();
    const bool isInside = Rect{0, 0, size.x, size.y}.Contains(point);
    // A clipping element rules out its whole subtree here. Without clipping the search goes on, as
    // children may stand out of the box.
    if (style.overflow == OverflowStyle::Hidden && !(isInside && ClipShapeContains(style, size, point))) {
        return nullptr;
    }
    // Later children lie in front, so they are asked first.
    for (const auto& child : std::views::reverse(element.m_children)) {
        if (Element* hit = PickIn(*child, point)) {
            return hit;
        }
    }
    // Checked after the children, so an element that ignores picking or is hidden can still have a
    // child that is hit.
    const bool canBeHit = element.Picking() == PickingMode::Position && style.visibility == VisibilityStyle::Visible;
    return isInside && canBeHit ? &element : nullptr;
}

void UiPanel::SetFocusedElement(Element* element) {
    const Ref<Element> former = std::exchange(m_focused, element);
    if (former == element) {
        return;
    }
    if (former) {
        former->OnHoverOrFocusChanged();
        former->SendEvent(BlurEvent());
    }
    // The blur handlers may have moved the focus on; the element then no longer holds it and must
    // not hear that it does.
    if (element && m_focused == element) {
        element->OnHoverOrFocusChanged();
        element->SendEvent(FocusEvent());
    }
}

} // namespace Tovemark::Engine
