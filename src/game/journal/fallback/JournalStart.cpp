/*
 * Works out from the save which worlds are locked and where the fallback book opens.
 * FindBestStartPanel tries its answers in order: the level given by LevelAfterPlay, then the
 * frontier of progress, and last the first level or the contents page. Places are indices into the
 * same flat page list that CalculateWorldLocks walks in book order.
 */
#include "game/journal/fallback/JournalStart.h"

#include "game/content/LevelStore.h"
#include "game/save/records/LevelData.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr int STICKERS_FOR_BONUS_WORLD = 24;
// This place and the next are fixed positions, so a change to the order of the book's first pages
// must be matched here.
constexpr PanelPlace CONTENTS{1, 0};
constexpr PanelPlace FIRST_LEVEL{4, 0};

// A world without a boss level counts as not beaten, which keeps the world after it locked.
bool IsBossBeaten(WorldDefinition& world) {
    const std::shared_ptr<LevelData> record =
        world.BossLevel() ? LevelData::GetLevelById(world.BossLevel()->Id(), true) : nullptr;
    return record && record->IsUnlocked() && record->AnyTaskCompleted();
}

std::optional<PanelPlace> FindLevel(std::span<const JournalPage> pages, int levelId) {
    using enum PageLayout;
    for (int page = 0; page < std::ssize(pages); ++page) {
        const PageLayout layout = pages[page].Layout();
        const LevelDefinition::List& levels = pages[page].Levels();
        const auto found = std::ranges::find_if(
            levels, [&](const Ref<LevelDefinition>& level) { return level && level->Id() == levelId; });
        if (found != levels.end() && layout != Spacer && layout != CTA && layout != PageOne && layout != PageChapters) {
            return PanelPlace{page, static_cast<int>(found - levels.begin())};
        }
    }
    return std::nullopt;
}

/// The furthest level that is open and not won, or an unwon secret level just before it; else the furthest one won.
std::optional<PanelPlace> FindFrontier(std::span<const JournalPage> pages) {
    // Later pages overwrite earlier finds, and the break ends a page at its first candidate, so
    // candidate is the first open, unwon, non-secret level on the last page that has one. With
    // {4,0} won, {4,1} an unwon secret and {4,2} open, the three hold {4,2}, {4,0} and {4,1}, and
    // the secret is returned.
    std::optional<PanelPlace> candidate, progressed, secret;
    for (int page = 0; page < std::ssize(pages); ++page) {
        for (int panel = 0; panel < std::ssize(pages[page].Levels()); ++panel) {
            const Ref<LevelDefinition> level = pages[page].Levels()[panel];
            const std::shared_ptr<LevelData> record =
                level && !level->IsBonus() ? LevelData::GetLevelById(level->Id()) : nullptr;
            if (!record || !record->IsUnlocked()) {
                continue;
            }
            (record->AnyTaskCompleted() ? progressed
             : level->IsSecret()        ? secret
                                        : candidate) = PanelPlace{page, panel};
            if (candidate == PanelPlace{page, panel}) {
                break;
            }
        }
    }
    if (!candidate) {
        return progressed;
    }
    const bool followsSecret = secret && (*candidate == PanelPlace{secret->page, secret->panel + 1} ||
                                          *candidate == PanelPlace{secret->page + 1, 0});
    return followsSecret ? secret : candidate;
}

} // namespace

JournalState::ChapterFlags CalculateWorldLocks(std::span<const JournalPage> pages) {
    const WorldStatsCache::Counts stickers = LevelStore::Instance()->WorldStatsCache()->WorldStickerCounts();
    JournalState::ChapterFlags locks;
    Ref<WorldDefinition> previous;
    int mostStickers = 0;
    for (const JournalPage& page : pages) {
        if (const char key = page.WorldKey(); page.World() && !locks.Contains(key)) {
            // The first world has no predecessor, so it is open.
            locks[key] = previous && !IsBossBeaten(*previous);
            mostStickers = std::max(mostStickers, stickers.Contains(key) ? stickers.At(key) : 0);
            previous = page.World();
        }
    }
    // Written last, so it replaces whatever the boss rule gave this world. A best count of 23
    // keeps it locked and 24 opens it; two worlds with 20 each still count as 20.
    locks[WorldDefinition::BONUS_WORLD] = mostStickers < STICKERS_FOR_BONUS_WORLD;
    return locks;
}

PanelPlace FindBestStartPanel(std::span<const JournalPage> pages) {
    if (const std::optional<PanelPlace> preferred = FindLevel(pages, JournalLevelState::LevelAfterPlay())) {
        return *preferred;
    }
    // A frontier at the first level falls through: unwon, it leads to the contents page; won, to
    // that level itself.
    if (const std::optional<PanelPlace> frontier = FindFrontier(pages); frontier && *frontier != FIRST_LEVEL) {
        return *frontier;
    }
    const std::shared_ptr<LevelData> first =
        LevelData::GetLevelById(LevelStore::Instance()->GetWorldByKey('A')->Levels().at(0)->Id(), true);
    first->SetIsUnlocked(true);
    return first->AnyTaskCompleted() ? FIRST_LEVEL : CONTENTS;
}

} // namespace Tovemark::Games::Brantlow::UI
