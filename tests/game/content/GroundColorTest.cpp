/*
 * Checks that ground colours fade over time, and when a fade is announced or calls back. The
 * fixture counts announcements and completions apart, because one test expects completions while
 * nothing is announced.
 */
#include "engine/scene/Destruction.h"
#include "game/GameTest.h"
#include "game/content/GroundColorHelper.h"

namespace Tovemark::Games::Brantlow {
namespace {

class GroundColorTest : public GameTest {
protected:
    GroundColorTest() {
        GroundColorHelper::OnGroundColorChanged +=
            [this](const Sender&, GroundColorHelper::GroundColorChange) { ++m_announced; };
    }

    Ref<Renderer> Ground(const std::string& properties) {
        return Spawn("{tag: Ground, components: [{MeshRenderer: {material: {properties: {" + properties + "}}}}]}")
            ->GetComponent<Renderer>();
    }

    void FadeTo(Color color) {
        GroundColorHelper::ChangeGroundColor(color, 1, Ease::Linear, [this] { ++m_completed; });
    }

    int m_announced = 0;
    int m_completed = 0;
};

TEST_F(GroundColorTest, ALevelFadesEveryGroundFromItsMaterialColor) {
    const std::array grounds{Ground("_Color: '#fff'"), Ground(""), Ground("")};
    Spawn("components: [{LevelModel: {m_UseSpecialGroundColor: true, m_SpecialGroundColor: '#000'}}]");
    RunSeconds(0.75);
    EXPECT_EQ(m_announced, 0);
    RunSeconds(0.3);
    EXPECT_EQ(m_announced, 1);
    // The announcement falls between 0.75 and 1.05 seconds, and by then this ground is about
    // halfway from white to black, hence 0.5.
    EXPECT_NEAR(grounds[1]->GetPropertyBlock().GetColor("_Color").r, 0.5, 0.1);

    // Losing one ground in the middle of a fade must not keep the others from reaching black.
    Destroy(grounds[0]->sceneObject());
    RunSeconds(0.3);
    EXPECT_EQ(grounds[2]->GetPropertyBlock().GetColor("_Color"), Color::Black());
}

TEST_F(GroundColorTest, OnlyAColorableGroundCallsBack) {
    FadeTo(Color::Black());
    Destroy(Ground("")->sceneObject());
    FadeTo(Color::Black());
    RunSeconds(1.1);
    EXPECT_EQ(m_completed, 0);

    Ground("_BaseColor: '#fff'");
    // The ground is white already, so the callback comes within the call, before any frame runs.
    FadeTo(Color::White());
    EXPECT_EQ(m_completed, 1);
    EXPECT_EQ(m_announced, 0);
    FadeTo(Color::Black());
    RunSeconds(1.1);
    EXPECT_EQ(m_completed, 2);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
