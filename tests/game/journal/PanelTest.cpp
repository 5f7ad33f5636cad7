/*
 * Checks a level panel's look and behaviour in the real interface: sticker slots, bonus badge,
 * picking, dimming and the selected look. Most tests build one panel from markup attributes,
 * change it through its setters, and read the inline styles of its named parts. Two go further:
 * one compares a panel bound under held redraws with a panel redrawn field by field, and the other
 * selects each panel of whole page templates in turn and tests the geometry against its
 * neighbours.
 */
#include "game/content/UIStore.h"
#include "game/content/VectorImageExtensions.h"
#include "game/journal/JournalTest.h"
#include "game/journal/pages/PageTemplates.h"
#include "game/journal/panel/PanelList.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UIResolutionHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using namespace testing;

class PanelTest : public JournalTest {
protected:
    // The attributes go inside the tag as they are, so their values need single or double quotes
    // of their own.
    Ref<Panel> ShowPanel(std::string_view attributes) {
        Show(Format("<Panel name='panel' {0}/>", attributes));
        return Get<Panel>("panel");
    }

    Ref<Element> Slot(int number) const { return Get(Format("Sticker{0}", number)); }

    std::vector<float> SlotScales() const {
        std::vector<float> scales;
        for (int number = 1; number <= 3; ++number) {
            // The -1 stands for a slot with no inline scale, which keeps it apart from 0, a
            // sticker waiting to pop in, and 1, one in full view.
            scales.push_back(Slot(number)->InlineStyle(Style::Scale).value_or(Vec2(-1)).x);
        }
        return scales;
    }

    static Background Sprite(std::string_view name) { return UiSprite(name); }
};

TEST_F(PanelTest, MarkupPlacesTheStickersAndSetsBothTablesOfMoves) {
    const Ref<Panel> panel = ShowPanel(
        "star1-anchor='TopRight' sticker1-position='10 20' sticker1-rotation='5' sticker2-position='30 40' "
        "sticker3-rotation='-7' navigation-down='2' navigation-left='-3' navigation-up='-2' navigation-right='3' "
        "navigation-down-flipped='4' navigation-left-flipped='1' navigation-up-flipped='-4' "
        "navigation-right-flipped='-1' navigation-index-l='6' navigation-index-r='2'");

    // The components run down, left, up, right, whatever the order of the attributes. The flipped
    // attributes fill the second table in the same order.
    EXPECT_EQ(panel->NavigationL(), Vec4(2, -3, -2, 3));
    EXPECT_EQ(panel->NavigationR(), Vec4(4, 1, -4, -1));
    EXPECT_EQ(panel->NavigationIndexL(), 6);
    EXPECT_EQ(panel->NavigationIndexR(), 2);

    // The one anchor moves all three slots; each keeps its own offset and turn.
    const struct {
        int slot;
        float right, top, rotation;
    } expected[] = {{1, 10, 20, 5}, {2, 30, 40, 0}, {3, 230, 260, -7}};
    // The TopRight anchor makes the first number of a position the distance from the right edge,
    // so Left must go back to auto. Slot 2 has no rotation in the markup and gets 0; slot 3 has no
    // position and keeps its default of 230 and 260.
    for (const auto& [slot, right, top, rotation] : expected) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Slot(slot)->InlineStyle(Style::Left), Length::Auto());
        EXPECT_EQ(Slot(slot)->InlineStyle(Style::Right), Length(right));
        EXPECT_EQ(Slot(slot)->InlineStyle(Style::Top), Length(top));
        EXPECT_EQ(Slot(slot)->InlineStyle(Style::Rotate), rotation);
    }
}

TEST_F(PanelTest, OnlyStickersNotYetShownPopInAndTheyAreClaimedOnce) {
    const Ref<Panel> panel = ShowPanel("level-id='21' is-unlocked='true' sticker-count='2' sticker-claimed-count='1'");
    // Slot 1 was claimed and stays in view, slot 2 is earned but not yet shown and waits at 0, and
    // slot 3 is not earned, so its empty picture is in view at full size.
    EXPECT_THAT(SlotScales(), ElementsAre(1, 0, 1));
    EXPECT_EQ(Slot(2)->InlineStyle(Style::BackgroundImage), Sprite("Sticker_A"));
    EXPECT_EQ(Slot(3)->InlineStyle(Style::BackgroundImage), Sprite("Sticker_A_Empty"));

    panel->SetStickerClaimedCount(0);
    panel->SetStickerCount(3);
    EXPECT_THAT(SlotScales(), Each(0));
    // Resolving starts the pops and claims them in one go. Slot n starts 0.15 * (n - 1) seconds
    // in, so the third starts at 0.3, and the 0.6 returned reaches 0.3 past that. A second call
    // finds nothing waiting and returns 0.
    EXPECT_FLOAT_EQ(panel->ResolveAnimations(), 0.6f);
    EXPECT_THAT(SlotScales(), Each(1));
    std::vector<float> delays;
    for (int number = 1; number <= 3; ++number) {
        delays.push_back(Slot(number)->InlineStyle(Style::TransitionDelay).value_or(std::vector<float>{-1}).at(0));
    }
    EXPECT_THAT(delays, ElementsAre(0, FloatEq(0.15f), FloatEq(0.3f)));
    EXPECT_EQ(panel->StickerClaimedCount(), 3);
    EXPECT_EQ(panel->ResolveAnimations(), 0);
    // The book asks for the record, so there is one to claim in even when nothing was waiting.
    ASSERT_NE(LevelData::GetLevelById(21), nullptr);
}

TEST_F(PanelTest, ABonusBadgeCountsTheNeededWorldAndPulsesOnlyOnceItIsEarned) {
    const Ref<Panel> panel =
        ShowPanel("is-bonus='true' world-letter-needed='Q' stickers-needed='5' is-flipped='true'");
    const Ref<Element> badge = Get("Bonus");
    // The campaign has no world Q, so the count is -1, and the label shows it unchanged.
    EXPECT_EQ(panel->StickersInWorld(), -1);
    EXPECT_FALSE(panel->IsUnlockable());
    EXPECT_EQ(badge->InlineStyle(Style::Display), DisplayStyle::Flex);
    EXPECT_EQ(Get<Label>("BonusNumbers")->Text(), "-1 / 5");
    EXPECT_EQ(Get("BonusSticker")->InlineStyle(Style::BackgroundImage), Sprite("Sticker_Q_Empty"));
    RunSeconds(1);
    // The flipped panel mirrors its badge with a negative x. After a second it is still at rest,
    // as the bonus is not earned.
    EXPECT_EQ(badge->InlineStyle(Style::Scale), Vec2(-1, 1));

    // A need of 0 counts as met even though the world's count is -1.
    panel->SetStickersNeeded(0);
    EXPECT_TRUE(panel->IsUnlockable());
    std::vector<Vec2> scales;
    for (int beat = 0; beat < 3; ++beat) {
        RunSeconds(0.8);
        scales.push_back(*badge->InlineStyle(Style::Scale));
    }
    // Which end of the pulse is seen first is left open, so the order is free and the third sample
    // may be anything. Both ends keep the negative x, so the pulse must not undo the mirroring.
    EXPECT_THAT(scales, UnorderedElementsAre(Vec2(-1.08f, 1.08f), Vec2(-1, 1), _));
    EXPECT_NE(scales[0], scales[1]);

    panel->SetIsUnlocked(true);
    EXPECT_EQ(badge->InlineStyle(Style::Display), DisplayStyle::None);
}

TEST_F(PanelTest, APanelBoundAtOnceLooksAsOneSetAFieldAtATime) {
    // Holds what a redraw can leave on one part. The optionals tell a style that was never set
    // inline from one set to its default, so a leftover style shows up as a difference.
    struct Look {
        std::string name;
        std::vector<std::string> classes;
        std::optional<Background> background;
        std::optional<Vec2> scale;
        std::optional<DisplayStyle> display;
        std::optional<std::vector<std::string>> transition;
        std::string text;
        bool operator==(const Look&) const = default;
    };
    const auto look = [](const Panel& panel) {
        std::vector<Look> parts;
        for (const Ref<Element>& part : panel.FindAll<Element>()) {
            const Ref<Label> label = part.As<Label>();
            parts.push_back({part->Name(), part->Classes(), part->InlineStyle(Style::BackgroundImage),
                             part->InlineStyle(Style::Scale), part->InlineStyle(Style::Display),
                             part->InlineStyle(Style::TransitionProperty), label ? label->Text() : ""});
        }
        return std::pair(panel.Classes(), parts);
    };
    // Four levels with three stickers each give world A 12, so a need of 12 is met. A need of 30
    // is out of reach, since the eight levels of A give 24 at most.
    Earn(21, 24, 3);
    const struct {
        bool unlocked, bonus;
        int stickers, claimed, needed;
    } cases[] = {{false, false, 0, 0, 0}, {true, false, 3, 1, 0}, {true, false, 0, 0, 0},
                 {false, true, 0, 0, 12}, {false, true, 0, 0, 30}, {true, true, 2, 2, 12}};
    for (const auto& [unlocked, bonus, stickers, claimed, needed] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2} {3} {4}", unlocked, bonus, stickers, claimed, needed));
        Show("<Element><Panel name='one' is-flipped='true'/><Panel name='two' is-flipped='true'/></Element>");
        // One routine binds both panels, so the held redraws are the only difference between them.
        const auto bind = [&](Panel& panel) {
            panel.SetWorldLetter('Z');
            panel.SetWorldLetterNeeded('A');
            panel.SetLevelNumber(3);
            panel.SetBackgroundIndex(2);
            panel.SetLevelRef("Z02");
            panel.SetLevelId(62);
            panel.SetIsBonus(bonus);
            panel.SetIsUnlocked(unlocked);
            panel.SetStickerCount(stickers);
            panel.SetStickersNeeded(needed);
            panel.SetStickerClaimedCount(claimed);
        };
        const Ref<Panel> one = Get<Panel>("one");
        const Ref<Panel> two = Get<Panel>("two");
        bind(*one);
        {
            // The holds are let go at the end of this block, the inner one first, so the looks can
            // be compared only after it.
            const PanelRedrawsHeld held({two});
            bind(*two);
            // Holds nest.
            const PanelRedrawsHeld inner({two});
            two->SetIsFlipped(true);
        }
        EXPECT_EQ(look(*two), look(*one));
        // A bonus that is earned pulses, in step with the other.
        RunSeconds(0.9);
        EXPECT_EQ(look(*two), look(*one));
        EXPECT_EQ(two->ResolveAnimations(), one->ResolveAnimations());
        // Resolving changes the slots that were waiting, as with 3 stickers and 1 claimed, so the
        // looks are compared once more.
        EXPECT_EQ(look(*two), look(*one));
    }
}

TEST_F(PanelTest, ALockedPanelIsNotPickedAndADimmedOneKeepsOnlyItsOutline) {
    const Ref<Panel> panel = ShowPanel("level-id='21'");
    int picks = 0;
    // The event belongs to the class, not to this panel, so a pick on another panel would be
    // counted too.
    Panel::OnPicked += [&](const Sender&, Ref<JournalState>) { ++picks; };
    panel->Pick(nullptr);
    EXPECT_EQ(picks, 0);
    panel->SetIsUnlocked(true);
    panel->Pick(nullptr);
    EXPECT_EQ(picks, 1);

    panel->SetIsInBackground(true);
    for (const char* part : {"BackgroundImage", "ObjectImage", "Number", "Icon", "Sticker2"}) {
        EXPECT_EQ(Get(part)->InlineStyle(Style::Opacity), 0) << part;
    }
    EXPECT_EQ(Get("Border")->InlineStyle(Style::Opacity), 0.5f);
}

TEST_F(PanelTest, ASelectedPanelLeavesTheNumbersOfItsNeighboursInView) {
    using enum PageLayout;
    for (const PageLayout layout : {A3, C3, A4, B4, A5, B5}) {
        for (const Direction1D side : {Direction1D::Left, Direction1D::Right}) {
            SCOPED_TRACE(EnumName(layout) + " " + ToHString(side));
            // A scale of -1 mirrors the page for the right side, so each layout is tried both ways
            // round.
            Show(Format("<Element name='page' style='position: absolute; left: 400px; top: 60px; width: 760px; "
                        "height: 900px; scale: {0} 1'/>",
                        side == Direction1D::Left ? 1 : -1));
            PageTemplates::CloneInto(*Get("page"), layout);
            const PanelList panels = CollectPanels(*Get("page"), side);
            for (const Ref<Panel>& selected : panels) {
                selected->SetIsSelected(true);
                selected->BringToFront();
                // Gives the selected look time to settle before positions are read.
                RunSeconds(0.3);
                // The mat is the panel's mask, stretched over the mat's box.
                const Ref<Element> mat = selected->Find("FocusBg1");
                const auto isOnMat = [&](Vec2 pixel) {
                    // Bounds are in panel units from the top left, so they are first scaled to
                    // screen pixels and turned to the device's origin. In the mat's own space the
                    // point is then divided by the box size: (50, 25) in a box of 200 by 100
                    // becomes (0.25, 0.25), the fraction at which the mask is asked.
                    const Vec2 point = App::ScriptedDevices::FromTopLeft(pixel * UiPanel::ScreenScale());
                    const Rect box = mat->Layout();
                    const Vec2 uv = UIResolutionHelper::ChangeCoordinatesTo(mat, point) / Vec2(box.width, box.height);
                    const auto mask = mat->InlineStyle(Style::BackgroundImage)->As<VectorImage>();
                    return VectorImageExtensions::OverlapsPoint(*mask, uv);
                };
                for (const Ref<Panel>& neighbour : panels) {
                    const Rect number = neighbour->Find("Number")->PanelBounds();
                    // Only the four corners of a number are tested, not its edges or middle.
                    for (const Vec2& corner : {number.Min(), number.Max(), Vec2(number.x, number.Max().y),
                                              Vec2(number.Max().x, number.y)}) {
                        EXPECT_TRUE(neighbour == selected || !isOnMat(corner))
                            << neighbour->Name() << " under " << selected->Name();
                    }
                }
                // Without this the next round would have two selected panels on the page.
                selected->SetIsSelected(false);
            }
        }
    }
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
