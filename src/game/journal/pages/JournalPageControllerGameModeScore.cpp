/*
 * Shows a leaderboard that arrives asynchronously, with moving dots in the meantime. Initialize
 * turns the loader on and starts RefreshScores, which fetches the top list and the player's own
 * score and hands both to RefreshScoresSync. That stops the dots, sets or clears the offline class
 * and rebuilds the table.
 */
#include "game/journal/pages/JournalPageControllerGameModeScore.h"

#include "game/journal/pages/ScoreElement.h"
#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr int ROW_COUNT = 10;
constexpr int DOT_COUNT = 3;
constexpr long DOT_INTERVAL_MS = 250;

} // namespace

JournalPageControllerGameModeScore::JournalPageControllerGameModeScore(const PageContext& context,
                                                                       const JournalPage& page)
    : JournalPageController(context), m_key(page.World() ? page.WorldKey() : 'A'),
      m_loaderTimer(m_pageElement->Schedule(Bind(this, &JournalPageControllerGameModeScore::ProgressLoader))
                        .Every(DOT_INTERVAL_MS)) {}

void JournalPageControllerGameModeScore::Initialize() {
    if (const Ref<Element> loader = m_pageElement->Find("Loader")) {
        loader->AddClass("scoreboard__loader--active");
    }
    RefreshScores();
}

Task<> JournalPageControllerGameModeScore::RefreshScores() {
    // This reference is tested after the waits, and the board name is kept in a local, so that no
    // member is read once the page is gone.
    const Ref<JournalPageControllerGameModeScore> page = this;
    const std::string board = LeaderboardId();
    std::optional<ScoreList> scores;
    ScorePtr userScore;
    try {
        scores = co_await Services::Leaderboards().FetchScores(board, ROW_COUNT, 0);
        userScore = co_await Services::Leaderboards().FetchUserScore(board);
    } catch (const std::exception& error) {
        Log::Error("[JournalPageControllerGameModeScore] RefreshScores Exception for {0}: {1}", board, error.what());
        // If only the second fetch fails, the list already received is dropped too, and the page
        // shows as offline.
        scores.reset();
    }
    if (page) {
        Guard([&] { page->RefreshScoresSync(scores, userScore); });
    }
}

void JournalPageControllerGameModeScore::RefreshScoresSync(const std::optional<ScoreList>& scores,
                                                           const ScorePtr& userScore) {
    m_loaderTimer.Pause();
    m_pageElement->EnableClass("journal-page--offline", !scores);
    const Ref<Element> table = m_pageElement->Find("TableBody");
    if (!table) {
        return;
    }
    // Old rows go before the offline check, so a failed refresh leaves an empty table.
    table->Clear();
    if (!scores) {
        return;
    }
    for (const ScorePtr& score : *scores) {
        table->Add(Element::Create<ScoreElement>(score));
    }
    if (userScore && std::ranges::count(*scores, userScore->userID(), &IScore::userID) == 0) {
        table->AddNew({}, "scoreboard__separator")->AddNew<Label>()->SetText("...");
        table->Add(Element::Create<ScoreElement>(userScore));
    }
}

void JournalPageControllerGameModeScore::ProgressLoader() {
    // The dots come one by one, and then go one by one.
    const int step = m_loaderStep++ % (2 * DOT_COUNT);
    for (int number = 1; number <= DOT_COUNT; ++number) {
        if (const Ref<Element> dot = m_pageElement->Find(Format("Loader{0}", number))) {
            // With three dots a round takes six steps: none at 0, the first at 1, two at 2, all at
            // 3, the last two at 4 and the last alone at 5. At 250 ms a step that is 1.5 s.
            dot->SetStyle(Style::Opacity, step >= number && step < number + DOT_COUNT ? 1 : 0);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::UI
