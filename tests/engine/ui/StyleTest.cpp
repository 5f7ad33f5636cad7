/*
 * Checks how rules reach elements: which rule wins, what is inherited, how transitions move a
 * value, and how mistakes in sheets and markup are reported. Most tests read resolved values after
 * a change, some at once and some after a set number of frames. One compares the sheet's indexed
 * matching with a plain test of each rule, so an index that misses a rule shows up there. The
 * transition tests depend on an exact count of frames, as the first frame after a change only
 * starts the movement.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/ui/UiTest.h"

namespace Tovemark::Engine {
namespace {

using StyleTest = UiTest<>;
using testing::HasSubstr;

TEST_F(StyleTest, CascadeGoesBySpecificityThenOrderAndInlineWins) {
    Show("<Element name='top' class='box'><Element><Label name='deep' class='x'/></Element>"
         "<Label name='near' class='x' focusable='true'/></Element>",
         R"(#top { font-size: 50px; opacity: 0.5 }
            .box > .x { width: 3px }  .box .x { width: 2px; height: 2px }  .box > .x { height: 4px }
            Label { width: 1px }  .x:focus { rotate: 9deg }  .box.lit .x { color: tomato 0.5 })");
    // Only a grandchild of the box, so the two child rules do not match it. The later Label rule
    // loses because a type weighs less than classes.
    EXPECT_EQ(Get("deep")->Layout().Size(), Vec2(2, 2));
    // All three class rules weigh the same, so the last to set a property wins: width 2 from the
    // second, height 4 from the third.
    EXPECT_EQ(Get("near")->Layout().Size(), Vec2(2, 4));
    EXPECT_EQ(Get("deep")->Resolved().fontSize, 50);
    // The font size comes down from the top element, the opacity of 0.5 does not.
    EXPECT_EQ(Get("deep")->Resolved().opacity, 1);

    // An inline auto still beats the sheet's 2px, and the label stretches over the panel's width;
    // clearing it brings the sheet's value back.
    Get("deep")->SetStyle(Style::Width, Length::Auto());
    EXPECT_EQ(Get("deep")->Layout().width, 1920);
    Get("deep")->ClearStyle(Style::Width);
    EXPECT_EQ(Get("deep")->Layout().width, 2);

    // The next three changes each act on a label in another way: through an ancestor's class,
    // through an inherited value and through its own focus.
    Get("top")->AddClass("lit");
    Get("top")->SetStyle(Style::FontSize, 20);
    Get("near")->TakeFocus();
    RunFrames();
    EXPECT_EQ(Get("deep")->Resolved().color, ParseColor("tomato 0.5"));
    EXPECT_EQ(Get("deep")->Resolved().fontSize, 20);
    EXPECT_EQ(Get("near")->Resolved().rotate, 9);
}

// A sheet looks only at the rules indexed under the element's name, classes and type and at those that name none, so
// each selector must sit where every element it matches looks.
TEST_F(StyleTest, ASheetMatchesTheSameRulesInTheSameOrderAsTestingEveryRule) {
    // The bodies are mostly empty because only the matching counts. The selectors cover names,
    // classes, types, states and the universal one, with and without ancestors, and some match
    // nothing.
    AddAsset("every.css", R"(
        #top, .box, Label, * { width: 1px }
        .x.y {} .y.x {} Label.x {} Label#deep.x {} #deep:focus {} :hover {} *:focus {} .x:hover {} Label:focus {}
        .box > .x {} .box .x {} #top Label {} .row > Label.y {} Element > * {} #mid > #deep {} .wide .row .y {}
        .box > * > .y:focus {} Slider {} #nothing {} .missing {} .x.missing {} #top > #deep {} * * Label {}
        .row, #mid, Element#mid.row, Element .x, .late {} #renamed .x {} Image.x {} Label Label {} .y {})");
    Show("<Element name='top' class='box wide'><Element name='mid' class='row'>"
         "<Label name='deep' class='x y' focusable='true'/><Label class='y'/><Image class='x'/></Element>"
         "<Label name='near' class='x'/><Element class='x box'><Element class='y'/></Element></Element>");
    const Ref<StyleSheet> sheet = Assets::Load<StyleSheet>("every.css");
    // Returns the number of matches over the whole tree, so the caller can tell that something was
    // compared and that a later change had an effect.
    const auto compare = [&](std::string_view when) {
        std::size_t total = 0;
        for (const Ref<Element>& element : m_root->FindAll()) {
            std::vector<const StyleRule*> expected;
            for (const StyleRule& rule : sheet->Rules()) {
                if (rule.selector.Matches(*element)) {
                    expected.push_back(&rule);
                }
            }
            std::vector<const StyleRule*> indexed;
            sheet->Match(*element, indexed);
            // Comparing the lists of pointers checks order as well, and that a rule reachable
            // through several of an element's classes is not listed twice.
            EXPECT_EQ(indexed, expected) << element->LogName() << " " << when;
            total += expected.size();
        }
        return total;
    };
    const std::size_t before = compare("as shown");
    EXPECT_GT(before, 40u);

    // Changes the kinds of thing a lookup depends on: focus, name, a class gained and a class
    // lost.
    Get("deep")->TakeFocus();
    Get("mid")->SetName("renamed");
    Get("near")->AddClass("late");
    Get("top")->RemoveClass("box");
    RunFrames();
    EXPECT_NE(compare("after the changes"), before);
}

TEST_F(StyleTest, TransitionsRunInRealTimeFromTheShownValue) {
    Show("<Element name='a' style='display: none; opacity: 0; left: 100px'/>",
         "#a { transition: opacity 1s linear, left 1s linear 0.5s }");
    const Ref<Element> element = Get("a");
    // Stops the game's time; transitions have to go on regardless.
    Time::SetScale(0);
    element->SetDisplayed(true);
    element->SetStyle(Style::Opacity, 1);
    element->SetStyle(Style::Left, Length::Percent(50));
    element->SetStyle(Style::Rotate, 90);
    // The first frame starts the transition and 30 more at 60 a second make half of it. The left
    // offset is still waiting out its delay of 0.5 seconds.
    RunFrames(31);
    EXPECT_NEAR(element->Resolved().opacity, 0.5, 1e-3);
    EXPECT_NEAR(element->Layout().x, 100, 0.1);
    // Rotation is not among the listed transitions, so it takes its new value without passing
    // through others.
    EXPECT_EQ(element->Resolved().rotate, 90);

    element->SetStyle(Style::Opacity, 0);
    RunFrames(30);
    // Turned back from the 0.5 shown, not from the 1 it was heading for: 29 moving frames leave
    // 0.5 x (1 - 29/60), about 0.26.
    EXPECT_NEAR(element->Resolved().opacity, 0.26, 0.01);
    // Half way from 100px to 50% of 1920: (100 + 960) / 2 = 530.
    EXPECT_NEAR(element->Layout().x, 530, 0.1);

    element->SetStyle(Style::TransitionDuration, {0});
    element->SetStyle(Style::Opacity, 1);
    RunFrames();
    EXPECT_EQ(element->Resolved().opacity, 1);
}

TEST_F(StyleTest, ATransitionMovesOnOncePerFrameHoweverOftenThePanelIsRefreshed) {
    Show("<Element name='a' style='opacity: 0'/>", "#a { transition: opacity 1s linear }");
    const Ref<Element> element = Get("a");
    element->SetStyle(Style::Opacity, 1);
    RunFrames(2);
    const float shown = element->Resolved().opacity;
    const UiPanel::Work before = UiPanel::Screen().WorkDone();
    for (int i = 0; i < 3; ++i) {
        // Asking for layout and updating the panel within a frame must neither move the transition
        // nor cause new work.
        element->Layout();
        UiPanel::Screen().Update();
    }
    EXPECT_EQ(UiPanel::Screen().WorkDone(), before);
    EXPECT_EQ(element->Resolved().opacity, shown);

    RunFrames();
    EXPECT_GT(element->Resolved().opacity, shown);
    EXPECT_LT(element->Resolved().opacity, 1);

    RunSeconds(1);
    EXPECT_EQ(element->Resolved().opacity, 1);
    const UiPanel::Work done = UiPanel::Screen().WorkDone();
    RunFrames(2);
    // Once a transition has ended it costs no further styling.
    EXPECT_EQ(UiPanel::Screen().WorkDone(), done);
}

TEST_F(StyleTest, MistakesNameFileAndLine) {
    const struct {
        // The message is looked for as a part of a reported mistake. The first case has a comment
        // over two lines, which must still count for the line number; the last fixes only the
        // place.
        std::string path, text, message;
    } cases[] = {
        {"a.css", "/* one\n two */ .a {\n colour: red }", "a.css:3: there is no style property 'colour'"},
        {"b.css", ".a { width: 1px;\n height: tall }", "b.css:2: 'tall' is not a value of height"},
        {"c.css", ".a {}\nLabl {}", "c.css:2: there is no element type"},
        {"d.css", ".a { background-image: url(gone.png) }", "d.css:1: there is no asset 'gone.png'"},
        {"e.xml", "<UI>\n<Buton/></UI>", "e.xml:2: there is no element 'Buton'"},
        {"f.xml", "<UI>\n\n<Label txt='a'/></UI>", "f.xml:3: Label has no attribute 'txt'"},
        {"h.xml", "<UI>\n<Label></UI>", "h.xml:2:"},
    };
    for (const auto& each : cases) {
        AddAsset(each.path, each.text);
    }
    // A single run checks all the files, so a mistake in one must not keep the others from being
    // reported.
    const std::vector<std::string> mistakes = ContentCheck::Run();
    for (const auto& each : cases) {
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(each.message)));
    }
}

} // namespace
} // namespace Tovemark::Engine
