/*
 * Sends pointer, key and clock input into the screen's panel and checks what its elements report.
 * Record registers a callback that adds a word to m_heard, so the order of events can be compared
 * as a list; exchanging it for an empty list starts the next stage. Elements are shown from
 * markup, and the pointer is moved, pressed and released by hand, each step depending on the ones
 * before.
 */
#include "engine/scene/Destruction.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Slider.h"

namespace Tovemark::Engine {
namespace {

using testing::ElementsAre;

class ElementTest : public UiTest<> {
protected:
    template <class E> void Record(Element* element, std::string word, EventPhase phase = EventPhase::BubbleUp) {
        // The word is captured by value, because the callback outlives this call and its argument.
        element->RegisterCallback<E>([this, word] { m_heard.push_back(word); }, phase);
    }

    std::vector<std::string> m_heard;
    PointerRouter m_pointer{UiPanel::Screen()};
};

TEST_F(ElementTest, AttachesOnceMovesBetweenParentsAndDiesWithoutOne) {
    Show("<Element name='left' style='display: none'/><Element name='right'/>");
    const Ref<Element> page = Element::Create();
    Record<AttachToPanelEvent>(page->AddNew(), "attach");
    Record<DetachFromPanelEvent>(page->Child(0), "detach");
    // Adds a child while the page is being attached. That child must hear of it once, neither
    // missed nor told twice.
    page->RegisterCallback<AttachToPanelEvent>([&] {
        const Ref<Element> late = Element::Create();
        Record<AttachToPanelEvent>(late, "late");
        page->Add(late);
    });
    Get("left")->Add(page);
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("attach", "late"));
    Get("right")->Add(page);
    // The page took the first late child along, and attaching again added another, hence two.
    EXPECT_THAT(m_heard, ElementsAre("detach", "attach", "late", "late"));

    // Cleared from its parent, the page lives only through this pointer, even across a frame, and
    // goes with it.
    std::shared_ptr<Element> kept = Retain(page);
    Get("right")->Clear();
    RunFrames();
    EXPECT_TRUE(page);
    kept.reset();
    EXPECT_FALSE(page);
}

TEST_F(ElementTest, PointerEventsTrickleBubbleAndClickOnlyWhereTheyBegan) {
    // The outer element is not hit itself but still hears its children's events and takes the
    // focus when one is pressed. Fully transparent children can be hit all the same.
    Show(
        "<Element name='outer' picking-mode='Ignore' focusable='true'><Element name='a'/><Element name='b'/></Element>",
        "#a, #b { height: 100px; opacity: 0 }");
    Record<PointerUpEvent>(Get("outer"), "down to", EventPhase::TrickleDown);
    Record<PointerUpEvent>(Get("outer"), "up from");
    Record<PointerEnterEvent>(Get("outer"), "enter outer");
    Record<PointerUpEvent>(Get("b"), "b");
    Record<ClickEvent>(Get("b"), "click");
    Record<PointerLeaveEvent>(Get("a"), "leave a");

    m_pointer.MoveTo({5, 50});
    m_pointer.Press();
    EXPECT_TRUE(Get("outer")->HasFocus());
    m_pointer.MoveTo({5, 150});
    m_pointer.Release();
    // Pressed on a and released on b, so there is no click. Moving between its children does not
    // enter outer again.
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("enter outer", "leave a", "down to", "b", "up from"));

    Get("b")->RegisterCallback<PointerUpEvent>([](PointerUpEvent& event) { event.StopPropagation(); });
    m_pointer.Press();
    m_pointer.Release();
    // Stopping at b silences only the bubbling "up from": the other callback on b still runs, and
    // the click, now begun and ended on b, still comes.
    EXPECT_THAT(m_heard, ElementsAre("down to", "b", "click"));
}

TEST_F(ElementTest, SliderFollowsADragBeyondItsEndsAndStepsOnTheKeys) {
    Show("<Slider name='slider' high-value='10' style='width: 200px; height: 40px'/>");
    std::vector<float> values;
    Get<Slider>("slider")->OnValueChanged += [&](float value) { values.push_back(value); };
    m_pointer.MoveTo({50, 20});
    m_pointer.Press();
    m_pointer.MoveTo({900, 500});
    m_pointer.Release();
    m_pointer.MoveTo({0, 20});
    NavigationMoveEvent left;
    left.direction = {-1, 0};
    UiPanel::Screen().FocusedElement()->SendEvent(left);
    // 50 of 200 pixels is a quarter of 10, so 2.5. The drag past the end stops at 10, the move
    // after the release changes nothing, and the key takes one step down to 9. The press also gave
    // the slider the focus that the key event needs.
    EXPECT_THAT(values, ElementsAre(2.5f, 10.f, 9.f));
}

TEST_F(ElementTest, ScheduleRunsInRealTimeAndOnlyWhileAttached) {
    Show("<Element name='hidden' style='display: none'/>");
    Time::SetScale(0);
    const std::shared_ptr<Element> element = Retain(Element::Create());
    int once = 0;
    int repeats = 0;
    // In milliseconds. A frame takes about 16.7, so 99 falls between the fifth frame at 83 and the
    // sixth at 100 once the element is attached.
    element->Schedule([&] { ++once; }).StartingIn(99);
    const ScheduledItem repeating = element->Schedule([&] { ++repeats; }).Every(50);
    RunFrames(30);
    // Time spent detached does not count towards the delay either, as the five frames below show.
    EXPECT_EQ(once + repeats, 0);

    Get("hidden")->Add(element.get());
    RunFrames(5);
    EXPECT_EQ(once, 0);
    RunFrames();
    EXPECT_EQ(once, 1);
    // Due at 50 and 100, which are the third and the sixth frame.
    EXPECT_EQ(repeats, 2);

    Time::Advance(10);
    RunFrames();
    // The clock jumped over many intervals, but they are made up for by a single run.
    EXPECT_EQ(repeats, 3);
    repeating.Pause();
    RunFrames(30);
    // One single run and three repeats; the pause adds none.
    EXPECT_EQ(once + repeats, 4);
}

} // namespace
} // namespace Tovemark::Engine
