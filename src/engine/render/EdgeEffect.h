#pragma once

#include "engine/core/Type.h"

namespace Tovemark::Engine {

/// The settings of a camera's ink outlines.
struct EdgeEffect {
    static void Describe(Type<EdgeEffect>& type) {
        type.Field("color", &EdgeEffect::color)
            .Field("changesPerSecond", &EdgeEffect::changesPerSecond)
            .Field("sketchEdges", &EdgeEffect::sketchEdges);
    }

    // While these have a value it holds for every camera.
    static inline std::optional<int> ChangesPerSecondOverride;
    static inline std::optional<bool> SketchEdgesOverride;

    Color color{0.165f, 0.149f, 0.141f, 1};
    /// How often sketched lines are drawn anew.
    int changesPerSecond = 3;
    /// Whether the lines waver as if drawn by hand.
    bool sketchEdges = true;
};

} // namespace Tovemark::Engine
