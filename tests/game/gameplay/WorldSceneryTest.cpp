#include "engine/render/Camera.h"
#include "game/gameplay/LevelTest.h"

namespace Tovemark::Games::Brantlow {
namespace {

struct Case {
    const char* level;
    const char* setting;
    bool darkSky;
};

void PrintTo(const Case& world, std::ostream* out) {
    *out << "level " << world.level;
}

class WorldSceneryTest : public LevelTest, public testing::WithParamInterface<Case> {};

/// Only the level's world is seen, and the others are not even loaded, while the ground stays under every world.
TEST_P(WorldSceneryTest, ShowsOnlyTheSettingOfTheLevelsWorld) {
    Config::Set("dev.level", GetParam().level);
    Play("[]");
    const Ref<SceneObject> scenery = Scenes::FindByName("Scenery");
    ASSERT_TRUE(scenery);
    std::vector<std::string> present;
    for (const Ref<SceneObject>& child : scenery->Children()) {
        EXPECT_TRUE(child->ActiveSelf()) << child->Name();
        present.push_back(child->Name());
    }
    EXPECT_THAT(present, testing::ElementsAre("GroundSheet", GetParam().setting));
}

/// Each world has a sky of its own, which the close-up camera, switched off until a win, shares with the main one.
TEST_P(WorldSceneryTest, PaintsTheSkyOfTheLevelsWorld) {
    Config::Set("dev.level", GetParam().level);
    Play("[]");
    const Ref<Camera> main = Camera::Main();
    ASSERT_TRUE(main);
    const std::vector<Ref<Camera>> cameras = main->sceneObject()->Parent()->GetComponentsInChildren<Camera>(true);
    ASSERT_EQ(cameras.size(), 2);
    for (const Ref<Camera>& camera : cameras) {
        EXPECT_EQ(camera->SkyColor(), main->SkyColor());
        EXPECT_EQ(camera->HazeColor(), main->HazeColor());
    }
    EXPECT_NE(main->SkyColor(), Camera().SkyColor());
    const Color sky = main->SkyColor();
    EXPECT_EQ(sky.r + sky.g + sky.b < 1, GetParam().darkSky);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldSceneryTest,
                         testing::Values(Case{"21", "A", false}, Case{"41", "B", false}, Case{"53", "C", false},
                                         Case{"61", "Z", true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.setting); });

} // namespace
} // namespace Tovemark::Games::Brantlow
