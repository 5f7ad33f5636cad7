/*
 * Gives controls their template, set-up and visibility. The constructor loads sheet and markup, so
 * template parts exist before the element is on a panel. OnInit waits for the first attachment,
 * while OnAttach and OnDetach run each time the element comes or goes. Visibility is one flag that
 * UpdateVisibility turns into style, and IsDisabled combines it with the resolved style to help
 * decide on focus.
 */
#include "game/ui/ElementBase.h"

#include "engine/animation/Tween.h"
#include "game/content/UIStore.h"
#include "game/model/StringExtensions.h"
#include "game/model/StringPool.h"
#include "game/ui/ElementExtensions.h"

namespace Tovemark::Games::Brantlow::UI {

AttachableElement::AttachableElement() {
    RegisterCallback<AttachToPanelEvent>(Bind(this, &AttachableElement::AttackToPanelEventHandler));
    RegisterCallback<DetachFromPanelEvent>(Bind(this, &AttachableElement::DetachFromPanelEventHandler));
}

void AttachableElement::AttackToPanelEventHandler() {
    if (!m_isInitialized) {
        // Run here and not in the constructor, where a virtual call would not reach the derived
        // class's override.
        OnInit();
        m_isInitialized = true;
    }
    OnAttach();
}

void AttachableElement::DetachFromPanelEventHandler() {
    // Emptied before the hook, so OnAttach can fill it afresh each time without doubling handlers.
    m_whileAttached.Clear();
    OnDetach();
}

void ElementBase::Describe(Type<ElementBase>& type) {
    type.Base<Element>()
        .Property("is-visible", &ElementBase::IsVisible, &ElementBase::SetIsVisible)
        .Property("ignore-pointer-events", &ElementBase::IgnorePointerEvents, &ElementBase::SetIgnorePointerEvents);
}

ElementBase::ElementBase(std::string classRoot, bool visibleOnStart, bool codeOnly, std::string_view elementName)
    : m_classRoot(classRoot.empty() ? std::string(PascalToKebabCase(ReplaceAll(elementName, "Element", "")))
                                    : std::move(classRoot)),
      m_isVisible(visibleOnStart) {
    // With codeOnly or without a store nothing is loaded, yet the class and the display state
    // below are still set.
    if (const Ref<UIStore> store = codeOnly ? nullptr : UIStore::Instance()) {
        AddStyleSheet(store->LoadStyleSync(StringPool::Format("ui/elements/{0}.css", elementName)));
        if (const Ref<Markup> markup =
                store->LoadXMLAssetSync(StringPool::Format("ui/elements/{0}.xml", elementName))) {
            markup->CloneInto(*this);
        }
    }
    AddClass(m_classRoot);
    SetDisplayed(visibleOnStart);
}

void ElementBase::SetIsVisible(bool visible) {
    m_isVisible = visible;
    UpdateVisibility();
}

void ElementBase::ChangeVisibility(bool visible, Callback callback) {
    if (visible == m_isVisible) {
        callback();
        return;
    }
    // The flag changes at once, so a second Hide during a 0.3 second transition finds nothing to
    // do, and its callback runs without waiting.
    SetIsVisible(visible);
    if (callback) {
        Tween::DelayedCall(GetTransitionDuration(*this), std::move(callback)).SetTarget(this);
    }
}

void ElementBase::SetIgnorePointerEvents(bool ignore) {
    m_ignorePointerEvents = ignore;
    if (ignore) {
        // The recursion starts at the children, so the element itself is set here.
        SetPicking(PickingMode::Ignore);
        UpdatePickingModeRecursive(*this, PickingMode::Ignore);
    }
}

void ElementBase::UpdatePickingModeRecursive(Element& element, PickingMode mode) {
    for (const Ref<Element>& child : element.Children()) {
        if (child->Picking() != PickingMode::Ignore) {
            child->SetPicking(mode);
            UpdatePickingModeRecursive(*child, mode);
        }
    }
}

bool ElementBase::IsDisabled() const {
    const ComputedStyle& style = Resolved();
    // Opacity counts only at exactly 0: a control at 0.01 is not disabled by it.
    return !m_isVisible || style.visibility == VisibilityStyle::Hidden || style.opacity == 0 ||
           style.display == DisplayStyle::None;
}

void ElementBase::FocusUnderPointer() {
    RegisterCallback<PointerEnterEvent>(Bind(this, &Element::TakeFocus));
    RegisterCallback<PointerLeaveEvent>(Bind(this, &Element::ReleaseFocus));
}

} // namespace Tovemark::Games::Brantlow::UI
