#pragma once

#include "game/foundation/Signal.h"

#include <numeric>
#include <span>

namespace Tovemark::Games::Brantlow::ORM {

template <class T> struct ListChangedEventArgs {
    /// T() for a change that concerns no single item.
    T item{};
};

/// A list that announces its changes, with itself as the sender, unless they are `silent`. Main thread.
/// An index out of range throws std::out_of_range before anything changes.
template <class T> class ObservableList : public Object {
public:
    using Items = std::vector<T>;
    using ChangeSignal = Signal<ListChangedEventArgs<T>>;

    ObservableList() = default;
    explicit ObservableList(Items items) : m_List(std::make_shared<Items>(std::move(items))) {}
    ObservableList(const ObservableList&) = delete;

    int Count() const { return static_cast<int>(m_List->size()); }
    bool IsReadOnly() const { return false; }
    const T& operator[](int index) const { return m_List->at(index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when it is not in the list.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    auto begin() const { return m_List->cbegin(); }
    auto end() const { return m_List->cend(); }

    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        if (arrayIndex + m_List->size() > array.size()) {
            throw std::out_of_range("The destination is too short.");
        }
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }
    Items ToArray() const { return *m_List; }
    /// The wrapped list itself, which OrderBy, OrderByDescending and Replace leave behind.
    std::shared_ptr<Items> ToList() const { return m_List; }
    std::shared_ptr<Items> ToListNonAlloc() const { return m_List; }

    void Add(T item, bool silent = false) { Insert(Count(), std::move(item), silent); }

    void AddRange(const Items& items, bool silent = false) {
        m_List->insert(end(), items.begin(), items.end());
        Announce(&ItemAdded, {}, silent);
    }

    void Insert(int index, T item, bool silent = false) {
        if (index < 0 || index > Count()) {
            throw std::out_of_range("The index is outside the list.");
        }
        m_List->insert(begin() + index, item);
        Announce(&ItemAdded, item, silent);
    }

    bool Remove(const T& item, bool silent = false) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index, silent);
        }
        return index >= 0;
    }

    void RemoveAt(int index, bool silent = false) {
        const T item = (*this)[index];
        m_List->erase(begin() + index);
        Announce(&ItemRemoved, item, silent);
    }

    void Clear(bool silent = false) {
        m_List->clear();
        Announce(nullptr, {}, silent);
    }

    void SetAt(int index, T value) {
        m_List->at(index) = value;
        TriggerItemChanged(value);
    }

    void Replace(std::shared_ptr<Items> list, bool silent = false) {
        m_List = std::move(list);
        Announce(nullptr, {}, silent);
    }

    void TriggerItemChanged(const T& item) { Announce(nullptr, item, false); }

    /// In place, and not stable.
    void Sort(auto keySelector, bool silent = false) { Sort(keySelector, std::less<>(), silent); }
    template <class Less>
        requires std::is_class_v<Less>
    void Sort(auto keySelector, Less less, bool silent = false) {
        std::sort(m_List->begin(), m_List->end(), ByKey(keySelector, less));
        Announce(&Reordered, {}, silent);
    }

    /// Stable, into a new wrapped list.
    void OrderBy(auto keySelector, bool silent = false) { Reorder(ByKey(keySelector, std::less<>()), silent); }
    void OrderByDescending(auto keySelector, bool silent = false) {
        Reorder(ByKey(keySelector, std::greater<>()), silent);
    }

    /// Sorts after every announced change: observers of Changed that subscribe later see the sorted list.
    void AutoReorder(auto keySelector) {
        Changed += [this, keySelector](const Sender&, ListChangedEventArgs<T>) { OrderBy(keySelector, true); };
    }
    void AutoReorderDescending(auto keySelector) {
        Changed +=
            [this, keySelector](const Sender&, ListChangedEventArgs<T>) { OrderByDescending(keySelector, true); };
    }

    ChangeSignal ItemAdded;
    ChangeSignal ItemRemoved;
    ChangeSignal Reordered;
    /// Raised last, for every announced change.
    ChangeSignal Changed;

private:
    static auto ByKey(auto key, auto less) {
        return [=](const T& a, const T& b) { return less(std::invoke(key, a), std::invoke(key, b)); };
    }

    void Reorder(auto less, bool silent) {
        // Inserting each item after its equals keeps them in order.
        auto sorted = std::make_shared<Items>();
        for (const T& item : *this) {
            sorted->insert(std::upper_bound(sorted->begin(), sorted->end(), item, less), item);
        }
        m_List = std::move(sorted);
        Announce(&Reordered, {}, silent);
    }

    void Announce(const ChangeSignal* kind, const T& item, bool silent) {
        if (silent) {
            return;
        }
        if (kind) {
            kind->Invoke(this, {item});
        }
        Changed.Invoke(this, {item});
    }

    std::shared_ptr<Items> m_List = std::make_shared<Items>();
};

} // namespace Tovemark::Games::Brantlow::ORM
