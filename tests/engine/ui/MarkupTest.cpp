/*
 * Checks that loaded markup can be cloned into element trees again and again. Trees are compared
 * as text made by a recursive outline, so one comparison covers types, names, classes, contents
 * and child order. Mistakes in attribute values belong to cloning, not to loading, which the last
 * test separates.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"

namespace Tovemark::Engine {
namespace {

class MarkupTest : public UiTest<> {
protected:
    // The counter gives each call a file name of its own. The root of an instantiated tree takes
    // that name, which is why markup0 appears in an expected outline.
    Ref<Markup> Write(std::string_view tags) {
        const std::string name = Format("test/markup{0}.xml", m_files++);
        AddAsset(name, Format("<UI class='outer'>{0}</UI>", tags));
        return Assets::Load<Markup>(name);
    }

    /// The tree as text: type, name, classes, and what a label or a slider holds.
    static std::string Outline(const Element& element) {
        // Children follow in brackets, each with a blank after it, so expected strings end in " )"
        // where there are children and "()" where there are none.
        std::string text = element.TypeName() + "#" + element.Name();
        for (const std::string& name : element.Classes()) {
            text += "." + name;
        }
        if (const auto* label = dynamic_cast<const Label*>(&element)) {
            text += "'" + label->Text() + "'";
        }
        if (const auto* slider = dynamic_cast<const Slider*>(&element)) {
            text += Format("={0}", slider->Value());
        }
        text += "(";
        for (const Ref<Element>& child : element.Children()) {
            text += Outline(*child) + " ";
        }
        return text + ")";
    }

private:
    int m_files = 0;
};

// The slider's value of 5 lies above its high value, so a clone holds 4.
constexpr std::string_view TREE = "<Element name='Card' class='card wide'>"
                                  "  <Label name='Title' text='Hello'/>"
                                  "  <Slider low-value='2' high-value='4' value='5'/>"
                                  "</Element>"
                                  "<Label name='Foot' class='foot' text='Bye'/>";

TEST_F(MarkupTest, EachCloneIsAFreshCopyWithItsAttributesApplied) {
    const Ref<Markup> markup = Write(TREE);
    const Ref<Element> first = markup->Instantiate();
    const std::string outline = Outline(*first);
    EXPECT_EQ(outline, "Element#markup0.outer(Element#Card.card.wide(Label#Title'Hello'() "
                       "Slider#=4(Element#.slider__track() Element#.slider__fill() Element#.slider__handle() ) ) "
                       "Label#Foot.foot'Bye'() )");

    // A change to one clone is not seen in the next.
    first->Find<Label>("Title")->SetText("Changed");
    first->Find("Card")->AddClass("extra");
    const Ref<Element> second = markup->Instantiate();
    EXPECT_EQ(Outline(*second), outline);
    // Equal outlines could also come from one shared element, so identity is compared as well.
    EXPECT_NE(first->Find("Title"), second->Find("Title"));
}

TEST_F(MarkupTest, CloningPartByPartGivesWhatOneCloneGives) {
    const Ref<Markup> markup = Write(TREE);
    // Part 0 is the root tag with its class, and each top-level child with all it contains is one
    // more part: 1 + 2 = 3.
    ASSERT_EQ(markup->PartCount(), 3);
    const Ref<Element> whole = Element::Create();
    markup->CloneInto(*whole);

    const Ref<Element> inParts = Element::Create();
    // Part 0 goes first and gives the target the root's class without adding children.
    markup->ClonePart(*inParts, 0);
    EXPECT_EQ(Outline(*inParts), "Element#.outer()");
    for (std::size_t part = 1; part < markup->PartCount(); ++part) {
        markup->ClonePart(*inParts, part);
    }
    EXPECT_EQ(Outline(*inParts), Outline(*whole));
}

TEST_F(MarkupTest, AValueThatDoesNotFitFailsEveryCloneButNotTheLoad) {
    const Ref<Markup> markup = Write("<Slider value='lots'/>");
    ASSERT_TRUE(markup);
    const Ref<Element> page = Element::Create();
    EXPECT_THROW(markup->CloneInto(*page), ContentError);
    // The second try shows that the failure is not used up by the first.
    EXPECT_THROW(markup->CloneInto(*page), ContentError);
    // A clone that throws leaves no half-built children in its target.
    EXPECT_EQ(page->ChildCount(), 0);
}

} // namespace
} // namespace Tovemark::Engine
