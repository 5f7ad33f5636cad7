#pragma once

#include "game/content/UIStore.h"
#include "game/model/StringPool.h"

namespace Tovemark::Games::Brantlow::UI::PageTemplates {

/// Adds nothing when the layout has no template.
inline void CloneInto(Element& page, PageLayout layout) {
    if (const Ref<Markup> markup =
            UIStore::Instance()->LoadXMLAssetSync(StringPool::Format("journal/pages/Page_{0}.xml", layout))) {
        markup->CloneInto(page);
    }
}

inline Ref<Element> Create(PageLayout layout) {
    const Ref<Element> page = Element::Create();
    page->SetName(StringPool::Format("Page_{0}", layout));
    CloneInto(*page, layout);
    return page;
}

} // namespace Tovemark::Games::Brantlow::UI::PageTemplates
