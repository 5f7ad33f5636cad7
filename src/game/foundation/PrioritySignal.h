#pragma once

#include "game/foundation/Signal.h"

namespace Tovemark::Games::EventHandling {

/// An event whose observers run in order of priority, lowest first, and each say whether they acted; every one that
/// did raises OnFired. For one thread. Copies share their table until one of them subscribes.
template <class T = void> class PrioritySignal;

template <class Self, class Fired, bool PlainObserverActs, class... Args> class PrioritySignalBase {
public:
    using Observer = Delegate<bool(Args...)>;
    using PlainObserver = Delegate<void(Args...)>;

    /// An observer without a result is wrapped anew each time, so it can be there twice and cannot be removed.
    template <class F> void Subscribe(F observer, int priority) {
        if constexpr (std::constructible_from<Observer, F>) {
            Add(observer, priority);
        } else {
            const auto wrapper = [plain = PlainObserver(observer)](Args... args) {
                plain(args...);
                return PlainObserverActs;
            };
            Add(wrapper, priority);
        }
    }

    template <class F> void Unsubscribe(F observer) {
        if constexpr (std::constructible_from<Observer, F>) {
            if (m_action) {
                std::erase_if(*m_action, [&](const Entry& entry) { return entry.observer == Observer(observer); });
            }
        }
    }

    template <class F> friend Self operator+(Self signal, F observer) {
        signal.Subscribe(observer, 0);
        return signal;
    }
    template <class F> friend Self operator-(Self signal, F observer) {
        signal.Unsubscribe(observer);
        return signal;
    }
    void operator+=(auto observer) { Subscribe(observer, 0); }
    void operator-=(auto observer) { Unsubscribe(observer); }

    void Invoke(Args... args) const {
        for (const Entry& entry : m_action ? *m_action : Table()) {
            SignalHelper::Guard([&] {
                if (entry.observer(args...)) {
                    OnFired.Invoke(args...);
                }
            });
        }
    }

    Fired OnFired;

private:
    struct Entry {
        Observer observer;
        std::int32_t key;
    };
    using Table = std::vector<Entry>;

    void Add(const Observer& observer, int priority) {
        m_action = m_action ? m_action : std::make_shared<Table>();
        if (std::ranges::find(*m_action, observer, &Entry::observer) != m_action->end()) {
            return;
        }
        m_action->push_back(
            {observer, static_cast<std::int32_t>(static_cast<std::uint32_t>(priority) * 1000 + ++m_id)});
        m_action = std::make_shared<Table>(*m_action);
        std::ranges::stable_sort(*m_action, {}, &Entry::key);
    }

    std::uint32_t m_id = 0;
    std::shared_ptr<Table> m_action;
};

/// Here an observer without a result counts as having acted.
template <> class PrioritySignal<void> : public PrioritySignalBase<PrioritySignal<void>, Signal<>, true> {};

/// Here it does not.
template <class T>
class PrioritySignal : public PrioritySignalBase<PrioritySignal<T>, Signal<T>, false, const Sender&, T> {};

/// Holds one observer, so that a closure can be subscribed and later unsubscribed.
template <class T = void> class SignalRelay {
public:
    using Observer = typename Signal<T>::Observer;

    explicit SignalRelay(Observer action) : m_action(std::move(action)) {}
    operator const Observer&() const { return m_action; }

private:
    Observer m_action;
};

} // namespace Tovemark::Games::EventHandling
