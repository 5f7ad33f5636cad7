/*
 * Fills in the parts of the opening pages that depend on the player: the owner's name, the shoe
 * total and the state of each chapter entry. Each Initialize looks up its elements by name in the
 * page element and does nothing for those it does not find, so a template may leave them out.
 */
#include "game/journal/pages/OpeningPages.h"

#include "engine/ui/controls/Label.h"
#include "game/content/UIStore.h"
#include "game/journal/parts/StickerCounts.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

std::string BookOwnerName() {
    const std::string name = Services::Auth().Username();
    return name.empty() ? "Ziza" : name;
}

void SignTitlePage(const Element& page) {
    if (const Ref<LocalizedLabel> label = page.Find<LocalizedLabel>("PlayerName")) {
        label->SetParams({BookOwnerName()});
    }
}

void JournalPageControllerOne::Initialize() {
    SignTitlePage(*m_pageElement);
    if (const Ref<Label> shoes = m_pageElement->Find<Label>("StatShoes")) {
        shoes->SetText(std::to_string(SaveGame::Stats()->TotalShoeCount()));
    }
}

void JournalPageControllerChapters::Initialize() {
    const Ref<Element> container = m_pageElement->Find("ChapterContainer");
    if (!container) {
        return;
    }
    const JournalChapterMap chapters = UIStore::Instance()->JournalDefinition()->ChapterMap();
    for (const Ref<Element>& item : container->Children()) {
        // The test gives true only for a world that is in the chapter map and still locked. A
        // world without a chapter gives false, and At is not reached for it.
        StickerCounts::UpdateChapterItem(
            *item, [&](char world) { return chapters.Contains(world) && !chapters.At(world).IsUnlocked(); });
    }
}

void JournalPageControllerGameModeOne::Initialize() {
    if (const Ref<Label> name = m_pageElement->Find<Label>("username")) {
        name->SetText(BookOwnerName());
    }
}

} // namespace Tovemark::Games::Brantlow::UI
