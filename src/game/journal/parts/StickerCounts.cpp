/*
 * Looks up a world's earned and total stickers and writes them, with a matching icon, into the
 * parts of a given element. Both entry points resolve a world from a key character and end in the
 * same two helpers, differing in when they outline the icon or show a lock instead.
 */
#include "game/journal/parts/StickerCounts.h"

#include "engine/ui/controls/Label.h"
#include "game/content/LevelStore.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI::StickerCounts {
namespace {

void Show(const Element& parent, std::string_view icon, const std::string& number, const std::string& total) {
    if (const Ref<Element> image = parent.Find("CountIcon")) {
        image->SetStyle(Style::BackgroundImage, UiSprite(icon));
    }
    for (const auto& [name, text] : {std::pair("CountNumber", number), std::pair("CountTotal", total)}) {
        if (const Ref<Label> label = parent.Find<Label>(name)) {
            label->SetText(text);
        }
    }
}

void ShowWorld(const Element& parent, WorldDefinition& world, bool outlineUntilComplete) {
    const int earned = LevelStore::Instance()->WorldStatsCache()->WorldStickerCounts().At(world.Key());
    // With 10 stickers in total, 9 earned still gives the outline and 10 the filled icon. Without
    // outlineUntilComplete the icon is always the filled one.
    const bool outlined = outlineUntilComplete && earned < world.TotalStickers();
    Show(parent, Format(outlined ? "Sticker_{0}_Outline" : "Sticker_{0}", world.Key()), std::to_string(earned),
         std::to_string(world.TotalStickers()));
}

} // namespace

void ShowForChapter(Element* counter, char chapter) {
    if (!counter) {
        return;
    }
    counter->SetDisplayed(chapter != WorldDefinition::NO_WORLD);
    // A key without a world leaves the icon and texts as they were.
    if (const Ref<WorldDefinition> world = LevelStore::Instance()->GetWorldByKey(chapter)) {
        ShowWorld(*counter, *world, false);
    }
}

void UpdateChapterItem(Element& item, const std::function<bool(char world)>& isLocked) {
    const Ref<WorldDefinition> world =
        item.Name().empty() ? nullptr : LevelStore::Instance()->GetWorldByKey(item.Name().back());
    if (!world) {
        return;
    }
    // A world that cannot be unlocked counts as locked without asking the callback.
    const bool locked = !world->IsUnlockable() || isLocked(world->Key());
    item.EnableClass("journal-chapter--locked", locked);
    // The empty texts clear numbers left from an earlier call.
    locked ? Show(item, "Sticker_Lock", "", "") : ShowWorld(item, *world, true);
}

} // namespace Tovemark::Games::Brantlow::UI::StickerCounts
