/*
 * Checks small scene props by spawning them from YAML, letting time run and reading back
 * transforms, colours and active flags. The fixture first spawns a particle store, so that an
 * object that vanishes has a puff to leave behind, and the tests find that puff by searching the
 * scene. The cases cover a timed shrink, random doodles on anchors, a shoe that follows the
 * pointer and a group that must survive a member that throws.
 */
#include "engine/input/Input.h"
#include "engine/os/DeviceEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/GameTest.h"
#include "game/gameplay/feedback/PooledParticleController.h"
#include "game/gameplay/props/Appearance.h"
#include "game/gameplay/props/Destroyable.h"
#include "game/gameplay/props/WigglyLine.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;

struct PropsTest : GameTest {
    // The YAML anchor &p names the puff once and the aliases repeat it, so the pool has five
    // entries that are all the same effect.
    PropsTest() {
        Spawn("components: [{ParticleStore: {m_attentionParticle: effects/Attention.yaml, m_pooledParticles: [&p "
              "effects/Puff.yaml, *p, *p, *p, *p]}}]");
    }

    // Gives the position of each effect that the scene search finds, so an empty list means that
    // no puff has appeared yet.
    static std::vector<Vec3> PlayingPuffs() {
        std::vector<Vec3> places;
        for (const Ref<PooledParticleController>& effect : Scenes::FindAll<PooledParticleController>()) {
            places.push_back(effect->transform()->Position());
        }
        return places;
    }
};

TEST_F(PropsTest, AnObjectWhoseTweenIsSwitchedOffShrinksAfterItsDelayAndGoesInAPuff) {
    // With a delay of 0.2 s and a linear 0.4 s tween, the scale stays 2 until 0.2 s, passes 1.25
    // at 0.4 s and ends at 0.5 at 0.6 s. The checks below fall at 0.15, 0.4 and 0.7 s.
    const Ref<SceneObject> crate = Spawn("{position: [2, 3, 0], scale: 2, components: [DeactivateTween: "
                                         "{initialScale: 0.5, delay: 0.2, duration: 0.4, ease: Linear}]}");
    const Ref<SceneObject> hidden = Spawn("{active: false, components: [DeactivateTween: {duration: 0.1}]}");
    hidden->GetComponent<DeactivateTween>()->SetEnabled(false);
    crate->GetComponent<DeactivateTween>()->SetEnabled(false);

    RunSeconds(0.15);
    EXPECT_THAT(crate->transform()->LocalScale(), IsNear(Vec3(2), 1e-4f));
    RunSeconds(0.25);
    // Halfway from 2 to 0.5 is 1.25. The scale falls by 3.75 a second here, so the tolerance of
    // 0.15 allows for 0.04 s of frame timing.
    EXPECT_THAT(crate->transform()->LocalScale(), IsNear(Vec3(1.25f), 0.15f));
    EXPECT_TRUE(crate->ActiveSelf());
    EXPECT_THAT(PlayingPuffs(), IsEmpty());

    RunSeconds(0.3);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_EQ(crate->transform()->LocalScale(), Vec3(0.5f));
    EXPECT_THAT(PlayingPuffs(), ElementsAre(IsNear(Vec3(2, 3, 0), 1e-4f)));
    // Switching the component off on an object that is already away starts nothing.
    EXPECT_EQ(hidden->transform()->LocalScale(), Vec3(1));
}

TEST_F(PropsTest, FiveAnchorsInSixGetADoodleOfAListedColourAndAShapeFromOneToFive) {
    constexpr int ANCHORS = 120;
    std::string anchors;
    std::string names;
    // Builds two matching lists, the child objects and the names that m_Transforms refers to. The
    // turn of 45 degrees and the scale of 3 make a doodle that fails to take over its anchor's
    // frame show up in the local checks below.
    for (int i = 0; i < ANCHORS; ++i) {
        const std::string name = "A" + std::to_string(i);
        anchors += (i ? ", {name: " : "{name: ") + name + ", position: [" + std::to_string(i) +
                   ", 0, 0], rotation: [0, 45, 0], scale: 3}";
        names += (i ? ", " : "") + name;
    }
    AddAsset("Doodle.yaml", "components: [{MeshRenderer: {mesh: {box: 1}}}, WigglyLine]");
    const Ref<SceneObject> generator =
        Spawn("components: [{WigglyGenerator: {m_WigglyLineTemplate: Doodle.yaml, m_Colors: ['#ff0000', '#00ff00'], "
              "m_Transforms: [" +
              names + "]}}]\nchildren: [" + anchors + "]");
    RunFrames(2);

    std::set<int> variants;
    int lines = 0;
    for (int i = 0; i < ANCHORS; ++i) {
        const Ref<WigglyLine> line = generator->Find("A" + std::to_string(i))->GetComponentInChildren<WigglyLine>();
        // An anchor may be left empty, so a missing line is no failure; the count after the loop
        // judges how many there are.
        if (!line) {
            continue;
        }
        ++lines;
        variants.insert(line->Variant());
        EXPECT_THAT(line->transform()->LocalPosition(), IsNear(Vec3(0), 1e-4f));
        EXPECT_THAT(line->transform()->LocalScale(), IsNear(Vec3(1), 1e-4f));
        // A quaternion and its negative are the same rotation, so a w of 1 or -1 both mean that
        // the line is not turned against its anchor.
        EXPECT_NEAR(std::abs(line->transform()->LocalRotation().w), 1, 1e-4f);
        EXPECT_THAT(line->Color(), AnyOf(Eq(Color{1, 0, 0, 1}), Eq(Color{0, 1, 0, 1})));
        // The renderer must have been given the same colour and variant that the line reports, or
        // the doodle would be drawn differently from what it says.
        const PropertyBlock block = line->GetComponent<MeshRenderer>()->GetPropertyBlock();
        EXPECT_EQ(block.GetColor(Material::COLOR), line->Color());
        EXPECT_EQ(block.GetInt(Material::VARIANT), line->Variant());
    }
    // Five in six of 120 anchors is 100 on average, with a standard deviation of about 4, so the
    // open range from 85 to 115 leaves more than three deviations on either side.
    EXPECT_THAT(lines, AllOf(Gt(85), Lt(115)));
    EXPECT_THAT(variants, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(PropsTest, ADeveloperShoeChasesThePointerAndKeepsItsSoleDown) {
    const Ref<Camera> camera = Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera]}")->GetComponent<Camera>();
    const Ref<SceneObject> shoe = Spawn("{position: [0, 0, 3], components: [{TestShoeController: {m_Model: Model, m_z: "
                                        "3}}], children: [{name: Model}]}");
    // Moves the mouse, lets one frame handle it and returns the point under the pointer on the
    // shoe's plane. The camera stands at z -10 and the shoe at z 3, hence the depth of 13.
    const auto pointAt = [&](Vec2 pixel) {
        DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", pixel});
        RunFrames(1);
        const Vec3 world = camera->ScreenToWorldPoint({pixel, 13});
        return Vec3(world.x, world.y, 3);
    };

    const Vec3 left = pointAt({100, 200});
    ASSERT_LT(left.x, -1);
    RunSeconds(0.05);
    const float halfway = glm::distance(shoe->transform()->Position(), left);
    // After 0.05 s the shoe must still be on its way, which tells chasing from jumping straight to
    // the pointer.
    EXPECT_GT(halfway, 0.1f);
    RunSeconds(2);
    EXPECT_THAT(shoe->transform()->Position(), IsNear(left, 0.11f));
    // Its toe points the way it went, and going left it is turned over rather than upside down.
    EXPECT_THAT(shoe->transform()->Right(), IsNear(glm::normalize(left - Vec3(0, 0, 3)), 1e-3f));
    EXPECT_GT(shoe->transform()->Up().y, 0);

    // The second trip starts where the first one ended, not at the pointer's old place, so the
    // expected direction is measured from here.
    const Vec3 start = shoe->transform()->Position();
    const Vec3 right = pointAt({1200, 600});
    ASSERT_GT(right.x, 1);
    RunSeconds(2);
    EXPECT_THAT(shoe->transform()->Position(), IsNear(right, 0.11f));
    EXPECT_THAT(shoe->transform()->Right(), IsNear(glm::normalize(right - start), 1e-2f));
    EXPECT_GT(shoe->transform()->Up().y, 0);
}

TEST_F(PropsTest, AGroupPassesOverAMemberThatThrowsSetsOffTheRestAndCompletes) {
    const Ref<SceneObject> group = Spawn("components: [GroupDestroyable]\n"
                                         "children: [{name: Asleep, active: false, components: [Destroyable]}, "
                                         "{name: Vase, components: [Destroyable]}]");
    const Ref<SceneObject> vase = group->Find("Vase");
    int completions = 0;
    // The event is shared by all actions, so only completions sent by this group's own action are
    // counted.
    GameAction::OnComplete +=
        [&](const Sender& sender, EventArgs) { completions += sender.Is(group->GetComponent<GameAction>().Get()); };
    // The member on the inactive object can only complain that it cannot start, and here the complaint throws.
    Log::SetSink([](LogLevel, const std::string& message, const std::string&) {
        if (Contains(message, "cannot start")) {
            throw std::runtime_error(message);
        }
    });
    EXPECT_NO_THROW(group->GetComponent<GameAction>()->Execute(TriggerEventArgs()));
    // The default sink comes back before anything else is logged, so the throwing one acts only
    // during Execute.
    Log::SetSink({});
    EXPECT_EQ(completions, 1);
    RunSeconds(0.3);
    // A Ref turns false once its object is destroyed, so this shows that the vase is gone and not
    // merely hidden.
    EXPECT_FALSE(vase) << "the next member shrank away";
}

} // namespace
} // namespace Tovemark::Games::Brantlow
