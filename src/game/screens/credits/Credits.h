#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/screens/credits/CreditsOverlay.h"
#include "game/ui/UIPhysicsBridge.h"

namespace Tovemark::Games::Brantlow::UI {

/// Rolls the credits on a document that stands in a level, where the player can throw shoes at the lines.
class Credits : public SuperBehaviour {
public:
    static void Describe(Type<Credits>& type);

    /// While this holds, the touch overlay's pause button skips the roll.
    static bool IsCreditsScrolling() { return s_isCreditsScrolling; }
    static void SetIsCreditsScrolling(bool scrolling) { s_isCreditsScrolling = scrolling; }

    bool IsPartialEnding() const { return m_CreditsOverlay && m_CreditsOverlay->IsPartialEnding(); }
    void SkipToEnd();
    void FinishCredits() { m_CreditsOverlay->OnFinish(); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void ShowPlayerName();
    float TotalScrollHeight() const { return m_scrollView->ContentHeight() - m_scrollView->ViewportHeight(); }
    void OnUICollisionEnter(const CollisionEnterEvent& event);
    static void PlayDestroy(Element& element);

    static inline bool s_isCreditsScrolling = false;

    /// Panel units in a second of game time.
    float m_ScrollSpeed = 30;
    Ref<CreditsOverlay> m_CreditsOverlay;
    Ref<Element> m_root;
    Ref<ScrollView> m_scrollView;
    Subscriptions m_subscriptions;
};

} // namespace Tovemark::Games::Brantlow::UI
