/*
 * A document's root element is filled from its markup and put on a panel, either the screen's
 * shared one or one made for a document in the world. Preparing builds the tree and attaches it if
 * enabled; activation and deactivation then attach and detach the same root. Before each styling
 * the root adapts its class, size and scale to the panel.
 */
#include "engine/ui/ScreenDocument.h"

namespace Tovemark::Engine {
namespace {

std::vector<ScreenDocument*> s_inWorld;

} // namespace

void DocumentRoot::ApplyDefaultStyle(ComputedStyle& style) const {
    style.position = PositionStyle::Absolute;
    style.left = style.top = 0;
    style.width = style.height = Length::Percent(100);
}

void DocumentRoot::FitInto(Vec2 panelSize) {
    // SetFitSize zeroes the remembered size, which makes the next call do the work again.
    if (panelSize == m_fittedTo) {
        return;
    }
    m_fittedTo = panelSize;
    EnableClass("portrait", panelSize.y > panelSize.x);
    // With a fit size of 800 x 600 on a 400 x 600 panel, shrink is min(1, 0.5, 1) = 0.5. The root
    // is laid out at 800 x 1200 and scaled by 0.5 to cover the panel exactly.
    const float shrink = m_fitSize.x > 0 && m_fitSize.y > 0
                             ? std::min({1.f, panelSize.x / m_fitSize.x, panelSize.y / m_fitSize.y})
                             : 1.f;
    if (shrink < 1) {
        SetStyle(Style::Width, panelSize.x / shrink);
        SetStyle(Style::Height, panelSize.y / shrink);
        SetStyle(Style::Scale, Vec2(shrink));
        // Scaling about the top left keeps the larger box's corner on the panel's corner.
        SetStyle(Style::TransformOrigin, Length2(Vec2(0)));
    } else {
        ClearStyle(Style::Width);
        ClearStyle(Style::Height);
        ClearStyle(Style::Scale);
        ClearStyle(Style::TransformOrigin);
    }
}

void ScreenDocument::Describe(Type<ScreenDocument>& type) {
    type.Field("source", &ScreenDocument::m_source)
        .Field("sortOrder", &ScreenDocument::m_sortOrder)
        .Field("fitSize", &ScreenDocument::m_fitSize)
        .Field("worldSize", &ScreenDocument::m_worldSize)
        .Field("pixelsPerMetre", &ScreenDocument::m_pixelsPerMetre);
}

ScreenDocument::~ScreenDocument() {
    // The list of world documents holds plain pointers, so this one must be out of it before it
    // dies.
    Detach();
}

const std::vector<ScreenDocument*>& ScreenDocument::InWorld() {
    return s_inWorld;
}

void ScreenDocument::SetSource(Markup* source) {
    m_source = source;
    m_root->Clear();
    m_root->ClearStyleSheets();
    if (source) {
        source->CloneInto(*m_root);
    }
}

void ScreenDocument::OnPrepare() {
    SetSource(m_source);
    if (Enabled()) {
        Attach();
    }
}

void ScreenDocument::Attach() {
    // OnPrepare may have attached the root already, and OnActivate then has nothing to do.
    if (m_root->Parent()) {
        return;
    }
    if (IsInWorld()) {
        m_worldPanel = std::make_unique<UiPanel>(m_worldSize * m_pixelsPerMetre);
        s_inWorld.push_back(this);
    }
    Element& top = (IsInWorld() ? *m_worldPanel : UiPanel::Screen()).Root();
    m_root->sortOrder = m_sortOrder;
    // A world panel gets its size from the document itself, so there is no smaller window to fit.
    m_root->SetFitSize(IsInWorld() ? Vec2(0) : m_fitSize);
    // The number of children that stay behind is the index to insert at. Among orders 0, 5, 5 and
    // 9, a new 5 goes to index 3, after its equals. Elements that are not documents count as
    // behind.
    const auto behind = std::ranges::count_if(top.Children(), [&](const Ref<Element>& other) {
        const Ref<DocumentRoot> document = other.As<DocumentRoot>();
        return !document || document->sortOrder <= m_sortOrder;
    });
    top.Insert(static_cast<std::size_t>(behind), m_root.get());
}

void ScreenDocument::Detach() {
    // The root leaves before its world panel is destroyed, so the elements detach from a panel
    // that still exists.
    m_root->RemoveFromParent();
    m_worldPanel.reset();
    std::erase(s_inWorld, this);
}

} // namespace Tovemark::Engine
