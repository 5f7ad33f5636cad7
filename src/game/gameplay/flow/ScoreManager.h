#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Decides how a level ends: won by a goal, lost when the shoes run out, or given up for a replay.
class ScoreManager : public SingletonBehaviour<ScoreManager> {
public:
    /// The giant shoe has landed.
    static inline Signal<> OnFail;

    static void Describe(Type<ScoreManager>& type);

    bool IsFailing() const { return m_isFailing; }
    bool IsSucceeding() const { return m_isSucceeding; }
    bool IsReplaying() const { return m_isReplaying; }
    /// Also true while the next level loads.
    bool HasLevelEnded() const;
    bool HasLevelEndedAndNotStarted() const;

    /// Wins the level by that goal, unless it has ended already.
    void CompleteLevel(int goalIndex);
    /// Gives a chain reaction time to finish after the last shoe.
    void PreventFailForSeconds(float seconds);
    /// Reports the run as given up and restarts the level's state.
    void Replay();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { m_StompShoe->SetActive(false); }
    void OnLevelStarted() { m_isFailing = m_isSucceeding = m_isReplaying = false; }
    void OnShoeImpact();

    void CheckFail();
    Routine SuccessRoutine();
    Routine FailRoutine();

    bool m_isFailing = false;
    bool m_isSucceeding = false;
    bool m_isReplaying = false;
    /// Unix milliseconds.
    std::int64_t m_preventFailUntil = 0;
    Ref<SceneObject> m_StompShoe;
    float m_ShowScoreDelay = 0.9f;
    Ref<ParticleSystem> m_SuccessEffect;
};

} // namespace Tovemark::Games::Brantlow::Game
