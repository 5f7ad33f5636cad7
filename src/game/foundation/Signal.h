#pragma once

#include "engine/core/Delegate.h"
#include "game/foundation/Sender.h"
#include "game/foundation/SharedList.h"
#include "game/foundation/SignalHelper.h"
#include "game/foundation/ThreadHelper.h"

namespace Tovemark::Games::EventHandling {

/// The game's event, held by value as a field of whoever raises it. `Signal<>` passes nothing; `Signal<T>` passes a
/// sender and a T, so its observers look like `void OnHit(const Sender& sender, T value)`.
///
/// Raising calls the observers of that moment, in order, on the raising thread; one that throws is logged and the
/// others still run. A copy keeps the observers it was made with.
template <class T = void> class Signal;

/// What the two kinds of signal share.
template <class Self, class... Args> class SignalBase {
public:
    using Observer = Delegate<void(Args...)>;
    using Hook = Delegate<void(Self signal, const Observer& observer)>;

    /// Called after each Subscribe or Unsubscribe; their exceptions reach that caller.
    class Hooks {
    public:
        void operator+=(const Hook& hook) { m_hooks.Add(hook); }
        void operator-=(const Hook& hook) { m_hooks.RemoveLast(hook); }

    private:
        friend SignalBase;
        SharedList<Hook> m_hooks;
    };

    SignalBase() = default;
    explicit SignalBase(bool forceMainThread) : m_forceMainThread(forceMainThread) {}

    bool HasObservers() const { return m_action.Load() != nullptr; }
    bool ForceMainThread() const { return m_forceMainThread; }

    void Subscribe(const Observer& observer) {
        m_action.Add(observer);
        Notify(ItemAdded, observer);
    }

    /// Removes the last equal observer.
    void Unsubscribe(const Observer& observer) {
        m_action.RemoveLast(observer);
        Notify(ItemRemoved, observer);
    }

    void UnsubscribeAll() {
        ForEach(m_action, [&](const Observer& observer) { Unsubscribe(observer); });
    }

    friend Self operator+(Self signal, const Observer& observer) {
        signal.Subscribe(observer);
        return signal;
    }
    friend Self operator-(Self signal, const Observer& observer) {
        signal.Unsubscribe(observer);
        return signal;
    }
    /// These store a changed copy back, so on one field use them from one thread at a time.
    void operator+=(const Observer& observer) { *this = AsSelf() + observer; }
    void operator-=(const Observer& observer) { *this = AsSelf() - observer; }

    /// The same observers and flag, without the hooks.
    Self Clone() const {
        Self clone(m_forceMainThread);
        clone.m_action = m_action;
        return clone;
    }

    void Invoke(Args... args) const {
        if (!m_forceMainThread) {
            InvokeInternal(args...);
        } else if (HasObservers()) {
            InvokeMainThread(args...);
        }
    }

    /// At once on the main thread; from any other, through the action queue, with the observers of this moment.
    void InvokeMainThread(Args... args) const {
        if (ThreadHelper::IsMainThread()) {
            InvokeInternal(args...);
        } else {
            AsSelf().Post(args...);
        }
    }

    void InvokeInternal(Args... args) const {
        ForEach(m_action, [&](const Observer& observer) { SignalHelper::Guard([&] { observer(args...); }); });
    }

    Hooks ItemAdded;
    Hooks ItemRemoved;

private:
    template <class Item, class F> static void ForEach(const SharedList<Item>& list, F visit) {
        if (const auto snapshot = list.Load()) {
            std::ranges::for_each(*snapshot, visit);
        }
    }

    void Notify(const Hooks& hooks, const Observer& observer) const {
        ForEach(hooks.m_hooks, [&](const Hook& hook) { hook(AsSelf(), observer); });
    }

    const Self& AsSelf() const { return static_cast<const Self&>(*this); }

    SharedList<Observer> m_action;
    bool m_forceMainThread = false;
};

template <> class Signal<void> : public SignalBase<Signal<void>> {
public:
    using SignalBase::SignalBase;

private:
    friend SignalBase;
    void Post() const;
};

/// Puts a call into the action queue's default phase.
void PostSignalCall(Callback call);

template <class T> class Signal : public SignalBase<Signal<T>, const Sender&, T> {
public:
    using Signal::SignalBase::SignalBase;

private:
    friend typename Signal::SignalBase;
    void Post(const Sender& sender, T value) const {
        PostSignalCall([signal = *this, sender, value] { signal.InvokeInternal(sender, value); });
    }
};

} // namespace Tovemark::Games::EventHandling
