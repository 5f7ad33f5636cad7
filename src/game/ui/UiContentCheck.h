#pragma once

#include "engine/assets/ContentCheck.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// Builds every markup file, which reads its attribute values, and looks up the texts and sprites that they name.
void CheckUiDocuments(ContentCheck& check);

} // namespace Tovemark::Games::Brantlow::UI
