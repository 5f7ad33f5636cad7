#pragma once

#include "engine/ui/Element.h"
#include "game/foundation/Signal.h"
#include "game/ui/Focusable.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

class SettingsGroup;

/// One page of the settings. The screen owns it, passes its hooks on to it and lends it its routines.
class SettingsTab : public Object {
public:
    SettingsTab(SettingsGroup& parent, Element& root);

    Ref<Element> Root() const { return m_root; }
    SettingsGroup& Parent() const { return m_parent; }
    bool IsOpen() const { return m_isOpen; }
    bool IsInteractable() const;

    /// Focuses the first control even when the tab is open already, in which case it returns false.
    virtual bool Open();
    virtual bool Close(bool instant);
    /// Each frame, open or not.
    virtual void Tick() {}
    virtual void OnActivate();
    void OnDeactivate() { m_whileActive.Clear(); }

protected:
    Ref<Element> m_root;
    /// What Up and Down step through.
    std::vector<Ref<IFocusable>> m_controls;
    Subscriptions m_whileActive;

private:
    void OnNavigate2D(const Sender&, Direction2D direction);
    void StopEvents(NavigationMoveEvent& event) const;
    Routine CloseRoutine();

    SettingsGroup& m_parent;
    std::size_t m_currentSelectedIndex = 0;
    bool m_isOpen = false;
};

} // namespace Tovemark::Games::Brantlow::UI
