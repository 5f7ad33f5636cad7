#pragma once

#include "game/foundation/SuperBehaviour.h"
#include "game/ui/PlatformStyleHelper.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

/// A part of the play screen, with the ScreenDocument beside it. An override of a hook calls the base's.
class HudLayer : public SuperBehaviour {
public:
    Ref<ScreenDocument> Document() const { return m_document; }
    Ref<Element> Root() const { return m_root; }

protected:
    /// Leaves no root when there is no document.
    void OnCreate() override {
        m_document = GetComponent<ScreenDocument>();
        PlatformStyleHelper::ApplyToDocument(m_document);
        m_root = m_document ? m_document->Root() : Ref<Element>();
    }
    void OnDeactivate() override { m_whileActive.Clear(); }

    Ref<ScreenDocument> m_document;
    Ref<Element> m_root;
    /// Filled in OnActivate; emptied on deactivation.
    Subscriptions m_whileActive;
};

inline bool IsDisplayed(const Element& element) {
    return element.InlineStyle(Style::Display).value_or(element.Resolved().display) != DisplayStyle::None;
}

/// Gives an element the class "BLOCK--dark" over a dark ground and "BLOCK--light" over any other.
inline void MatchGround(Element& element, const std::string& block, Color ground) {
    const bool dark = 0.299f * ground.r + 0.587f * ground.g + 0.114f * ground.b < 0.5f;
    element.EnableClass(block + "--dark", dark);
    element.EnableClass(block + "--light", !dark);
}

inline void SetLook(Element& element, Vec2 scale, float opacity) {
    element.SetStyle(Style::Scale, scale);
    element.SetStyle(Style::Opacity, opacity);
}

} // namespace Tovemark::Games::Brantlow::UI
