/*
 * Holds a score together with the elements that show it. The member initialisers build the row's
 * columns before the constructor body fills them, and the accessors supply defaults so that a row
 * without a score can still be drawn.
 */
#pragma once

#include "engine/ui/controls/Label.h"
#include "game/platform/services/IScore.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

/// One row of a leaderboard. Classes mark the first three ranks, the developers' rows and the player's own.
class ScoreElement : public ElementBase {
public:
    explicit ScoreElement(ScorePtr score = nullptr);

    /// Milliseconds as "01:15.50".
    static std::string FormatScore(std::int64_t scoreValue);

    // The default of 999 keeps a row without a score off the podium, which ends at rank 3.
    int Rank() const { return m_score ? m_score->rank() : 999; }
    std::string UserName() const { return m_score ? m_score->userName() : "PLAYER"; }
    std::int64_t Value() const { return m_score ? m_score->value() : 0; }
    bool IsDev() const;

    void UpdateVisuals();

private:
    template <class T> Ref<T> AddColumn(std::string_view kind) {
        const Ref<T> column = AddNew<T>({}, "scoreboard__col");
        column->AddClass(kind);
        return column;
    }

    ScorePtr m_score;
    // Members are initialised in the order they are declared, so this is also the order in which
    // the columns are created. m_name must stay ahead of the two labels that are added inside it.
    Ref<Element> m_bg = AddNew({}, "scoreboard__row__bg");
    Ref<Element> m_icon = AddColumn<Element>("scoreboard__col--icon");
    Ref<Label> m_number = AddColumn<Label>("scoreboard__col--number");
    Ref<Element> m_name = AddColumn<Element>("scoreboard__col--name");
    Ref<Label> m_playername = m_name->AddNew<Label>("PlayerName", "scoreboard__col__text");
    Ref<LocalizedLabel> m_developerNote = m_name->AddNew<LocalizedLabel>({}, "scoreboard__col__text");
    Ref<Label> m_value = AddColumn<Label>("scoreboard__col--value");
};

} // namespace Tovemark::Games::Brantlow::UI
