/*
 * Keeps the tree of elements, records what a change has made stale, converts coordinates and sends
 * events. Changes to names, classes, sheets and inline styles only set flags here, with a mark on
 * every ancestor, and layout changes drop cached layout state up to the root; Layout then asks the
 * panel to refresh before it reads a box. Insert and RemoveFromParent keep the parent, the child
 * list and the panel in step, and send attach and detach events on the way. Callbacks may change
 * the tree meanwhile, so the loops that run them walk copies and check the state again.
 */
#include "engine/ui/Element.h"

#include "engine/core/Log.h"
#include "engine/scene/Destruction.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/layout/BoxLayout.h"
#include "engine/ui/paint/Painter.h"

#include <typeindex>
#include <unordered_map>

namespace Tovemark::Engine {

void Element::Describe(Type<Element>& type) {
    type.Property("name", &Element::Name, &Element::SetName)
        .Field("picking-mode", &Element::m_picking)
        .Field("focusable", &Element::m_isFocusable);
}

// Here, where the paint record is a complete type.
Element::Element() = default;

// A child can outlive its parent when someone else retains it, and its plain parent pointer would
// then dangle.
Element::~Element() {
    for (const std::shared_ptr<Element>& child : m_children) {
        child->m_parent = nullptr;
    }
}

void Element::KeepForFrame(std::shared_ptr<Element> element) {
    FreeAtFrameEnd(std::move(element));
}

void Element::SetName(std::string name) {
    m_name = std::move(name);
    InvalidateMatching();
}

const std::string& Element::TypeName() const {
    // The first call must come after construction: inside a base constructor typeid gives the base
    // class, and that name would stay cached.
    if (m_typeName.empty()) {
        // Working a name out of the compiler's costs microseconds, and a page makes hundreds of elements of a few types.
        thread_local std::unordered_map<std::type_index, std::string> known;
        const auto [entry, isNew] = known.try_emplace(typeid(*this));
        if (isNew) {
            entry->second = ShortTypeName(typeid(*this));
        }
        m_typeName = entry->second;
    }
    return m_typeName;
}

std::vector<Ref<Element>> Element::Children() const {
    std::vector<Ref<Element>> children;
    std::ranges::transform(m_children, std::back_inserter(children), [](const auto& child) { return child.get(); });
    return children;
}

bool Element::IsWithin(const Element& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Element::Insert(std::size_t index, Element* child) {
    // A child that is this element or one above it would close a loop, and the walks up through
    // the parents would never end. The check comes before any change, so a refused call leaves
    // both trees as they were.
    if (!child || IsWithin(*child)) {
        throw std::invalid_argument(LogName() + " cannot take a null child, itself or an ancestor.");
    }
    // The removal comes first, so the index counts the children that are left. With A, B, C,
    // inserting A at 2 leaves B, C and then puts A at the end.
    child->RemoveFromParent();
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_children.size())),
                      child->shared_from_this());
    child->m_parent = this;
    // Needs the new parent in place, since the marks for pending style work are set from there
    // upwards.
    child->InvalidateMatching();
    InvalidateLayout();
    if (m_panel) {
        child->Attach(*m_panel);
    }
}

void Element::RemoveFromParent() {
    // Runs while the parent is still linked, so that the detach event can pass through the
    // ancestors. A handler may itself remove this element, hence the test of the parent
    // afterwards.
    Detach();
    if (m_parent) {
        // The parent's list may hold the last owning pointer. Without this one the element could
        // be freed here, while callers and an event under way still point to it.
        KeepForFrame(shared_from_this());
        m_parent->InvalidateLayout();
        std::erase(std::exchange(m_parent, nullptr)->m_children, shared_from_this());
    }
}

void Element::Clear() {
    for (const Ref<Element>& child : ContentContainer().Children()) {
        child->RemoveFromParent();
    }
}

void Element::BringToFront() {
    MoveAmongSiblings(true);
}

void Element::SendToBack() {
    MoveAmongSiblings(false);
}

void Element::MoveAmongSiblings(bool toFront) {
    if (m_parent) {
        // Those for which the test is true come first, the others keeping their order. Of A, B, C,
        // bringing A to the front gives B, C, A, and sending C to the back gives C, A, B.
        std::ranges::stable_partition(m_parent->m_children,
                                      [&](const auto& sibling) { return (sibling.get() == this) != toFront; });
        m_parent->InvalidateLayout();
    }
}

// Children come first, so that a control finds its parts ready when it hears of its own attachment.
void Element::Attach(UiPanel& panel) {
    if (m_panel) {
        return;
    }
    m_panel = &panel;
    m_styleState.isResolved = false;
    m_styleState.transitions.Clear();
    for (const Ref<Element>& child : Children()) {
        // An attach handler of an earlier child may have detached this element or moved a sibling
        // elsewhere, so both are checked anew for each child.
        if (m_panel && child->m_parent == this) {
            child->Attach(panel);
        }
    }
    if (m_panel) {
        SendEvent(AttachToPanelEvent());
    }
}

void Element::Detach() {
    // A detach handler that removes this element again comes back here; the flag ends that inner
    // call, so the event is not sent twice.
    if (!m_panel || std::exchange(m_isDetaching, true)) {
        return;
    }
    // Has to precede the clearing of the panel, through which the focus is looked up and given
    // back.
    ReleaseFocus();
    SendEvent(DetachFromPanelEvent());
    m_panel = nullptr;
    m_isDetaching = false;
    for (const Ref<Element>& child : Children()) {
        if (child->m_parent == this) {
            child->Detach();
        }
    }
}

// Tests each child before its descendants, and never this element itself. Without a list, the
// first match ends the search at every level. With one, nothing is returned, so the recursion
// covers the whole subtree.
Element* Element::Search(const Query& query, std::vector<Element*>* all) const {
    for (const std::shared_ptr<Element>& child : m_children) {
        if ((query.name.empty() || child->m_name == query.name) &&
            (query.className.empty() || child->HasClass(query.className)) && query.type.accepts(*child)) {
            if (!all) {
                return child.get();
            }
            all->push_back(child.get());
        }
        if (Element* found = child->Search(query, all)) {
            return found;
        }
    }
    return nullptr;
}

void Element::EnableClass(std::string_view name, bool enabled) {
    // Also keeps a class from being listed twice, and lets AddNew pass an empty class name.
    if (name.empty() || HasClass(name) == enabled) {
        return;
    }
    if (enabled) {
        m_classes.emplace_back(name);
    } else {
        std::erase(m_classes, std::string(name));
    }
    InvalidateMatching();
}

void Element::RemoveClassesStartingWith(std::string_view prefix) {
    if (std::erase_if(m_classes, [&](const std::string& name) { return name.starts_with(prefix); }) > 0) {
        InvalidateMatching();
    }
}

void Element::AddStyleSheet(StyleSheet* sheet) {
    if (sheet && std::ranges::find(m_sheets, sheet, &Ref<StyleSheet>::Get) == m_sheets.end()) {
        m_sheets.emplace_back(sheet);
        InvalidateMatching();
    }
}

void Element::ClearStyleSheets() {
    m_sheets.clear();
    InvalidateMatching();
}

void Element::SetStyle(StyleDeclaration declaration) {
    // The list holds one declaration for each property. Setting an equal value again ends here
    // without invalidating anything, so a caller may repeat it every frame at the cost of the
    // search.
    const auto found = std::ranges::find(m_inlineStyle, declaration.id, &StyleDeclaration::id);
    if (found == m_inlineStyle.end()) {
        m_inlineStyle.push_back(std::move(declaration));
    } else if (found->value != declaration.value) {
        *found = std::move(declaration);
    } else {
        return;
    }
    InvalidateStyle();
}

void Element::ClearStyle(StyleId id) {
    if (std::erase_if(m_inlineStyle, [&](const StyleDeclaration& declaration) { return declaration.id == id; }) > 0) {
        InvalidateStyle();
    }
}

void Element::InvalidateStyle() {
    m_styleState.needsResolving = true;
    MarkWorkAbove();
}

void Element::InvalidateTransitions() {
    m_styleState.needsTicking = true;
    MarkWorkAbove();
}

// Goes all the way to the root, so that a walk from the top can tell which branches hold pending
// work. The element's own flags are set by the callers.
void Element::MarkWorkAbove() {
    for (Element* above = m_parent; above; above = above->m_parent) {
        above->m_styleState.hasWorkBelow = true;
    }
}

void Element::InvalidateMatching() {
    m_styleState.needsMatching = true;
    InvalidateStyle();
}

void Element::OnHoverOrFocusChanged() {
    if (m_styleState.dependsOnHoverOrFocus) {
        InvalidateMatching();
    }
}

// Only this element has to be painted anew, but every ancestor forgets its layout, as its size may
// follow from what it contains.
void Element::InvalidateLayout() {
    InvalidateLook();
    for (Element* element = this; element; element = element->m_parent) {
        element->m_layoutState.Forget();
    }
}

Rect Element::Layout() const {
    if (m_panel) {
        m_panel->Refresh();
    }
    return m_layoutState.box;
}

// Uses the box as it stands, without a refresh. A 100 by 40 box with a padding of 10 on every side
// gives 10, 10, 80, 20.
Rect Element::ContentBox() const {
    const Sides padding = Sides::Padding(Resolved(), m_parent ? m_parent->m_layoutState.box.width : 0);
    const Vec2 size = m_layoutState.box.Size() - padding.Total();
    return {padding.start.x, padding.start.y, size.x, size.y};
}

glm::mat3 Element::LocalTransform() const {
    const ComputedStyle& style = Resolved();
    const Rect& box = m_layoutState.box;
    const Vec2 origin = style.transformOrigin.Resolve(box.Size());
    // Most elements are upright, and spare the trigonometry.
    const float angle = glm::radians(style.rotate);
    const Vec2 turn = style.rotate == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 across = turn * style.scale.x;
    const Vec2 down = Vec2(-turn.y, turn.x) * style.scale.y;
    // Where the local point 0, 0 lands, chosen so that scale and rotation leave the origin in
    // place. For a 100 by 50 box at 10, 20 with its origin at 50, 25 and a scale of 2, the corner
    // is -40, -5; the origin then lands at -40 + 100, -5 + 50, which is 60, 45, the same as
    // without the scale.
    const Vec2 corner = box.Min() + style.translate.Resolve(box.Size()) + origin - across * origin.x - down * origin.y;
    return {Vec3(across, 0), Vec3(down, 0), Vec3(corner, 1)};
}

glm::mat3 Element::PanelTransform() const {
    return m_parent ? m_parent->PanelTransform() * LocalTransform() : LocalTransform();
}

Vec2 Element::LocalToPanel(Vec2 point) const {
    // Called for the refresh alone, as PanelTransform reads the boxes as they are.
    Layout();
    return PanelTransform() * Vec3(point, 1);
}

Vec2 Element::PanelToLocal(Vec2 point) const {
    Layout();
    const glm::mat3 transform = PanelTransform();
    // Refuses a determinant of 0 and also subnormal, infinite and NaN ones, whose inverse would
    // give no usable point.
    return std::isnormal(glm::determinant(transform)) ? Vec2(glm::inverse(transform) * Vec3(point, 1)) : Vec2(INFINITY);
}

Rect Element::PanelBounds() const {
    const Vec2 size = Layout().Size();
    const glm::mat3 transform = PanelTransform();
    const Vec2 centre = transform * Vec3(size / 2.f, 1);
    // Adds up how far each transformed side reaches along both axes. A 100 by 20 box turned by 90
    // degrees has the sides 0, 100 and -20, 0, hence an extent of 20 by 100.
    const Vec2 extent = glm::abs(Vec2(transform[0]) * size.x) + glm::abs(Vec2(transform[1]) * size.y);
    return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

void Element::TakeFocus() {
    if (m_panel && CanTakeFocus()) {
        m_panel->SetFocusedElement(this);
    }
}

void Element::ReleaseFocus() {
    if (HasFocus()) {
        m_panel->SetFocusedElement(nullptr);
    }
}

bool Element::HasFocus() const {
    return m_panel && m_panel->FocusedElement() == this;
}

void Element::AddHandler(std::shared_ptr<Handler> handler) {
    if (std::ranges::none_of(m_handlers, [&](const auto& other) { return other->Equals(*handler); })) {
        m_handlers.push_back(std::move(handler));
    }
}

void Element::RemoveHandler(const Handler& handler) {
    // The assignment is meant: CallHandlers may be going through a copy of the list that still
    // holds this handler, and the flag keeps it from being called there.
    std::erase_if(m_handlers, [&](const auto& other) { return other->isRemoved = other->Equals(handler); });
}

void Element::SendEvent(UiEvent& event) {
    // The way is fixed before any callback runs; nothing on it is freed within the frame.
    std::vector<Element*> way{this};
    while (event.Propagates() && way.back()->m_parent) {
        way.push_back(way.back()->m_parent);
    }
    event.m_target = this;
    // For a button in a row in a root, the first pass calls root, row, button and the second
    // button, row, root. An event that does not propagate goes through both phases on its target
    // alone.
    std::for_each(way.rbegin(), way.rend(), [&](Element* each) { each->CallHandlers(event, EventPhase::TrickleDown); });
    std::for_each(way.begin(), way.end(), [&](Element* each) { each->CallHandlers(event, EventPhase::BubbleUp); });
}

void Element::CallHandlers(UiEvent& event, EventPhase phase) {
    // Checked only on entry, so stopping an event spares the later elements, while the remaining
    // handlers of the current one still run.
    if (event.m_isStopped) {
        return;
    }
    event.m_currentTarget = this;
    // A copy, since a callback may add or remove handlers; one added now is first considered at
    // the next call. Types must match exactly, so a handler for a base event does not hear a
    // derived one.
    for (const std::shared_ptr<Handler>& handler : std::vector(m_handlers)) {
        if (handler->phase == phase && handler->type == typeid(event) && !handler->isRemoved) {
            Guard([&] { handler->Call(event); }, this);
        }
    }
}

} // namespace Tovemark::Engine
