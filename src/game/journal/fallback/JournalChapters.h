#pragma once

#include "engine/ui/Element.h"
#include "game/journal/JournalState.h"

namespace Tovemark::Games::Brantlow::UI {

/// Fills the fallback book's first spread: the table of contents on the right, and the totals on the left.
struct JournalChapters {
    /// Does nothing on any other spread.
    static void Refresh(const Element& pageL, const Element& pageR, const JournalState::ChapterFlags& worldsLocked);
};

} // namespace Tovemark::Games::Brantlow::UI
