#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tovemark::Engine {

/// The engine's notification list, for the main thread. Raising calls the observers of that moment, each under its
/// own guard, so they may subscribe, unsubscribe, throw, or destroy the event's owner.
template <class... Args> class Event {
public:
    using Observer = Delegate<void(Args...)>;

    void operator+=(Observer observer) {
        List list = Copy();
        list.push_back(std::move(observer));
        m_observers = std::make_shared<const List>(std::move(list));
    }

    /// Removes the earliest equal observer, if there is one.
    void operator-=(const Observer& observer) {
        List list = Copy();
        if (const auto found = std::find(list.begin(), list.end(), observer); found != list.end()) {
            list.erase(found);
            m_observers = std::make_shared<const List>(std::move(list));
        }
    }

    void Clear() { m_observers.reset(); }
    bool HasObservers() const { return m_observers && !m_observers->empty(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = m_observers) {
            for (const Observer& observer : *snapshot) {
                Guard([&] { observer(args...); });
            }
        }
    }

private:
    using List = std::vector<Observer>;

    List Copy() const { return m_observers ? *m_observers : List(); }

    std::shared_ptr<const List> m_observers;
};

} // namespace Tovemark::Engine
