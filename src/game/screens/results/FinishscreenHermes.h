#pragma once

#include "game/platform/services/IScore.h"
#include "game/screens/results/Finishscreen.h"

namespace Tovemark::Games::Brantlow::UI {

/// Ends a timed run at its boss, and enters a better time on the world's leaderboard. After any other level it stays
/// closed and has the next one loaded.
class FinishscreenHermes : public Finishscreen {
public:
    bool Open() override;

private:
    void OnCreate() override;
    void EnsureDocument() override {}
    void OnOption() override;
    void OnCancel() override;
    void OnSubmit() override { OnOption(); }

    void SkipCompletely();
    void UpdateLevelIcon(char worldKey);
    void CompareWithBest(const std::string& leaderboardId, std::int64_t nowTime);
    void ShowBestTime(std::int64_t time, bool isNew);
    Routine AnimateNewBestTimeUnlock();

    Ref<Element> m_iconElement;
    Ref<Element> m_newBestTimeUnlock;
};

} // namespace Tovemark::Games::Brantlow::UI
