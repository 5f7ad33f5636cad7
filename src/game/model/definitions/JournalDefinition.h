#pragma once

#include "game/model/definitions/JournalChapter.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The adventure's book.
class JournalDefinition : public Asset {
public:
    static void Describe(Type<JournalDefinition>& type) {
        type.Base<Asset>().Field("m_Pages", &JournalDefinition::m_Pages);
    }

    std::span<const JournalPage> Pages() const { return m_Pages; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }

    /// Those that are neither secret nor bonus.
    int LevelCount() { return Counts().levels; }
    int SecretLevelCount() { return Counts().secret; }
    int BonusLevelCount() { return Counts().bonus; }
    int TotalLevelCount() { return Counts().total; }
    /// From id to the number that the book shows. A secret level has that of the level which leads to it.
    const OrderedMap<int, int>& LevelNumbers() { return Counts().numbers; }

    /// A chapter for each run of pages of one world; a world that returns replaces its earlier run. They are copies,
    /// so that none remembers being unlocked for longer than its holder.
    JournalChapterMap ChapterMap() const;

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_counts, m_Pages); }

private:
    struct Tally {
        int levels = 0;
        int secret = 0;
        int bonus = 0;
        int total = 0;
        OrderedMap<int, int> numbers;

        void Add(const LevelDefinition& level);
        std::size_t HeapBytes() const { return Engine::HeapBytes(numbers); }
    };

    const Tally& Counts();

    std::optional<Tally> m_counts;
    std::vector<JournalPage> m_Pages;
};

/// The timed mode's book.
class JournalGameModeDefinition : public Asset {
public:
    static void Describe(Type<JournalGameModeDefinition>& type) {
        type.Base<Asset>().Field("m_Chapters", &JournalGameModeDefinition::m_Chapters);
    }

    const std::vector<JournalChapter>& Chapters() const { return m_Chapters; }
    JournalChapterMap ChapterMap() const;
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_Chapters); }

private:
    std::vector<JournalChapter> m_Chapters;
};

} // namespace Tovemark::Games::Brantlow::ORM
