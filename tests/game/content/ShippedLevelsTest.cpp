/*
 * Loads the levels under the "Levels" label with their models, and checks that each has a source
 * of music and that ground colours match worlds one to one. Colours are gathered per world first
 * and compared across worlds afterwards.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "game/GameTest.h"
#include "game/content/LevelModel.h"
#include "game/gameplay/props/Boombox.h"
#include "game/model/definitions/LevelDefinition.h"

namespace Tovemark::Games::Brantlow {
namespace {

using ShippedLevelsTest = GameTest;

/// Every level brings its own music, and its ground has the colour of its world, which no other world shares.
TEST_F(ShippedLevelsTest, EachPlaysMusicOnTheGroundOfItsWorld) {
    // Keyed by the first letter of a level's reference. Colours become arrays because a set needs
    // an ordering.
    std::map<char, std::set<std::array<float, 4>>> grounds;
    for (const Ref<LevelDefinition>& level :
         Assets::LoadAllAsync("Levels").WaitForCompletion().Results<LevelDefinition>()) {
        const Ref<Template> model = Assets::Load<Template>(level->LevelReference().Address());
        ASSERT_TRUE(model) << level->Ref();
        const SceneObject& root = model->Root();
        EXPECT_TRUE(root.GetComponentInChildren<AudioEmitter>(true) || root.GetComponentInChildren<Game::Boombox>(true))
            << level->Ref() << " is silent";
        const Vec4 ground = root.GetComponent<LevelModel>()->InitialGroundColor().ToVec4();
        grounds[level->Ref().front()].insert({ground.r, ground.g, ground.b, ground.a});
    }
    std::set<std::array<float, 4>> all;
    for (const auto& [world, colors] : grounds) {
        EXPECT_EQ(colors.size(), 1u) << "world " << world;
        all.insert(colors.begin(), colors.end());
    }
    // A colour shared by two worlds would merge here, giving three colours for four worlds.
    EXPECT_EQ(all.size(), grounds.size());
    // Without a fixed count, an empty load would pass the checks above.
    EXPECT_EQ(grounds.size(), 4u);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
