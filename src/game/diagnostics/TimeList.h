/*
 * Keeps a sliding window of timed samples together with a cached minimum and maximum. Adding a
 * sample updates the cache by comparison, while dropping old samples rescans the list. Each change
 * to m_data must be followed by one of the refresh methods, or MinValue and MaxValue go stale.
 * Pruning stops at the first sample that is recent enough, so it relies on samples arriving in
 * time order. Nothing here locks, so threads that share a list must do so themselves.
 */
#pragma once

#include "game/Prelude.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tovemark::Games::Debugging {

template <class T> struct TimeListItem {
    float Time;
    T Value;

    // Compares time and value, so Contains needs both to match, while ContainsKey and Remove go by
    // time alone.
    bool operator==(const TimeListItem&) const = default;
};

/// Samples in the order they were added, with their least and greatest value. Old ones fall off the front. Look-ups go
/// by exact time and find the first match.
template <class T> class TimeList {
public:
    using Item = TimeListItem<T>;

    explicit TimeList(float timeWindow) : m_timeWindow(timeWindow) {}

    std::size_t Count() const { return m_data.size(); }
    bool IsReadOnly() const { return false; }
    float TimeFrom() const { return m_data.empty() ? 0 : m_data.front().Time; }
    float TimeTo() const { return m_data.empty() ? 0 : m_data.back().Time; }
    T MinValue() const { return m_minValue; }
    T MaxValue() const { return m_maxValue; }
    float TimeWindow() const { return m_timeWindow; }
    /// Ignored unless it is above 0.
    void SetTimeWindow(float seconds) { m_timeWindow = seconds > 0 ? seconds : m_timeWindow; }

    const std::deque<Item>& GetData() const { return m_data; }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }
    std::vector<float> Keys() const { return Column(&Item::Time); }
    std::vector<T> Values() const { return Column(&Item::Value); }

    bool ContainsKey(float key) const { return TryGetValue(key).has_value(); }
    bool Contains(const Item& item) const { return std::ranges::count(m_data, item) > 0; }
    // A missing time gives T(), which looks the same as a stored T(); TryGetValue tells the two
    // apart.
    T operator[](float timestamp) const { return TryGetValue(timestamp).value_or(T()); }
    std::optional<T> TryGetValue(float key) const {
        const auto found = std::ranges::find(m_data, key, &Item::Time);
        return found == end() ? std::nullopt : std::optional(found->Value);
    }

    /// Writes those that fit, and then throws std::out_of_range if that was not all.
    void CopyTo(std::span<Item> array, std::size_t arrayIndex) const {
        for (const Item& item : m_data) {
            if (arrayIndex >= array.size()) {
                throw std::out_of_range("The array is too short for the samples.");
            }
            array[arrayIndex++] = item;
        }
    }

    /// Always appends, even when that time is there already.
    void Add(float timestamp, T value, bool pruneOldData = true) {
        m_data.push_back({timestamp, value});
        RefreshAdd(value);
        if (pruneOldData) {
            PruneOldData(timestamp);
        }
    }
    void Add(const Item& item) { Add(item.Time, item.Value); }

    /// Replaces the sample of that time, or adds one.
    void Set(float timestamp, T value) {
        if (const auto found = std::ranges::find(m_data, timestamp, &Item::Time); found != m_data.end()) {
            found->Value = value;
            // The replaced value may have been the least or the greatest, so comparing with the
            // new one would not be enough.
            Refresh();
        } else {
            Add(timestamp, value);
        }
    }

    bool Remove(float timestamp) {
        const auto found = std::ranges::find(m_data, timestamp, &Item::Time);
        if (found == m_data.end()) {
            return false;
        }
        // Copied first, because erasing invalidates the iterator.
        const T value = found->Value;
        m_data.erase(found);
        RefreshRemove(value);
        return true;
    }
    /// By its time alone.
    bool Remove(const Item& item) { return Remove(item.Time); }

    void Clear() {
        m_data.clear();
        Refresh();
    }

    // With a window of 10 and samples at 1, 5 and 12, a current time of 12 drops the first, aged
    // 11, and keeps the second, aged 7. An age equal to the window is kept. If no sample is recent
    // enough, the list ends up empty.
    void PruneOldData(float currentTime) {
        const auto kept =
            std::ranges::find_if(m_data, [&](const Item& item) { return currentTime - item.Time <= m_timeWindow; });
        if (kept != m_data.begin()) {
            m_data.erase(m_data.begin(), kept);
            Refresh();
        }
    }

    // The check for an empty list is required, since std::ranges::min and max must not be given an
    // empty range.
    void Refresh() {
        m_minValue = m_data.empty() ? T() : std::ranges::min(m_data, {}, &Item::Value).Value;
        m_maxValue = m_data.empty() ? T() : std::ranges::max(m_data, {}, &Item::Value).Value;
    }

private:
    // Runs after the sample has been appended. A count of 1 means the cache still holds the values
    // of an empty list, which must not take part: a first sample of 5 has to give a minimum of 5,
    // not 0.
    void RefreshAdd(const T& value) {
        m_minValue = Count() == 1 ? value : std::min(m_minValue, value);
        m_maxValue = Count() == 1 ? value : std::max(m_maxValue, value);
    }

    // Runs after the erase. A value strictly between the two extremes cannot have set either, so
    // the scan is skipped.
    void RefreshRemove(const T& value) {
        if (value == m_minValue || value == m_maxValue) {
            Refresh();
        }
    }

    template <class V> std::vector<V> Column(V Item::*member) const {
        std::vector<V> column;
        std::ranges::transform(m_data, std::back_inserter(column), member);
        return column;
    }

    std::deque<Item> m_data;
    float m_timeWindow;
    T m_minValue{};
    T m_maxValue{};
};

} // namespace Tovemark::Games::Debugging
