/*
 * Exercises the foundation types the game is built on: singletons, priority signals, layout
 * rectangles and the attributes that steer an inspector. The singleton tests spawn objects from
 * inline YAML and let frames run, so that creation, activation and destruction happen in engine
 * order, and then compare a string of marks. The remaining tests call the types directly and
 * compare returned values, logged messages or exceptions.
 */
#include "game/GameTest.h"
#include "game/foundation/PrioritySignal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/foundation/inspector/ConditionAttribute.h"
#include "game/foundation/inspector/SuperIcon.h"
#include "game/foundation/inspector/SuperLayoutRect.h"

namespace Tovemark::Games {

// Each lifecycle hook adds its mark to one string shared by both instances, so the string shows
// the order across objects. The tests compare the whole string, which must therefore be empty when
// they begin.
struct Referee : SingletonBehaviour<Referee> {
    void AfterCreate() override { trace += 'c'; }
    void OnActivate() override { trace += 'a'; }
    void OnAfterDestroy() override { trace += 'd'; }
    static inline std::string trace;
};

struct Whistle : LazySingletonBehaviour<Whistle> {};

namespace {

using namespace testing;
using BehaviourTest = GameTest;

TEST_F(BehaviourTest, TheFirstSingletonRegistersAndADuplicateTakesItsObjectWithIt) {
    Types::Register<Referee>();
    EXPECT_FALSE(Referee::Instance());
    EXPECT_THAT(m_log.Errors(),
                ElementsAre("Trying to access Tovemark.Games.Referee singleton before it is initialized."));

    const Ref<SceneObject> pitch =
        Spawn("children: [{name: A, components: [Referee]}, {name: B, components: [Referee]}]");
    RunFrames();
    // A is created and activated, giving "ca". B adds just the "d" of its destruction: a duplicate
    // is removed before its own creation or activation hook runs.
    EXPECT_EQ(Referee::trace, "cad");
    EXPECT_EQ(Referee::Instance()->sceneObject(), pitch->Find("A"));
    EXPECT_FALSE(pitch->Find("B"));

    Destroy(pitch);
    RunFrames();
    EXPECT_FALSE(Referee::Exists());
    // Nothing spawned a Whistle, so this first access has to make the object that carries it. The
    // search below then finds that one instance and no second.
    EXPECT_EQ(Whistle::Instance()->sceneObject()->Name(), "Tovemark.Games.Whistle [Singleton]");
    EXPECT_THAT(Scenes::FindAll<Whistle>(), ElementsAre(Whistle::Instance()));
}

TEST_F(BehaviourTest, ASingletonIsAdoptedBeforeItsOwnCreation) {
    struct Early : SuperBehaviour {
        void OnCreate() override { Referee::trace += Referee::Instance() ? '+' : '-'; }
    };
    Types::RegisterAs<Early>("Early");
    Types::Register<Referee>();
    Spawn("children: [{components: [Early]}, {components: [Referee]}]");
    // Early sits in the earlier child, so its hook runs before Referee adds "c". The plus shows
    // that Instance() already answers at that moment, which means registration cannot be left to
    // the singleton's own creation.
    EXPECT_EQ(Referee::trace, "+ca");
}

TEST_F(BehaviourTest, PrioritySignalsGoByPriorityAndReportWhoActed) {
    std::string trace;
    const auto observer = [&](char mark, bool acts) -> Delegate<bool()> {
        // The comma expression adds the mark first and then returns whether the observer claims to
        // have acted.
        return [&trace, mark, acts] { return trace += mark, acts; };
    };
    // Kept in a variable because the same delegate is subscribed twice and later removed. A second
    // call to observer would make a different one.
    const Delegate<bool()> late = observer('a', true);
    PrioritySignal<> signal;
    signal.OnFired += [&] { trace += '!'; };
    signal.Subscribe(late, 1);
    signal += observer('b', false);
    signal += [&] { trace += 'c'; };
    signal.Subscribe(late, -5);
    signal.Invoke();
    // Unsubscribing through a temporary copy also silences the original, so copies share their
    // observers.
    PrioritySignal<>(signal).Unsubscribe(late);
    signal.Invoke();
    // The first round gives "bc!a!": b returns false and earns no mark, c returns nothing yet
    // counts as having acted, and a returns true. Despite two subscriptions a is heard once, after
    // the others. The second round, without a, gives "bc!".
    EXPECT_EQ(trace, "bc!a!bc!");

    PrioritySignal<int> valued;
    valued.OnFired += [](const Sender&, int) { ADD_FAILURE(); };
    valued += [&](const Sender&, int value) { trace = std::to_string(value); };
    // On a signal that carries a value, an observer that returns nothing does not raise OnFired,
    // unlike c above.
    valued.Invoke(nullptr, 4);
    EXPECT_EQ(trace, "4");

    const SignalRelay<> relay([] {});
    EXPECT_FALSE((Signal<>() + relay - relay).HasObservers());
}

TEST_F(BehaviourTest, ALayoutRectangleSpeaksInTheTermsOfItsPreset) {
    const Ref<SceneObject> frame = Spawn(R"(
components: [LayoutRect: {offsetMin: 0, offsetMax: [400, 200]}]
children: [components: [LayoutRect: {offsetMin: [-30, -20], offsetMax: [10, 20]}]])");
    SuperLayoutRect rect = *frame->Child(0)->AddComponent<SuperBehaviour>()->layoutRect();
    // The parent measures 400 by 200 and the child is anchored at its centre, so each inset is
    // half the parent less the offset: 200 - 30 = 170 left, 200 - 10 = 190 right, 100 - 20 = 80
    // below and above.
    EXPECT_EQ(Vec4(rect.Left(), rect.Right(), rect.Bottom(), rect.Top()), Vec4(170, 190, 80, 80));
    rect.SetLeft(5);
    rect.SetWidth(60);
    // The refused SetLeft changed nothing. PosX is still the middle of the old offsets, (-30 + 10)
    // / 2 = -10, and SetWidth grew the rectangle around it from 40 to 60.
    EXPECT_EQ(rect.ToString(), "MiddleCenter | PosX: -10 | PosY: 0 | Width: 60 | Height: 40 | PosZ: 0");
    EXPECT_THAT(m_log.Warnings(), ElementsAre("Setting Left of a Center element is not supported."));

    for (const AnchorPreset preset : EnumValues<AnchorPreset>()) {
        rect.SetAnchor(preset);
        EXPECT_EQ(rect.Anchor(), preset);
    }
    // The loop leaves the last preset in force, and the width below depends on it: 10 off one side
    // and 30 off the other leave 360 of 400.
    rect.SetPosX(10);
    rect.SetRight(30);
    EXPECT_EQ(rect.Width(), 360);
    // Writing the base field goes around the setters and leaves anchors that match no preset, so
    // Left() has no terms in which to answer and throws.
    static_cast<LayoutRect&>(rect).anchorMin = Vec2(0.25f);
    EXPECT_THROW(rect.Left(), std::out_of_range);
}

TEST_F(BehaviourTest, InspectorConditionsReadDescribedFields) {
    struct Lamp : Object {
        static void Describe(Type<Lamp>& type) {
            type.Field("on", &Lamp::on)
                .Field("icon", &Lamp::icon)
                .Field("label", &Lamp::label)
                .Field("plug", &Lamp::plug);
        }
        bool on = true;
        SuperBehaviourIcon icon = SuperBehaviourIcon::Menu;
        std::string label;
        Ref<SceneObject> plug = SceneObject::Create();
    } lamp;
    Types::RegisterAs<Lamp>("Lamp");
    EXPECT_TRUE(ShowIfAttribute("on", true).EvaluateActive(lamp));
    EXPECT_TRUE(ShowIfAttribute("icon", 71, true).EvaluateActive(lamp));
    // An enum field is compared as a number and does not pass for a plain true, whereas the object
    // reference below does, as long as it points to something.
    EXPECT_FALSE(ShowIfAttribute("icon", true).EvaluateActive(lamp));
    EXPECT_TRUE(ShowIfAttribute("plug", true).EvaluateActive(lamp));
    // The label was never set, so its condition fails, and for EditableIf a failed condition means
    // read-only.
    EXPECT_TRUE(EditableIfAttribute("label", true).EvaluateReadOnly(lamp));
    EXPECT_EQ(SuperIcon(SuperBehaviourIcon::None).GetPath(), "Assets/Plugins/Veln/Super/Icons/Default.png");
    EXPECT_THROW(SuperIcon{SuperBehaviourIcon::Custom}, std::invalid_argument);
}

} // namespace
} // namespace Tovemark::Games
