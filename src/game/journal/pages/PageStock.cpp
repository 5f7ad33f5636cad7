/*
 * Keeps a list of partly built pages and finishes them in small steps. Expect decides which pages
 * are in the list and in what order, Work advances them from the front, and Take removes one and
 * completes it on the spot if need be. The first step of a page looks up its markup, and each
 * later step clones one part.
 */
#include "game/journal/pages/PageStock.h"

#include "game/journal/pages/PageTemplates.h"

namespace Tovemark::Games::Brantlow::UI {

void PageStock::Expect(const std::vector<PageLayout>& layouts) {
    std::vector<Page> kept;
    for (const PageLayout layout : layouts) {
        const auto found = std::ranges::find(m_pages, layout, &Page::layout);
        if (found == m_pages.end()) {
            kept.push_back(Start(layout));
        } else {
            kept.push_back(std::move(*found));
            // A matched page leaves the stock, so a layout wanted twice with one page in stock
            // reuses that page once and starts a second.
            m_pages.erase(found);
        }
    }
    // Pages still in m_pages at this point matched no wanted layout and are dropped here.
    m_pages = std::move(kept);
}

std::shared_ptr<Element> PageStock::Take(PageLayout layout) {
    // A finished page is preferred; failing that, a partly built one is taken and only its
    // remaining steps run below.
    auto found = std::ranges::find_if(m_pages, [&](const Page& page) { return page.layout == layout && page.IsDone(); });
    if (found == m_pages.end()) {
        found = std::ranges::find(m_pages, layout, &Page::layout);
    }
    Page page = found == m_pages.end() ? Start(layout) : std::move(*found);
    if (found != m_pages.end()) {
        m_pages.erase(found);
    }
    while (!page.IsDone()) {
        page.Step();
    }
    return page.element;
}

bool PageStock::Work(Budget budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    for (Page& page : m_pages) {
        while (!page.IsDone()) {
            page.Step();
            // The clock is read after a step, so a slow part can run past the budget.
            if (std::chrono::steady_clock::now() >= end) {
                return HasWork();
            }
        }
    }
    return false;
}

bool PageStock::HasWork() const {
    return !std::ranges::all_of(m_pages, &Page::IsDone);
}

PageStock::Page PageStock::Start(PageLayout layout) {
    return {.layout = layout, .element = Retain(PageTemplates::CreateEmpty(layout))};
}

void PageStock::Page::Step() {
    if (!markup) {
        markup = PageTemplates::Find(layout);
    } else {
        // A part that fails is tried again, and fails again, when the page is taken.
        (*markup)->ClonePart(*element, nextPart);
        ++nextPart;
    }
}

} // namespace Tovemark::Games::Brantlow::UI
