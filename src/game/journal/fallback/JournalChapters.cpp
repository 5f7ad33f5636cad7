/*
 * Refreshes the contents spread from the save: a ChapterContainer on the right page marks that
 * spread, and without one Refresh returns before it adds up times or touches the left page.
 */
#include "game/journal/fallback/JournalChapters.h"

#include "engine/ui/controls/Label.h"
#include "game/journal/parts/StickerCounts.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

void ShowStat(const Element& page, std::string_view name, std::string text) {
    const Ref<Element> stat = page.Find(name);
    if (const Ref<Label> label = stat ? stat->Find<Label>() : nullptr) {
        label->SetText(std::move(text));
    }
}

std::int64_t SumOfBestTimesInSeconds() {
    double milliseconds = 0;
    for (const std::shared_ptr<LevelData>& level : *SaveGame::Levels()) {
        milliseconds += static_cast<double>(level->BestTimeMilliseconds());
    }
    // Cutting to whole seconds once, after adding, keeps the fractions: 1600 and 1700 ms make 3
    // seconds, where cutting each first would give 2.
    return static_cast<std::int64_t>(milliseconds / 1000);
}

} // namespace

void JournalChapters::Refresh(const Element& pageL, const Element& pageR,
                              const JournalState::ChapterFlags& worldsLocked) {
    const Ref<Element> container = pageR.Find("ChapterContainer");
    if (!container) {
        return;
    }
    for (const Ref<Element>& item : container->FindAll({}, "journal-chapter")) {
        StickerCounts::UpdateChapterItem(
            *item, [&](char world) { return worldsLocked.Contains(world) && worldsLocked.At(world); });
    }
    const std::int64_t seconds = SumOfBestTimesInSeconds();
    // Minutes are not split into hours, so 3725 seconds gives 62 and 5.
    ShowStat(pageL, "StatTime", Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
    ShowStat(pageL, "StatShoes", std::to_string(SaveGame::Stats()->TotalShoeCount()));
}

} // namespace Tovemark::Games::Brantlow::UI
