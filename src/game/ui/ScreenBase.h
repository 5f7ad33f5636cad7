#pragma once

#include "engine/ui/ScreenDocument.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

/// What menus and dialogs share: they fade the root of the ScreenDocument beside them in and out, and take no input
/// for a moment after opening. A screen starts closed. An override of a hook calls the base's.
class ScreenBase : public SuperBehaviour {
public:
    bool IsOpen() const { return m_isOpen; }
    virtual bool IsInteractable() const { return m_isOpen && !m_lockInteraction; }
    Ref<ScreenDocument> Document() const { return m_document; }
    Ref<Element> Root() const { return m_root; }

protected:
    /// The press that opened a screen must not also act on it. A button's handlers run just inside this time.
    static constexpr float LOCK_SECONDS = 0.1f;

    void OnDeactivate() override { m_whileActive.Clear(); }

    /// Hides the root and takes from it the class with which the markup may have hidden it.
    void TakeDocument(std::string_view hiddenClass);
    /// These are false when there was nothing to do. FadeIn sets the lock and leaves clearing it to the caller.
    bool FadeIn();
    bool FadeOut();
    virtual Routine DisableAfterCloseAnimation();

    bool m_isOpen = false;
    /// A subclass also sets it after a final choice; then it holds until the next opening.
    bool m_lockInteraction = false;
    Ref<ScreenDocument> m_document;
    Ref<Element> m_root;
    /// Filled in OnActivate; emptied on deactivation.
    Subscriptions m_whileActive;
};

} // namespace Tovemark::Games::Brantlow::UI
