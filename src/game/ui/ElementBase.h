#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Element.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

/// An element with a set-up that runs once, and hooks for coming onto a panel and leaving it.
class AttachableElement : public Element {
public:
    AttachableElement();

    virtual bool IsInitialized() const { return m_isInitialized; }

protected:
    /// On the first attachment, before OnAttach.
    virtual void OnInit() {}
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    /// Filled in OnAttach; emptied on each detachment.
    Subscriptions m_whileAttached;

private:
    void AttackToPanelEventHandler();
    void DetachFromPanelEventHandler();

    bool m_isInitialized = false;
};

/// The base of the game's controls: a class root, a template and a sheet of their own, and a visibility flag.
class ElementBase : public AttachableElement {
public:
    static void Describe(Type<ElementBase>& type);

    /// Unless it is `codeOnly` it loads ui/elements/NAME.css and .xml, so its parts exist from here on. An empty class
    /// root is made from the name: "TaskResultElement" gives "task-result".
    ElementBase(std::string classRoot, bool visibleOnStart, bool codeOnly, std::string_view elementName);

    const std::string& ClassRoot() const { return m_classRoot; }
    Ref<Element> Root() { return this; }

    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool visible);
    /// The callback follows the inline transition, in real time; it runs at once when nothing changes.
    virtual void Show(Callback callback = {}) { ChangeVisibility(true, std::move(callback)); }
    virtual void Hide(Callback callback = {}) { ChangeVisibility(false, std::move(callback)); }

    bool IgnorePointerEvents() const { return m_ignorePointerEvents; }
    /// For the element and all below it. It only ever switches picking off: false restores nothing.
    void SetIgnorePointerEvents(bool ignore);

    /// Hidden in any way, by its flag or by its style.
    virtual bool IsDisabled() const;
    bool CanTakeFocus() const override { return Element::CanTakeFocus() && !IsDisabled(); }

protected:
    virtual void UpdateVisibility() { SetDisplayed(m_isVisible); }
    /// Makes the toolkit's focus come and go with the pointer.
    void FocusUnderPointer();

    /// A part of the template. One that is missing is logged and made up, so a broken template fails no screen.
    template <class T = Element> Ref<T> Part(std::string_view name) {
        if (const Ref<T> part = Find<T>(name)) {
            return part;
        }
        Log::Error(this, "The template has no part '{0}'.", name);
        return AddNew<T>(std::string(name));
    }

private:
    static void UpdatePickingModeRecursive(Element& element, PickingMode mode);
    void ChangeVisibility(bool visible, Callback callback);

    std::string m_classRoot;
    bool m_isVisible;
    bool m_ignorePointerEvents = false;
};

} // namespace Tovemark::Games::Brantlow::UI
