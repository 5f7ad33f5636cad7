#pragma once

#include "game/journal/JournalState.h"

// How the fallback book finds what is open in it, and where to open.
namespace Tovemark::Games::Brantlow::UI {

/// An index into the book's flat list of pages, and a panel on that page.
struct PanelPlace {
    int page = 0;
    int panel = 0;

    bool operator==(const PanelPlace&) const = default;
};

/// Whether each world of the pages is locked. A world opens with the previous one's boss, and 'Z' with 24 stickers in
/// any one world.
JournalState::ChapterFlags CalculateWorldLocks(std::span<const JournalPage> pages);

/// The level to go on with. For a new player it unlocks the first level and gives the table of contents.
PanelPlace FindBestStartPanel(std::span<const JournalPage> pages);

} // namespace Tovemark::Games::Brantlow::UI
