#pragma once

#include "engine/core/Ref.h"
#include "game/model/Direction.h"
#include <vector>

namespace Tovemark::Games::Brantlow::UI {

/// What a screen moves the one focus of UIInputManager among.
class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual bool IsFocused() const = 0;
    virtual void Focus() = 0;
    virtual void Blur() = 0;
};

/// Something that carries a lasting mark, apart from the focus.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

/// Where Up or Down leads from `index` (-1 for nowhere) in a cycle that wraps at both ends. None for any other
/// direction, and for an empty cycle.
inline std::optional<std::size_t> StepInCycle(std::ptrdiff_t index, std::size_t count, Direction2D direction) {
    if (count == 0 || (direction != Direction2D::Up && direction != Direction2D::Down)) {
        return std::nullopt;
    }
    const std::ptrdiff_t next = index + (direction == Direction2D::Up ? -1 : 1);
    return next < 0 ? count - 1 : static_cast<std::size_t>(next) < count ? next : 0;
}

/// Moves the focus one step through a cycle. False when that direction moves nothing.
template <std::derived_from<IFocusable> T> bool MoveFocus(const std::vector<Ref<T>>& cycle, Direction2D direction) {
    const auto focused = std::ranges::find_if(cycle, [](const Ref<T>& each) { return each->IsFocused(); });
    const auto next = StepInCycle(focused == cycle.end() ? -1 : focused - cycle.begin(), cycle.size(), direction);
    if (next) {
        cycle[*next]->Focus();
    }
    return next.has_value();
}

} // namespace Tovemark::Games::Brantlow::UI
