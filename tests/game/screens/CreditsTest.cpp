/*
 * Plays the credits scene and checks its two behaviours: it rolls to the end before a key can
 * leave it, and its lines can be knocked out by shoes. The fixture sets the level indices, enters
 * the game scene and only then spawns the credits. Collisions are reported to the physics bridge
 * by hand, with a fake shoe that records what was done to it.
 */
#include "game/screens/credits/Credits.h"
#include "game/model/LevelState.h"
#include "game/model/Projectile.h"
#include "game/ui/GameUiTest.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

struct FakeShoe : Projectile {
    bool IsArmed() const override { return isArmed; }
    void Disarm() override { isArmed = false; }
    void Destroy() override { isDestroyed = true; }

    bool isArmed = true;
    bool isDestroyed = false;
};

class CreditsTest : public GameUiTest {
protected:
    CreditsTest() {
        // The boss level is set first, so that it is the level played before the credits and the
        // one they lead back to.
        LevelState::SetCurrentLevelIndex(52);
        LevelState::SetCurrentLevelIndex(LevelState::CREDITS_LEVEL_ID);
        ApplyState({}, GameState::GameScene);
        m_credits = Spawn("use: levels/models/C99_Credits.yaml")->GetComponentInChildren<Credits>();
        m_root = m_credits->GetComponent<ScreenDocument>()->Root();
        RunFrames(2);
    }

    /// Lets a shoe touch the middle of a line.
    void Hit(const Element& line, FakeShoe& shoe) const {
        // Turns the line's centre into a fraction of the panel, scales it to the panel's size in
        // the world and moves it into world space. A centre halfway across gives 0.5, whatever the
        // resolution.
        const Vec2 share = line.PanelBounds().Center() / m_root->Layout().Size();
        const Vec3 local{share * m_credits->GetComponent<ScreenDocument>()->WorldSize(), 0};
        m_credits->GetComponent<UIPhysicsBridge>()->OnCollisionEnter(
            {.sceneObject = shoe.sceneObject(), .contacts = {{m_credits->transform()->TransformPoint(local)}}});
    }

    Ref<Credits> m_credits;
};

TEST_F(CreditsTest, RollsToItsEndAndOnlyThenLeadsBackToTheLastBoss) {
    // Pressed while the text is still rolling, this key must not leave the scene. The same key
    // does so once rolling has ended.
    Press("<Keyboard>/e");
    EXPECT_TRUE(Credits::IsCreditsScrolling());
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::GameScene);

    ASSERT_TRUE(RunUntil([] { return !Credits::IsCreditsScrolling(); }, 120));
    // The roll has to stop with the last line still in view.
    EXPECT_TRUE(m_root->Layout().Contains(Get("PartialEnding")->PanelBounds().Center()));
    EXPECT_EQ(Get("FullEnding")->Resolved().display, DisplayStyle::None);
    Press("<Keyboard>/e");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelSelect);
    EXPECT_EQ(LevelState::NextLevelIndex(), 52);
}

TEST_F(CreditsTest, AnArmedShoeKnocksOutTheLineItHitsForAMoment) {
    Press("<Keyboard>/q");
    const Ref<Element> line = Get("PartialEnding");
    const Ref<FakeShoe> shoe = Spawn("tag: Shoe")->AddComponent<FakeShoe>();
    // A disarmed shoe must leave the line alone and must not be used up.
    shoe->Disarm();
    Hit(*line, *shoe);
    EXPECT_FALSE(shoe->isDestroyed || line->HasClass("destroyable--destroyed"));

    shoe->isArmed = true;
    Hit(*line, *shoe);
    EXPECT_TRUE(shoe->isDestroyed && line->HasClass("destroyable--destroyed"));
    // The line comes back by itself within this time.
    RunSeconds(0.9);
    EXPECT_FALSE(line->HasClass("destroyable--destroyed"));
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
