#pragma once

#include "game/model/definitions/PageLayout.h"
#include "game/model/definitions/WorldDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {

class JournalPage {
public:
    static void Describe(Type<JournalPage>& type);

    JournalPage() = default;
    JournalPage(PageLayout layout, Ref<WorldDefinition> world, LevelDefinition::List levels = {})
        : m_Layout(layout), m_World(world), m_Levels(std::move(levels)) {}

    PageLayout Layout() const { return m_Layout; }
    Ref<WorldDefinition> World() const { return m_World; }
    char WorldKey() const { return m_World ? m_World->Key() : WorldDefinition::NO_WORLD; }
    /// Entries may be empty.
    const LevelDefinition::List& Levels() const { return m_Levels; }
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Levels); }

private:
    PageLayout m_Layout = PageLayout::A4;
    Ref<WorldDefinition> m_World;
    LevelDefinition::List m_Levels;
};

/// A run of pages behind one tab of a book.
class JournalChapter {
public:
    static void Describe(Type<JournalChapter>& type);

    JournalChapter() = default;
    /// A chapter of the adventure.
    JournalChapter(char chapter, std::vector<JournalPage> pages)
        : m_isAdventure(true), m_Chapter(chapter), m_Pages(std::move(pages)) {}

    char Chapter() const { return m_Chapter; }
    const std::vector<JournalPage>& Pages() const { return m_Pages; }
    Ref<LevelDefinition> UnlockLevel() const { return m_UnlockLevel; }
    /// Once true it stays so in this copy, even when the save game is reset.
    bool IsUnlocked() const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Pages); }

private:
    bool IsEarned() const;

    mutable bool m_isUnlocked = false;
    bool m_isAdventure = false;
    char m_Chapter = WorldDefinition::NO_WORLD;
    std::vector<JournalPage> m_Pages;
    Ref<LevelDefinition> m_UnlockLevel;
};

/// By key, in book order.
using JournalChapterMap = OrderedMap<char, JournalChapter>;

} // namespace Tovemark::Games::Brantlow::ORM
