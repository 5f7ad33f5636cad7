#pragma once

#include "engine/core/Delegate.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// Bind, for a method that needs nothing of what the signal passes.
template <class T, class Owner> auto BindIgnoringArguments(T* receiver, void (Owner::*method)()) {
    return Bind(receiver, [receiver, method](auto&&...) { (receiver->*method)(); });
}

/// Observers that are added one by one and removed all together.
class Subscriptions {
public:
    /// For a static Signal or Event.
    template <class S> void Add(S& signal, typename S::Observer observer) {
        signal += observer;
        m_removals.emplace_back([&signal, observer] { signal -= observer; });
    }

    /// For one that is a member of an object, which may be missing or go first.
    template <class T, class S, class Owner>
    void Add(const Ref<T>& owner, S Owner::*signal, typename S::Observer observer) {
        if (owner) {
            owner.Get()->*signal += observer; // NOLINT(clang-analyzer-core.CallAndMessage): checked just above
            m_removals.emplace_back(Bind(owner.Get(), [owner, signal, observer] { owner.Get()->*signal -= observer; }));
        }
    }

    void Clear() {
        for (const Callback& remove : std::exchange(m_removals, {})) {
            remove();
        }
    }

private:
    std::vector<Callback> m_removals;
};

} // namespace Tovemark::Games::Brantlow::UI
