/*
 * Runs the fallback version of the journal through the shared journal fixture. Each test earns
 * levels first, then opens the book and steers it by keys, clicks or direct calls, comparing the
 * spread, the page and the selected level. A navigation call returns whether the book moved, which
 * is how the tests tell a refused step from one taken.
 */
#include "game/content/LevelStore.h"
#include "game/journal/JournalTest.h"
#include "game/journal/fallback/Journal.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using namespace testing;

struct FallbackJournalTest : JournalTest {
    Ref<Journal> Open() { return OpenBook<Journal>("MainMenuFallback"); }
};

TEST_F(FallbackJournalTest, ReopenedOnItsFirstSpreadItShowsThatSpread) {
    const Ref<Journal> book = Open();
    EXPECT_TRUE(LevelData::GetLevelById(21)->IsUnlocked());
    EXPECT_FALSE(book->NavigatePanel(-1));
    Key("enter");
    Key("enter");
    EXPECT_EQ(Spread(), "A4|B4");
    Reopen();
    EXPECT_EQ(Spread(), "PageOne|PageChapters");
}

TEST_F(FallbackJournalTest, OpensAtTheFrontierAndNumbersItsLevels) {
    Earn(21, 22, 1);
    Earn(23, 24, 0);
    Open();
    EXPECT_THAT(Selected(), ElementsAre(23));
    // The secret level 23 shares the number of the level before it, so later numbers lag by one:
    // 24 is 03 and 28, the eighth level, is 07.
    for (const auto& [id, label] : {std::pair(23, "02-S"), {24, "03"}, {28, "07"}}) {
        EXPECT_EQ(PanelOf(id)->Find<Label>("Number")->Text(), label);
    }
    Click(PanelOf(24));
    EXPECT_TRUE(Scenes::FindFirst<LevelSelectDialog>()->IsOpen());
    EXPECT_THAT(Selected(), ElementsAre(24));
}

TEST_F(FallbackJournalTest, JumpsLockedWorldsOnlyToAndFromTheBonusWorld) {
    Earn(21, 28, 3);
    Earn(41, 41, 0);
    const Ref<Journal> book = Open();
    EXPECT_TRUE(book->NavigateDoublePage(1));
    EXPECT_EQ(book->Selected(), (PanelPlace{12, 0}));
    EXPECT_TRUE(book->NavigateDoublePage(-1));
    EXPECT_EQ(book->Selected().page, 9);

    // One missing sticker in the first world is enough to refuse the jump that worked above.
    LevelData::GetLevelById(21)->SetTaskThreeCompleted(false);
    Reopen();
    EXPECT_FALSE(book->NavigateDoublePage(1));
}

TEST_F(FallbackJournalTest, AnEmptyLastPageLeadsIntoNoLockedWorld) {
    Earn(21, 28, 1);
    Earn(41, 45, 1);
    Earn(51, 51, 0);
    const Ref<Journal> book = Open();
    ASSERT_EQ(book->Selected().page, 10);
    // The direct call and the arrow key must both be refused, and the selection must stay where it
    // was.
    EXPECT_FALSE(book->NavigatePage(1));
    Key("rightArrow");
    EXPECT_EQ(book->Selected(), (PanelPlace{10, 0}));
    EXPECT_THAT(Selected(), ElementsAre(51));
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
