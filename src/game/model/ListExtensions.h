#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Tovemark::Games::Brantlow::ORM::inline ListExtensions {

/// Removes in constant time by moving the last item into the gap. An index out of range is ignored.
template <class T> void SwapRemove(std::vector<T>& list, std::ptrdiff_t index) {
    if (index >= 0 && index < std::ssize(list)) {
        std::swap(list[index], list.back());
        list.pop_back();
    }
}

} // namespace Tovemark::Games::Brantlow::ORM::inline ListExtensions
