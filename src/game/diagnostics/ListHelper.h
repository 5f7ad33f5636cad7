#pragma once

#include "game/diagnostics/TimeList.h"

#include <numeric>

namespace Tovemark::Games::Debugging {

/// The median and the average of an empty series are 0.
struct ListHelper {
    /// Of an even count, the upper of the two middle values.
    static float Median(const TimeList<float>& list) {
        std::vector<float> values = list.Values();
        return values.empty() ? 0 : QuickSelect(values, values.size() / 2);
    }

    static float Average(const TimeList<float>& list) {
        const std::vector<float> values = list.Values();
        return values.empty() ? 0
                              : std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
    }

    /// The value of rank k, counted from the least. It reorders the array.
    static float QuickSelect(std::span<float> arr, std::size_t k) {
        std::ranges::nth_element(arr, arr.begin() + static_cast<std::ptrdiff_t>(k));
        return arr[k];
    }

    /// Within left..right, moves what is less than the pivot before it, and gives the pivot's new place.
    static int QuickSelectPartition(std::span<float> arr, int left, int right, int pivotIndex) {
        std::swap(arr[pivotIndex], arr[right]);
        const auto store =
            std::partition(arr.begin() + left, arr.begin() + right, [&](float v) { return v < arr[right]; });
        std::swap(*store, arr[right]);
        return static_cast<int>(store - arr.begin());
    }
};

} // namespace Tovemark::Games::Debugging
