/*
 * Pins down the geometry that the panel computes for elements shown from markup: flexbox
 * placement, wrapped and cut text, scrolling, hiding, and the fit to windows of other shapes. A
 * test shows a small document, finds elements by name in it, and compares their rectangles with
 * numbers worked out by hand. Layout asked for right after a style or text change must already
 * reflect it, so several tests read it without running a frame. Others run frames on purpose,
 * because they count the work done, count events, or wait for a new window size to be taken up.
 */
#include "engine/os/Window.h"
#include "engine/render/text/ShapedText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tovemark::Engine {
namespace {

using LayoutTest = UiTest<>;

// The parent is 400 x 200 in each case, so the expected boxes can be worked out from the styles
// alone.
TEST_F(LayoutTest, PlacesTwoChildrenAsFlexboxDoes) {
    // With padding 10 and gap 20, 400 - 20 - 20 = 360 is left to share 1:3, which gives 90 and
    // 270, and the second child starts at 10 + 90 + 20 = 120. Widths of 600 and 200 overflow by
    // 400 and shrink in proportion to their size, by 300 and 100. With a minimum of 350 the first
    // of two equal children stops there and the other takes the remaining 50.
    const struct {
        // In the reversed row, 25% of 400 is 100, and the right margin of 10 puts a at 400 - 10 -
        // 100 = 290; b then ends where a begins, at 250. An offset such as top: -5px moves a child
        // after it is placed, here from 180 to 175.
        std::string parent, a, b;
        // Space-around shares the free 160 as 40 on each side of each child, hence 40 and 40 + 20
        // + 40 + 40 = 140. In the wrapping row the lines are 0 and 40 high and split the free 160
        // evenly, so the first is 80 high and the second starts at 80. Scale and rotation leave
        // the box as it is.
        Rect boxOfA, boxOfB;
    } cases[] = {
        {"", "height: 30px", "flex-grow: 1", {0, 0, 400, 30}, {0, 30, 400, 170}},
        {"flex-direction: row; padding: 10px; gap: 20px", "flex: 1", "flex: 3", {10, 10, 90, 180}, {120, 10, 270, 180}},
        {"flex-direction: row", "width: 600px", "width: 200px", {0, 0, 300, 200}, {300, 0, 100, 200}},
        {"flex-direction: row", "flex: 1; max-width: 50px", "flex: 1", {0, 0, 50, 200}, {50, 0, 350, 200}},
        {"flex-direction: row", "width: 400px; min-width: 350px", "width: 400px", {0, 0, 350, 200}, {350, 0, 50, 200}},
        {"flex-direction: row-reverse; align-items: center",
         "width: 25%; height: 50%; margin-right: 10px",
         "width: 40px; height: 20px; align-self: flex-end",
         {290, 50, 100, 100},
         {250, 180, 40, 20}},
        {"justify-content: space-between",
         "height: 20px",
         "height: 20px; top: -5px; left: 7px",
         {0, 0, 400, 20},
         {7, 175, 400, 20}},
        {"justify-content: space-around", "height: 20px", "height: 20px", {0, 40, 400, 20}, {0, 140, 400, 20}},
        {"flex-direction: row; flex-wrap: wrap",
         "width: 300px",
         "width: 300px; height: 40px",
         {0, 0, 300, 80},
         {0, 80, 300, 40}},
        {"flex-direction: row",
         "width: 50px; height: 50px; margin: auto",
         "width: 50px",
         {150, 75, 50, 50},
         {350, 0, 50, 200}},
        {"padding: 20px; align-items: center",
         "position: absolute; inset: 10px 5%",
         "position: absolute; bottom: 0; width: 60px; height: 30px",
         {20, 10, 360, 180},
         {170, 170, 60, 30}},
        {"", "display: none; height: 90px", "height: 10px; scale: 3; rotate: 45deg", {}, {0, 0, 400, 10}},
    };
    for (const auto& each : cases) {
        Show(Format("<Element style='width: 400px; height: 200px; {0}'><Element name='a' style='{1}'/>"
                    "<Element name='b' style='{2}'/></Element>",
                    each.parent, each.a, each.b));
        EXPECT_EQ(Get("a")->Layout(), each.boxOfA) << each.parent << " | " << each.a;
        EXPECT_EQ(Get("b")->Layout(), each.boxOfB) << each.parent << " | " << each.b;
    }
}

TEST_F(LayoutTest, TextWrapsAndItsContainersFollowAtOnce) {
    Show("<Element name='row' style='width: 300px; flex-direction: row; align-items: flex-start; line-height: 1'>"
         "<Element style='width: 100px; flex-shrink: 0'/>"
         "<Label name='text' text='one' style='white-space: normal; font-size: 40px'/></Element>");
    // With a line height of 1 and a 40px font each line is 40 high, so the row's height counts the
    // lines.
    EXPECT_EQ(Get("row")->Layout().height, 40);

    Get<Label>("text")->SetText("elephant <b>elephant</b> elephant");
    // The fixed 100px neighbour leaves 200px for the label, where each word needs a line of its
    // own: 3 x 40 = 120. No frame runs between the change and this reading.
    EXPECT_EQ(Get("row")->Layout().height, 120);

    // No blanks to break at; the full stop must not open a line, and so takes the character before it along.
    Get<Label>("text")->SetText("あいうえお。かきくけ");
    // Five characters of 40px fill a line, so ten would fit in two lines. As お moves down together
    // with the full stop, the lines hold four, five and one characters, which makes three.
    EXPECT_EQ(Get("row")->Layout().height, 120);
}

TEST_F(LayoutTest, TextThatMayBeCutIsCutOnlyByTheBoxItIsGiven) {
    // Measured without a width limit at a font size of one, then multiplied by the 30px that the
    // label uses.
    const float full = ShapedText("Secret found!", *Font::Default()).Measure({}).x * 30;
    // The text must be wider than the 100px left inside the band, or the cases that expect a cut
    // would prove nothing.
    ASSERT_GT(full, 100);
    const struct {
        std::string parent, band;
        // Expected width of the label. A band held to its parent's 200px has 200 - 2 x 50 = 100
        // left for the text.
        float width;
    } cases[] = {
        // A centred band may stand out of its parent, as a ribbon across a sticker does, and so may a placed one.
        {"align-items: center", "", full},
        {"align-items: center", "max-width: 200px", 100},
        {"", "", 100},
        {"flex-direction: row", "", 100},
        {"", "position: absolute", full},
    };
    for (const auto& each : cases) {
        Show(Format("<Element style='width: 200px; height: 200px; {0}'><Element name='band' style='padding: 0 50px; {1}'>"
                    "<Label name='text' text='Secret found!' style='font-size: 30px; text-overflow: ellipsis'/>"
                    "</Element></Element>",
                    each.parent, each.band));
        EXPECT_FLOAT_EQ(Get("text")->Layout().width, each.width) << each.parent << " | " << each.band;
        EXPECT_FLOAT_EQ(Get("band")->Layout().width, each.width + 100) << each.parent << " | " << each.band;
    }

    // Cutting is for painting, and turning it off afterwards leaves the size as it was.
    Get("text")->SetStyle(Style::TextOverflow, TextOverflowStyle::Clip);
    // The document of the last case is still shown, the placed band whose label had its full
    // width.
    EXPECT_FLOAT_EQ(Get("text")->Layout().width, full);
}

TEST_F(LayoutTest, OnlyWhatChangedIsWorkedOn) {
    Show("<Element name='still'><Label text='a'/><Label text='b'/></Element><Element name='fading'/>");
    // Show has already run frames, so the first styling and layout are not part of the difference.
    const UiPanel::Work before = UiPanel::Screen().WorkDone();
    RunFrames(3);
    EXPECT_EQ(UiPanel::Screen().WorkDone(), before);

    Get("fading")->SetStyle(Style::Opacity, 0.5f);
    RunFrames(3);
    // Opacity moves nothing, so one element is styled again and none is laid out.
    EXPECT_EQ(UiPanel::Screen().WorkDone(), (UiPanel::Work{before.styled + 1, before.laidOut}));
}

TEST_F(LayoutTest, SubtreeComesBackAfterDisplayNoneAndReportsIt) {
    Show("<Element name='outer'><Element><Element name='inner' style='height: 10px'/></Element></Element>");
    int changes = 0;
    // Registered after the first layout, so only the hiding and the showing are counted, one each.
    // The frames between them are needed for both to be seen.
    Get("inner")->RegisterCallback<GeometryChangedEvent>([&] { ++changes; });
    Get("outer")->SetDisplayed(false);
    RunFrames();
    Get("outer")->SetDisplayed(true);
    RunFrames();
    EXPECT_EQ(Get("inner")->Layout(), (Rect{0, 0, 1920, 10}));
    EXPECT_EQ(changes, 2);
}

TEST_F(LayoutTest, ScrollViewStopsExactlyAtItsEnd) {
    Show("<ScrollView name='view' style='height: 100px'><Element name='tall' style='height: 350px'/></ScrollView>");
    Get<ScrollView>("view")->SetScrollOffset(1000);
    // The furthest offset is the content's height less the view's, 350 - 100 = 250, and 1000 is
    // cut down to it.
    EXPECT_EQ(Get<ScrollView>("view")->ScrollOffset(), 250);
    EXPECT_EQ(Get("tall")->PanelBounds().y, -250);
}

TEST_F(LayoutTest, AnUprightWindowTurnsThePanelAndShrinksWhatDoesNotFit) {
    AddAsset("test/fit.xml", "<UI><Element name='wide' style='width: 1620px; height: 100px'/></UI>");
    const Ref<SceneObject> fitted = Spawn("components: [ScreenDocument: {source: test/fit.xml, fitSize: [1620, 1200]}]");
    // Both documents hold an element named wide. Get searches the one shown last, this one, so the
    // fitted one has to be searched from its own root.
    const Ref<Element> plain = Show("<Element name='wide' style='width: 1620px; height: 100px'/>");
    const Ref<Element> root = fitted->GetComponent<ScreenDocument>()->Root();
    // The fitted root still covers the whole panel at each scale; the width of its child is what
    // shows the shrinking. The plain document keeps 1620 even where the panel is narrower.
    const auto check = [&](Vec2 panel, bool portrait, float fittedWidth) {
        RunFrames();
        EXPECT_EQ(UiPanel::Screen().Size(), panel);
        EXPECT_EQ(root->HasClass("portrait"), portrait);
        EXPECT_EQ(plain->HasClass("portrait"), portrait);
        EXPECT_FLOAT_EQ(root->PanelBounds().width, panel.x);
        EXPECT_FLOAT_EQ(root->PanelBounds().height, panel.y);
        EXPECT_FLOAT_EQ(root->Find("wide")->PanelBounds().width, fittedWidth);
        EXPECT_EQ(Get("wide")->PanelBounds().width, 1620);
    };

    // Not as tall as the fit size, the fitted document shrinks to the panel's height.
    check({1920, 1080}, false, 1620 * 0.9f);
    // The short side keeps its 1080 units, and the fitted document shrinks to the panel's width.
    Window::Open("upright", Int2(540, 960));
    // 1080 / 1620 is a smaller scale than 1920 / 1200, so the width decides, and 1620 comes out as
    // 1080.
    check({1080, 1920}, true, 1080);
    Window::Open("four by three", Int2(1440, 1080));
    // The panel is larger than the fit size both ways, and a document that fits is not enlarged.
    check({1920, 1440}, false, 1620);
}

} // namespace
} // namespace Tovemark::Engine
