/*
 * Puts a level written by the test into the real game scene and waits until it can be played. Play
 * registers the level's assets first, then spawns audio and input, starts the services, prepares
 * the save and loads the scene, so each step finds what the earlier ones made. Afterwards a test
 * throws shoes, looks up parts and waits for a game state through the helpers.
 */
#pragma once

#include "engine/assets/Config.h"
#include "engine/scene/Scenes.h"
#include "game/ServicesTest.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow {

/// The real game scene, playing a level that the test writes.
class LevelTest : public ServicesTest {
protected:
    /// `objects` is a YAML list of the level's children; `fields` are further lines of its definition.
    void Play(const std::string& objects, const std::string& shoe = "Basic", const std::string& fields = {}) {
        AddAsset("Fixture.yaml",
                 "tag: Level\ncomponents: [LevelModel: {m_OverlayCameraTransforms: [.]}]\nchildren: " + objects);
        AddAsset("levels/A01_PiggyBank.yaml",
                 "type: LevelDefinition\nm_Id: 21\nm_Ref: A01\nm_LevelReference: Fixture.yaml\nm_Ammunition: 4\n"
                 "m_Goals: [{m_SuccessTextsLocalized: [Empty], m_NextLevel: 23}, {m_SuccessTextsLocalized: [Empty], "
                 "m_NextLevel: 61}]\n"
                 "m_ShoePattern: [" +
                     shoe + "]\n" + fields);
        Spawn("components: [AudioManager]");
        Spawn("use: audio/AudioEvents.yaml");
        Spawn("use: scenes/parts/UIInput.yaml");
        StartServices();
        // Level 22 counts as unlocked with its first task done, so the player is not a new one
        // when the scene loads.
        const auto beaten = LevelData::GetLevelById(22, true);
        beaten->SetIsUnlocked(true);
        beaten->SetTaskOneCompleted(true);
        Scenes::Load("DevPlay");
        RunFrames(3);
        // A failed assertion here returns from Play only; the calling test carries on.
        ASSERT_TRUE(Reaches(GameState::GameScene));
        RunSeconds(0.5);
    }

    // Returns false if the state has not come within the given seconds, so callers assert on it.
    static bool Reaches(GameState state, double seconds = 8) {
        return RunUntil([state] { return GameManager::State() == state; }, seconds);
    }

    static Ref<ShoeBehaviour> Throw(Vec3 from, Vec3 velocity = Vec3(0)) {
        const Ref<ShoeBehaviour> shoe = ShoeManager::Instance()->SpawnShoe(from);
        // The velocity is on the body before Init is handed that body.
        shoe->GetComponent<Rigidbody>()->SetLinearVelocity(velocity);
        shoe->Init(shoe->GetComponent<Rigidbody>());
        return shoe;
    }

    static Ref<SceneObject> Part(std::string_view name) { return LevelManager::Instance()->Level()->Find(name); }
};

} // namespace Tovemark::Games::Brantlow
