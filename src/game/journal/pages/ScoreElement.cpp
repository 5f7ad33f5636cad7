/*
 * Draws a leaderboard row from its score. The constructor sets the fixed text of the developer
 * note and then calls UpdateVisuals, which reads the score through the accessors and writes the
 * labels and style classes.
 */
#include "game/journal/pages/ScoreElement.h"

#include "game/platform/local/LocalScore.h"
#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::UI {

ScoreElement::ScoreElement(ScorePtr score)
    : ElementBase("scoreboard__row", true, true, "ScoreElement"), m_score(std::move(score)) {
    m_developerNote->AddClass("scoreboard__col__text--minor");
    m_developerNote->SetValue("Note_Developer");
    UpdateVisuals();
}

// Integer division drops what is smaller than a hundredth: 75,509 gives 1 minute, 75 % 60 = 15
// seconds and 7550 % 100 = 50 hundredths.
std::string ScoreElement::FormatScore(std::int64_t scoreValue) {
    return Format("{0:D2}:{1:D2}.{2:D2}", scoreValue / 60'000 % 60, scoreValue / 1000 % 60, scoreValue / 10 % 100);
}

bool ScoreElement::IsDev() const {
    // The cast gives null for an empty score and for other kinds of score, so neither counts as a
    // developer's.
    const auto* local = dynamic_cast<const LocalScore*>(m_score.get());
    return local && local->isDev();
}

void ScoreElement::UpdateVisuals() {
    const bool isOnPodium = Rank() <= 3;
    if (isOnPodium) {
        AddClass(Format("scoreboard__row--{0}", Rank()));
    }
    EnableClass("scoreboard__row--dev", IsDev());
    EnableClass("scoreboard__row--highlighted", m_score && m_score->userID() == Services::Auth().UserID());
    m_number->SetText(std::to_string(Rank()));
    m_playername->SetText(UserName());
    m_value->SetText(FormatScore(Value()));
    m_developerNote->SetTextSize(isOnPodium ? 32 : 24);
}

} // namespace Tovemark::Games::Brantlow::UI
