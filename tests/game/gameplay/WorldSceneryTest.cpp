#include "game/gameplay/LevelTest.h"

namespace Tovemark::Games::Brantlow {
namespace {

struct Case {
    const char* level;
    const char* setting;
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

INSTANTIATE_TEST_SUITE_P(Worlds, WorldSceneryTest,
                         testing::Values(Case{"21", "A"}, Case{"41", "B"}, Case{"53", "C"}, Case{"61", "Z"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.setting); });

} // namespace
} // namespace Tovemark::Games::Brantlow
