/*
 * Answers what a journal page layout shows and how the book treats it, purely from the enum value.
 * Lists of layouts give the answers, beside a few range checks that rely on the order in which
 * PageLayout declares its values, so inserting or moving a value can change results here.
 */
#include "game/model/definitions/PageLayout.h"

namespace Tovemark::Games::Brantlow::ORM::inline PageLayoutExtensions {
namespace {

using enum PageLayout;

bool IsOneOf(PageLayout layout, std::initializer_list<PageLayout> layouts) {
    return std::ranges::count(layouts, layout) > 0;
}

bool IsRightHandEnding(PageLayout layout) {
    return IsOneOf(layout, {StoryBossA4, StoryBossA6, StoryBossB2, StoryBossB4, StoryBossC2, StoryBossC4});
}

} // namespace

int LevelNumber(PageLayout layout) {
    // A4 and LockedPreview are the first and last declared values, so this also rejects numbers
    // cast from outside the enum.
    if (layout < A4 || layout > LockedPreview || IsGameModeLayout(layout)) {
        throw std::out_of_range("layout is out of range: " + EnumName(layout));
    }
    switch (layout) {
    case A5:
    case B5: return 5;
    case A4:
    case B4: return 4;
    case A3:
    case C3: return 3;
    default: return IsOneOf(layout, {AF, BF, PageChapters, StoryBossA1}) || IsRightHandEnding(layout) ? 1 : 0;
    }
}

bool UsePanelController(PageLayout layout) {
    return IsOneOf(layout, {A3, A4, A5, AF, B4, B5, BF, C3});
}

bool SkipsNavigation(PageLayout layout) {
    return IsRightHandEnding(layout) || IsOneOf(layout, {Spacer, SpacerBossB, SpacerBossC, PageOne, GameModeScoreboard,
                                                         GameModePageOne, StoryBossA2, Locked, LockedPreview});
}

char GetWorldKey(PageLayout layout) {
    // StoryBossA1 to StoryBossA6 are declared in one run, so a range will do; the B and C layouts
    // are interleaved and need lists.
    if (layout >= StoryBossA1 && layout <= StoryBossA6) {
        return 'A';
    }
    if (IsOneOf(layout, {StoryBossB1, StoryBossB2, StoryBossB3, StoryBossB4})) {
        return 'B';
    }
    return IsOneOf(layout, {StoryBossC1, StoryBossC2, StoryBossC3, StoryBossC4}) ? 'C' : '0';
}

bool HideIfBossIsToDo(PageLayout layout) {
    return GetWorldKey(layout) != '0' && !IsOneOf(layout, {StoryBossA1, StoryBossA2});
}

} // namespace Tovemark::Games::Brantlow::ORM::inline PageLayoutExtensions
