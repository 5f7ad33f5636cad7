#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cmath>
#include <optional>

namespace Tovemark::Engine {

/// What a parent has settled about a child's box. NaN stands for a size that is not known.
struct SizeRequest {
    Vec2 known{NAN};
    /// The most it should take across, which is where text wraps.
    float availableWidth = NAN;
    /// What shares of its padding are taken of.
    float parentWidth = NAN;

    /// NaN equals NaN here: two unknown sizes are the same request.
    bool operator==(const SizeRequest& other) const {
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(known.x, other.known.x) && same(known.y, other.known.y) &&
               same(availableWidth, other.availableWidth) && same(parentWidth, other.parentWidth);
    }
};

/// What layout keeps on each element. Flexbox asks a child for its size several times over, so without the remembered
/// answers the cost would grow exponentially with depth.
struct LayoutState {
    struct Answer {
        SizeRequest request;
        Vec2 size;
    };

    void Forget() {
        answerCount = 0;
        arrangedFor.reset();
    }

    /// In the parent's coordinates.
    Rect box{NAN, NAN, NAN, NAN};
    std::array<Answer, 6> answers;
    std::size_t answerCount = 0;
    std::optional<SizeRequest> arrangedFor;
};

} // namespace Tovemark::Engine
