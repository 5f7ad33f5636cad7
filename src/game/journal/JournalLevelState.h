#pragma once

#include "game/foundation/Signal.h"
#include "game/model/definitions/JournalChapter.h"

namespace Tovemark::Games::Brantlow::UI {

class JournalState;
class Panel;

/// The pages of each chapter, in book order.
using JournalPagesMap = OrderedMap<char, std::vector<JournalPage>>;

/// Which level is selected in the adventure's book, and where each level stands in it.
class JournalLevelState : public Object {
public:
    static constexpr int NO_LEVEL = -1;

    struct LevelCache {
        char Chapter = WorldDefinition::NO_WORLD;
        /// Within the chapter.
        int Page = 0;
        int IndexInPage = 0;
        Ref<LevelDefinition> Level;
    };

    /// The new id, which may be NO_LEVEL; OnLevelUnset then follows.
    Signal<int> OnLevelChanged;
    Signal<> OnLevelUnset;

    JournalLevelState() = default;
    explicit JournalLevelState(const JournalPagesMap& pagesMap, int startLevelId = NO_LEVEL) {
        Initialize(pagesMap, startLevelId);
    }

    /// Raises nothing.
    JournalLevelState& Initialize(const JournalPagesMap& pagesMap, int startLevelId = NO_LEVEL);
    JournalLevelState& AttachTo(JournalState* state);

    int SelectedLevel() const { return m_current; }
    char ChapterOfSelectedLevel() const { return GetLevelInfo(m_current).Chapter; }
    int PageOfSelectedLevel() const { return DefinitionOfSelectedLevel() ? GetLevelInfo(m_current).Page : -1; }
    int IndexInPageOfSelectedLevel() const {
        return DefinitionOfSelectedLevel() ? GetLevelInfo(m_current).IndexInPage : -1;
    }
    Ref<LevelDefinition> DefinitionOfSelectedLevel() const { return GetLevelInfo(m_current).Level; }
    /// The opening page, without a level, for an id that the book does not show.
    LevelCache GetLevelInfo(int levelId) const;

    void Set(int levelId);
    void Set(const Panel* panel);
    void Unset() { Set(NO_LEVEL); }
    void InvokeOnLevelChanged() const;

    /// Selects GetOptimalStartLevel and gives it.
    int ChooseStartLevel();
    /// Where the player would want to go on. It makes locked records for the levels it looks at.
    int GetOptimalStartLevel() const;
    /// The level that follows the one just played, else that one; NO_LEVEL when none has been played.
    static int LevelAfterPlay();

private:
    int FindFurthestLevel() const;

    int m_current = NO_LEVEL;
    std::vector<int> m_levelIds;
    std::map<int, LevelCache> m_levelCache;
};

} // namespace Tovemark::Games::Brantlow::UI
