#pragma once

#include "game/Prelude.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace Tovemark::Games::EventHandling {

/// A list of delegates that is never changed in place: each change swaps in a new list, so copies and running
/// walks keep the one they had. Any thread may read or change it.
template <class T> class SharedList {
public:
    /// Null when the list is empty.
    using Snapshot = std::shared_ptr<const std::vector<T>>;

    SharedList() = default;
    SharedList(const SharedList& other) : m_items(other.Load()) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): swapping in one's own snapshot changes nothing.
    SharedList& operator=(const SharedList& other) {
        Change([&](const Snapshot&) { return other.Load(); });
        return *this;
    }

    Snapshot Load() const {
        const Latch latch(m_busy);
        return m_items;
    }

    void Add(const T& item) {
        Edit([&](std::vector<T>& items) {
            if (item) {
                items.push_back(item);
            }
        });
    }

    void RemoveLast(const T& item) {
        Edit([&](std::vector<T>& items) {
            if (const auto last = std::find(items.rbegin(), items.rend(), item); last != items.rend()) {
                items.erase(std::next(last).base());
            }
        });
    }

private:
    /// Held only across the copy or swap of the pointer, as std::atomic<std::shared_ptr> does inside; this library's
    /// version of that is opaque to the thread sanitizer.
    struct Latch {
        explicit Latch(std::atomic_flag& flag) : busy(flag) {
            while (busy.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Latch() { busy.clear(std::memory_order_release); }
        std::atomic_flag& busy;
    };

    template <class F> void Edit(F edit) {
        Change([&](const Snapshot& current) {
            std::vector<T> items = current ? *current : std::vector<T>();
            edit(items);
            return items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items));
        });
    }

    template <class F> void Change(F next) {
        while (true) {
            const Snapshot before = Load();
            Snapshot after = next(before);
            const Latch latch(m_busy);
            if (m_items == before) {
                m_items.swap(after);
                return;
            }
        }
    }

    Snapshot m_items;
    mutable std::atomic_flag m_busy;
};

} // namespace Tovemark::Games::EventHandling
