#pragma once

#include "engine/assets/ContentCheck.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Checks what the game takes for granted about its levels, worlds and journal; docs/campaign.md lists it.
void CheckCampaign(ContentCheck& check);

} // namespace Tovemark::Games::Brantlow::ORM
