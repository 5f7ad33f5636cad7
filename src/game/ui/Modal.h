#pragma once

#include "game/ui/ScreenBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The base of the dialogs, which hand a result to a callback as they close. It unlocks in game time.
template <class T> class Modal : public ScreenBase {
public:
    using CloseAction = Delegate<void(T)>;

    /// False when it was open already.
    virtual bool Open() {
        if (!FadeIn()) {
            return false;
        }
        StartRoutine(DelayedUnlockInteraction(LOCK_SECONDS));
        return true;
    }

    /// The callback replaces an earlier one even when the dialog is open, and is called at most once.
    virtual bool Open(CloseAction onCloseAction) {
        m_onCloseAction = std::move(onCloseAction);
        return Open();
    }

    virtual bool Close() { return Close(T()); }

    /// False when it was closed already.
    virtual bool Close(T result) {
        if (!FadeOut()) {
            return false;
        }
        std::exchange(m_onCloseAction, nullptr)(std::move(result));
        StartRoutine(DisableAfterCloseAnimation());
        return true;
    }

protected:
    void OnCreate() override { TakeDocument("modal--hidden"); }

    virtual Routine DelayedUnlockInteraction(float delay) {
        co_await Yield::WaitSeconds(delay);
        m_lockInteraction = false;
    }

private:
    CloseAction m_onCloseAction;
};

} // namespace Tovemark::Games::Brantlow::UI
