/*
 * Checks how the journal's place moves through a small handmade book and how the starting level is
 * picked from the level records. The table of moves puts the shared state on a page with Set,
 * applies one move and compares the result as a chapter letter plus a page digit. The last test
 * leaves that state alone: it takes its chapters from the campaign, and records changed through
 * Earn and LevelState drive the answers.
 */
#include "game/content/UIStore.h"
#include "game/journal/JournalTest.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using namespace testing;
using enum PageLayout;
constexpr Direction1D BACK = Direction1D::Left;
constexpr Direction1D FORWARD = Direction1D::Right;

// A chapter without layouts gets no entry, because the key is touched only in the inner loop. A
// repeated key adds to the same chapter.
JournalPagesMap BookOf(std::initializer_list<std::pair<char, std::vector<PageLayout>>> chapters) {
    JournalPagesMap pages;
    for (const auto& [key, layouts] : chapters) {
        for (const PageLayout layout : layouts) {
            pages[key].emplace_back(layout, nullptr);
        }
    }
    return pages;
}

std::string Where(const JournalState& state) {
    return Format("{0}{1}", state.Chapter(), state.PageInChapter());
}

struct JournalStateTest : JournalTest {
    // True marks a locked chapter, here B and Z. Every chapter has an even number of pages, so
    // even page numbers are left sides throughout.
    JournalState state{{{'A', false}, {'B', true}, {'C', false}, {'Z', true}},
                       BookOf({{'0', {PageOne, PageChapters}},
                               {'A', {StoryBossA1, StoryBossA2, A4, B4, Spacer, A3, A5, B5}},
                               {'B', {A4, B4}},
                               {'C', {Locked, Locked, A4, Spacer}},
                               {'Z', {A4, B4}}}),
                       nullptr};
};

TEST_F(JournalStateTest, MovesPassOverQuietPagesAndLockedChapters) {
    using Move = bool (*)(JournalState&);
    const Move pageOn = [](JournalState& s) { return s.NavigatePage(FORWARD); };
    const Move pageBack = [](JournalState& s) { return s.NavigatePage(BACK); };
    const Move spreadOn = [](JournalState& s) { return s.NavigateSpread(FORWARD); };
    const Move spreadBack = [](JournalState& s) { return s.NavigateSpread(BACK); };
    const Move chapterBack = [](JournalState& s) { return s.NavigateChapter(BACK); };
    const Move toRightSide = [](JournalState& s) { return s.Set(FORWARD); };
    // An end that equals the start is a refusal.
    const std::tuple<std::string, Move, std::string> cases[] = {
        {"01", pageBack, "01"},    {"01", spreadBack, "01"},  {"01", pageOn, "A0"},      {"A0", pageOn, "A2"},
        {"A0", spreadBack, "01"},  {"A3", spreadOn, "A5"},    {"A6", spreadBack, "A3"},  {"A3", spreadBack, "A0"},
        {"A7", pageOn, "C0"},      {"C0", pageBack, "A7"},    {"C2", pageOn, "C2"},      {"C2", spreadOn, "C2"},
        {"C2", chapterBack, "A0"}, {"A2", toRightSide, "A3"}, {"A3", toRightSide, "A3"},
    };
    EXPECT_EQ(Where(state), "01");
    // A4 is a spacer, so a spread on from A3 lands on A5. C2 has nowhere to go on to: C3 is a
    // spacer and Z is locked.
    for (const auto& [from, move, to] : cases) {
        // Set with a chapter and page returns true even if the state already stands there, as in
        // the first case. The page must be a single digit.
        ASSERT_TRUE(state.Set(from[0], from[1] - '0'));
        EXPECT_EQ(move(state), from != to) << from << " to " << to;
        EXPECT_EQ(Where(state), to) << "from " << from;
    }
}

TEST_F(JournalStateTest, AnnouncesWhatChangedFromTheChapterDown) {
    std::string heard;
    state.OnChapterChanged += [&](const Sender&, char chapter) { heard += Format("chapter{0} ", chapter); };
    state.OnSpreadChanged += [&](const Sender&, int page) { heard += Format("spread{0} ", page); };
    state.OnActivePageChanged += [&](const Sender&, Direction1D side) { heard += ToHString(side) + " "; };
    state.OnPageChanged += [&](const Sender&, int page) { heard += Format("page{0}|", page); };
    // The state starts on the right page 01, so A0 changes all four things. Going from 3 to 2
    // stays within one spread, and the repeated 2 is silent.
    for (const int page : {0, 3, 2, 2}) {
        state.Set('A', page);
    }
    EXPECT_FALSE(state.Set(99));
    EXPECT_EQ(heard, "chapterA spread0 Left page0|spread3 Right page3|Left page2|");
    EXPECT_EQ(state.NavigationDirection(), Direction1D::None);
}

TEST_F(JournalStateTest, AnEmptyBookRefusesEverything) {
    state.Initialize({}, {}, {}, nullptr);
    // The chain stops at the first true, so it passes only if all four moves refuse.
    EXPECT_FALSE(state.NavigatePage(FORWARD) || state.NavigateSpread(FORWARD) || state.NavigateChapter(FORWARD) ||
                 state.Set(0));
    EXPECT_EQ(state.ActivePage(), Direction1D::None);
    EXPECT_THAT(state.Chapters(), ElementsAre('0'));
}

TEST_F(JournalStateTest, StartsWhereThePlayerWouldGoOn) {
    JournalPagesMap pages;
    for (const auto& [key, chapter] : UIStore::Instance()->JournalDefinition()->ChapterMap()) {
        pages[key] = chapter.Pages();
    }
    const JournalLevelState levels(pages);
    EXPECT_EQ(levels.GetOptimalStartLevel(), 61);
    // The same const object answers anew after each change, so it reads the live records.
    Earn(21, 24, 0);
    EXPECT_EQ(levels.GetOptimalStartLevel(), 23);
    Earn(23, 23, 1);
    Earn(62, 62, 0);
    EXPECT_EQ(levels.GetOptimalStartLevel(), 24);
    LevelState::SetCurrentLevelIndex(22);
    EXPECT_EQ(levels.GetOptimalStartLevel(), 22);
    // The next level wins over the current one, though Earn never touched 41.
    LevelState::SetNextLevelIndex(41);
    EXPECT_EQ(levels.GetOptimalStartLevel(), 41);
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
