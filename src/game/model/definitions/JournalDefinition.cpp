/*
 * Groups the pages of the books into chapters and numbers the adventure's levels. The adventure's
 * chapters are cut from its flat list of pages at each call, while the timed mode's are copies of
 * authored ones. The counts come from one pass in book order, made on first use and then kept, so
 * a later change to the pages would not show in them.
 */
#include "game/model/definitions/JournalDefinition.h"

#include "game/content/LevelStore.h"

namespace Tovemark::Games::Brantlow::ORM {

JournalChapterMap JournalDefinition::ChapterMap() const {
    JournalChapterMap chapters;
    for (auto first = m_Pages.begin(); first != m_Pages.end();) {
        const char key = first->WorldKey();
        // The page at first matches its own key, so end lies at least one page further and the
        // loop advances. Pages A A B give a chapter of two pages and one of one.
        const auto end = std::find_if(first, m_Pages.end(), [key](const auto& page) { return page.WorldKey() != key; });
        chapters.Set(key, {key, {first, end}});
        first = end;
    }
    return chapters;
}

void JournalDefinition::Tally::Add(const LevelDefinition& level) {
    ++total;
    secret += level.IsSecret() ? 1 : 0;
    bonus += level.IsBonus() ? 1 : 0;
    levels += level.IsSecret() || level.IsBonus() ? 0 : 1;

    const int number = level.IsBonus() ? bonus : levels;
    const bool branches = level.Goals().size() > 1;
    // A secret level with fewer than two goals is left out, or it would overwrite the number that
    // it got from the level leading to it.
    if (branches || !level.IsSecret()) {
        numbers.Set(level.Id(), number);
    }
    // If the fourth ordinary level has two goals and one leads to a secret level, both get the
    // number 4.
    for (const Goal& goal : branches ? level.Goals() : std::span<const Goal>()) {
        if (const auto next = LevelStore::Instance()->GetLevelById(goal.NextLevel()); next && next->IsSecret()) {
            numbers.Set(next->Id(), number);
        }
    }
}

const JournalDefinition::Tally& JournalDefinition::Counts() {
    if (!m_counts) {
        Tally tally;
        for (const JournalPage& page : m_Pages) {
            for (const Ref<LevelDefinition>& level : page.Levels()) {
                if (level) {
                    tally.Add(*level);
                }
            }
        }
        m_counts = std::move(tally);
    }
    return *m_counts;
}

JournalChapterMap JournalGameModeDefinition::ChapterMap() const {
    JournalChapterMap chapters;
    for (const JournalChapter& chapter : m_Chapters) {
        chapters.Set(chapter.Chapter(), chapter);
    }
    return chapters;
}

} // namespace Tovemark::Games::Brantlow::ORM
