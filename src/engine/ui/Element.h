#pragma once

#include "engine/core/Type.h"
#include "engine/ui/Scheduler.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/layout/LayoutState.h"
#include "engine/ui/style/Cascade.h"

#include <typeindex>

namespace Tovemark::Engine {

class Painter;
struct PaintRecord;
class UiPanel;

/// Ignore holds for one element only: its children can still be hit, and their events bubble through it.
NAMED_ENUM(PickingMode, int, Position, Ignore);

/// A box in a UI tree, and the base of every control. Main thread.
///
/// A parent owns its children. An element without a parent lives until the end of the frame in which it was made or
/// removed, and longer only for whoever holds `Retain(element)`. Everything else holds a Ref.
///
/// A class's markup attributes are the fields of its Describe, applied after construction, base first.
class Element : public Object, public std::enable_shared_from_this<Element> {
public:
    static void Describe(Type<Element>& type);

    template <std::derived_from<Element> T = Element, class... Args> static Ref<T> Create(Args&&... args) {
        const auto element = std::make_shared<T>(std::forward<Args>(args)...);
        KeepForFrame(element);
        return element.get();
    }

    Element();
    Element(const Element&) = delete;
    ~Element() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    /// Its class's name, as markup and selectors write it.
    const std::string& TypeName() const;
    std::string LogName() const override { return TypeName() + " '" + m_name + "'"; }

    // The tree. Attach and detach events are sent inside these calls.

    Ref<Element> Parent() const { return m_parent; }
    /// Null while it is detached.
    UiPanel* GetPanel() const { return m_panel; }
    std::size_t ChildCount() const { return m_children.size(); }
    Ref<Element> Child(std::size_t index) const { return m_children.at(index).get(); }
    std::vector<Ref<Element>> Children() const;
    /// Also true of the element itself.
    bool IsWithin(const Element& ancestor) const;
    /// Where Add and markup put children.
    virtual Element& ContentContainer() { return *this; }

    /// Takes the child from its former parent.
    void Add(Element* child) { ContentContainer().Insert(SIZE_MAX, child); }
    /// An index past the end appends.
    void Insert(std::size_t index, Element* child);
    /// Makes a child, with a name and a class unless they are empty.
    template <std::derived_from<Element> T = Element>
    Ref<T> AddNew(std::string name = {}, std::string_view className = {}) {
        const Ref<T> child = Create<T>();
        child->Element::SetName(std::move(name));
        child->AddClass(className);
        Add(child);
        return child;
    }
    void RemoveFromParent();
    void Clear();
    void BringToFront();
    void SendToBack();

    /// The first descendant, depth first, that is a T and has the name; an empty name stands for any.
    template <class T = Element> Ref<T> Find(std::string_view name = {}) const {
        return dynamic_cast<T*>(Search(Query{name, {}, WantedType::Of<T>()}, nullptr));
    }
    template <class T = Element> Ref<T> FindByClass(std::string_view className) const {
        return dynamic_cast<T*>(Search(Query{{}, className, WantedType::Of<T>()}, nullptr));
    }
    template <class T = Element>
    std::vector<Ref<T>> FindAll(std::string_view name = {}, std::string_view className = {}) const {
        std::vector<Element*> found;
        Search(Query{name, className, WantedType::Of<T>()}, &found);
        std::vector<Ref<T>> typed;
        std::ranges::transform(found, std::back_inserter(typed), [](Element* each) { return dynamic_cast<T*>(each); });
        return typed;
    }

    // Style.

    const std::vector<std::string>& Classes() const { return m_classes; }
    bool HasClass(std::string_view name) const { return std::ranges::find(m_classes, name) != m_classes.end(); }
    void AddClass(std::string_view name) { EnableClass(name, true); }
    void RemoveClass(std::string_view name) { EnableClass(name, false); }
    void EnableClass(std::string_view name, bool enabled);
    void RemoveClassesStartingWith(std::string_view prefix);
    /// Null, and a sheet that it has already, are ignored.
    void AddStyleSheet(StyleSheet* sheet);
    void ClearStyleSheets();

    /// Inline values win over every sheet: `SetStyle(Style::Left, Length::Percent(50))`.
    template <class T> void SetStyle(StyleKey<T> key, std::type_identity_t<T> value) {
        SetStyle({key.id, StyleValue(std::in_place_type<T>, std::move(value))});
    }
    void SetStyle(StyleDeclaration declaration);
    /// Gives the property back to the sheets.
    template <class T> void ClearStyle(StyleKey<T> key) { ClearStyle(key.id); }
    void ClearStyle(StyleId id);
    template <class T> std::optional<T> InlineStyle(StyleKey<T> key) const {
        const auto found = std::ranges::find(m_inlineStyle, key.id, &StyleDeclaration::id);
        return found == m_inlineStyle.end() ? std::nullopt : std::optional(std::get<T>(found->value));
    }
    /// Sets the inline display to flex or none.
    void SetDisplayed(bool displayed) { SetStyle(Style::Display, displayed ? DisplayStyle::Flex : DisplayStyle::None); }
    /// The style as the last frame showed it, transitions included.
    const ComputedStyle& Resolved() const { return m_styleState.resolved; }

    // Geometry. Local coordinates start at the element's top left, y down.

    /// Its box in the parent, before any transform. Lays the panel out if need be; NaN before the first layout.
    Rect Layout() const;
    /// The local box inside the padding.
    Rect ContentBox() const;
    /// From local coordinates to the parent's, with scale, rotation and translation.
    glm::mat3 LocalTransform() const;
    Vec2 LocalToPanel(Vec2 point) const;
    /// Under a scale of 0 the result is infinitely far away, and so hits nothing.
    Vec2 PanelToLocal(Vec2 point) const;
    /// The upright box around it in panel coordinates.
    Rect PanelBounds() const;

    PickingMode Picking() const { return m_picking; }
    void SetPicking(PickingMode mode) { m_picking = mode; }
    bool IsHovered() const { return m_hoverCount > 0; }

    // Focus: each panel has one focused element.

    bool IsFocusable() const { return m_isFocusable; }
    void SetFocusable(bool focusable) { m_isFocusable = focusable; }
    /// The only thing that TakeFocus asks, so it works inside a hidden tree.
    virtual bool CanTakeFocus() const { return m_isFocusable; }
    void TakeFocus();
    /// Does nothing unless it has the focus.
    void ReleaseFocus();
    bool HasFocus() const;

    // Events. A callback takes the event or nothing; registering an equal one again has no effect.

    template <class E> void RegisterCallback(Delegate<void(E&)> callback, EventPhase phase = EventPhase::BubbleUp) {
        AddHandler(MakeHandler<E>(std::move(callback), phase));
    }
    template <class E> void RegisterCallback(Callback callback, EventPhase phase = EventPhase::BubbleUp) {
        AddHandler(MakeHandler<E>(std::move(callback), phase));
    }
    template <class E> void UnregisterCallback(Delegate<void(E&)> callback, EventPhase phase = EventPhase::BubbleUp) {
        RemoveHandler(*MakeHandler<E>(std::move(callback), phase));
    }
    template <class E> void UnregisterCallback(Callback callback, EventPhase phase = EventPhase::BubbleUp) {
        RemoveHandler(*MakeHandler<E>(std::move(callback), phase));
    }
    /// With this element as the target. Callbacks run under a guard, and may change the tree.
    void SendEvent(UiEvent& event);
    void SendEvent(UiEvent&& event) { SendEvent(event); }

    /// `Schedule(call).StartingIn(99)`, `Schedule(call).Every(200)`.
    ScheduledItem Schedule(Callback call) { return Scheduler::Add(*this, std::move(call)); }

protected:
    /// A control's own look, which any sheet overrides.
    virtual void ApplyDefaultStyle(ComputedStyle& /*style*/) const {}
    /// The size of what it draws itself, when it has no children. The width is NaN when there is no limit.
    virtual Vec2 MeasureContent(float /*availableWidth*/) const { return {0, 0}; }
    /// Draws in local coordinates, over the background and under the children.
    virtual void PaintContent(Painter& /*painter*/) const {}
    /// To be called when MeasureContent or PaintContent would do something else.
    void InvalidateLayout();

private:
    friend class BoxLayout;
    friend class Cascade;
    friend class Painter;
    friend class PointerRouter;
    friend class Selector;
    friend class UiPanel;

    struct Query {
        std::string_view name;
        std::string_view className;
        WantedType type;
    };

    struct Handler {
        Handler(std::type_index event, EventPhase when) : type(event), phase(when) {}
        virtual ~Handler() = default;
        virtual void Call(UiEvent& event) const = 0;
        virtual bool Equals(const Handler& other) const = 0;

        std::type_index type;
        EventPhase phase;
        bool isRemoved = false;
    };

    template <class E, class D> struct HandlerOf final : Handler {
        HandlerOf(D delegate, EventPhase when) : Handler(typeid(E), when), callback(std::move(delegate)) {}
        void Call(UiEvent& event) const override {
            if constexpr (std::same_as<D, Callback>) {
                callback();
            } else {
                callback(static_cast<E&>(event));
            }
        }
        bool Equals(const Handler& other) const override {
            const auto* same = dynamic_cast<const HandlerOf*>(&other);
            return same && same->phase == phase && same->callback == callback;
        }

        D callback;
    };

    template <class E, class D> static std::shared_ptr<Handler> MakeHandler(D callback, EventPhase phase) {
        return std::make_shared<HandlerOf<E, D>>(std::move(callback), phase);
    }

    static void KeepForFrame(std::shared_ptr<Element> element);
    /// Collects every match when given a list, and otherwise returns the first.
    Element* Search(const Query& query, std::vector<Element*>* all) const;
    void MoveAmongSiblings(bool toFront);
    void Attach(UiPanel& panel);
    void Detach();
    void InvalidateStyle();
    /// What it draws itself must be painted anew, rather than copied from the last painting.
    void InvalidateLook() { ++m_lookVersion; }
    void InvalidateTransitions();
    void MarkWorkAbove();
    void InvalidateMatching();
    void OnHoverOrFocusChanged();
    glm::mat3 PanelTransform() const;
    void AddHandler(std::shared_ptr<Handler> handler);
    void RemoveHandler(const Handler& handler);
    void CallHandlers(UiEvent& event, EventPhase phase);

    std::string m_name;
    mutable std::string m_typeName;
    Element* m_parent = nullptr;
    UiPanel* m_panel = nullptr;
    std::vector<std::shared_ptr<Element>> m_children;
    std::vector<std::string> m_classes;
    std::vector<Ref<StyleSheet>> m_sheets;
    std::vector<StyleDeclaration> m_inlineStyle;
    std::vector<std::shared_ptr<Handler>> m_handlers;
    StyleState m_styleState;
    LayoutState m_layoutState;
    mutable std::unique_ptr<PaintRecord> m_paintRecord;
    int m_lookVersion = 0;
    PickingMode m_picking = PickingMode::Position;
    int m_hoverCount = 0;
    bool m_isFocusable = false;
    bool m_isDetaching = false;
};

/// Keeps an element alive while it has no parent.
template <class T> std::shared_ptr<T> Retain(const Ref<T>& element) {
    return element ? std::static_pointer_cast<T>(element->shared_from_this()) : nullptr;
}

} // namespace Tovemark::Engine
