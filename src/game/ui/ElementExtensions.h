#pragma once

#include "engine/ui/Element.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// These read and write inline transitions only, never what the sheets give. Durations are in seconds.
inline namespace ElementExtensions {

/// The first one; 0 when there is none.
float GetTransitionDuration(const Element& element);
/// Sets all of them, or adds the first.
void SetTransitionDuration(Element& element, float duration);
void SetTransition(Element& element, const std::string& property, float duration);
void SetTransitions(Element& element, const std::vector<std::pair<std::string, float>>& transitions);
void SetTransitionOpacity(Element& element, float duration);

} // namespace ElementExtensions

} // namespace Tovemark::Games::Brantlow::UI
