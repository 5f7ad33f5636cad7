#pragma once

#include "game/content/UIStore.h"
#include "game/model/StringPool.h"

namespace Tovemark::Games::Brantlow::UI::PageTemplates {

/// None when the layout has no template.
inline Ref<Markup> Find(PageLayout layout) {
    return UIStore::Instance()->LoadXMLAssetSync(StringPool::Format("journal/pages/Page_{0}.xml", layout));
}

/// Adds nothing when the layout has no template.
inline void CloneInto(Element& page, PageLayout layout) {
    if (const Ref<Markup> markup = Find(layout)) {
        markup->CloneInto(page);
    }
}

/// The page element, still empty.
inline Ref<Element> CreateEmpty(PageLayout layout) {
    const Ref<Element> page = Element::Create();
    page->SetName(StringPool::Format("Page_{0}", layout));
    return page;
}

inline Ref<Element> Create(PageLayout layout) {
    const Ref<Element> page = CreateEmpty(layout);
    CloneInto(*page, layout);
    return page;
}

} // namespace Tovemark::Games::Brantlow::UI::PageTemplates
