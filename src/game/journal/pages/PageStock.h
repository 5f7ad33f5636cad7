#pragma once

#include "engine/ui/Markup.h"
#include "game/model/definitions/PageLayout.h"

#include <chrono>

namespace Tovemark::Games::Brantlow::UI {

/// Pages cloned ahead of need, a part of a template at a time, for the spreads that the book may show next. A page
/// taken from here is the same as one cloned on the spot.
class PageStock {
public:
    using Budget = std::chrono::steady_clock::duration;

    /// The layouts to have ready, the most wanted first; a layout may come more than once. Pages of other layouts, and
    /// those beyond the count wanted, are let go.
    void Expect(const std::vector<PageLayout>& layouts);
    /// A finished page of that layout: one from the stock, else one cloned now. The caller keeps it alive.
    std::shared_ptr<Element> Take(PageLayout layout);
    /// Clones parts of the expected pages, at least one, until the budget is spent; false when no part is left.
    bool Work(Budget budget);
    bool HasWork() const;
    void Clear() { m_pages.clear(); }

private:
    struct Page {
        PageLayout layout;
        std::shared_ptr<Element> element;
        /// Found by the first step; none when the layout has no template.
        std::optional<Ref<Markup>> markup;
        std::size_t nextPart = 0;

        bool IsDone() const { return markup && (!*markup || nextPart == (*markup)->PartCount()); }
        void Step();
    };

    static Page Start(PageLayout layout);

    std::vector<Page> m_pages;
};

} // namespace Tovemark::Games::Brantlow::UI
