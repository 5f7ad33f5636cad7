#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(PageLayout, int, A4, A5, AF, B4, B5, A3, Spacer, CTA, PageOne, PageChapters, GameModeLevel,
           GameModeScoreboard, GameModePageOne, GameModePageChapters, C3, BF, SpacerBossB, SpacerBossC, StoryBossA1,
           StoryBossA2, StoryBossA3, StoryBossA4, StoryBossA5, StoryBossA6, StoryBossB1, Locked, StoryBossB2,
           StoryBossC1, StoryBossC2, StoryBossB3, StoryBossB4, StoryBossC3, StoryBossC4, LockedPreview);

inline namespace PageLayoutExtensions {

/// How many levels the page shows. Throws std::out_of_range for the layouts of the timed book.
int LevelNumber(PageLayout layout);
/// Whether it is a page of level panels.
bool UsePanelController(PageLayout layout);
bool SkipsNavigation(PageLayout layout);
/// The world whose boss story the page tells, or '0'.
char GetWorldKey(PageLayout layout);
/// Whether the page gives away the end of that story.
bool HideIfBossIsToDo(PageLayout layout);

constexpr bool HasBonusLevel(PageLayout) {
    return false;
}

constexpr bool IsGameModeLayout(PageLayout layout) {
    return layout >= PageLayout::GameModeLevel && layout <= PageLayout::GameModePageChapters;
}

} // namespace PageLayoutExtensions
} // namespace Tovemark::Games::Brantlow::ORM
