#pragma once

#include "engine/ui/style/Style.h"

namespace Tovemark::Engine {

/// The transitions that run on one element, in real time.
class Transitions {
public:
    bool AnyRunning() const { return !m_running.empty(); }
    void Clear() { m_running.clear(); }

    /// Takes the style that the cascade asks for and turns it into the one to show now. A property whose target has
    /// changed sets out from its value in `shown`.
    void Apply(const ComputedStyle& shown, ComputedStyle& target);
    /// Moves the running transitions on to the present time in a style, and ends those that are done with their
    /// targets. Returns what the properties that changed affect.
    int Advance(ComputedStyle& style);

private:
    struct Running {
        StyleId id;
        StyleValue from;
        StyleValue to;
        double start;
        float duration;
        Ease ease;
    };

    void Start(const StyleProperty& property, const ComputedStyle& shown, const ComputedStyle& target);

    std::vector<Running> m_running;
};

} // namespace Tovemark::Engine
