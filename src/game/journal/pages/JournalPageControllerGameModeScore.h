#pragma once

#include "game/journal/pages/JournalPageController.h"
#include "game/platform/services/IScore.h"

namespace Tovemark::Games::Brantlow::UI {

/// A world's leaderboard: the best ten, and below them the player if they are not among those.
class JournalPageControllerGameModeScore : public JournalPageController {
public:
    JournalPageControllerGameModeScore(const PageContext& context, const JournalPage& page);

    std::string LeaderboardId() const { return Format("mode_A_{0}", m_key); }
    void Initialize() override;

    /// The page may be gone by the time the answer comes.
    Task<> RefreshScores();
    /// No scores at all means offline; an empty list does not.
    void RefreshScoresSync(const std::optional<ScoreList>& scores, const ScorePtr& userScore);

private:
    void ProgressLoader();

    char m_key;
    ScheduledItem m_loaderTimer;
    int m_loaderStep = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
