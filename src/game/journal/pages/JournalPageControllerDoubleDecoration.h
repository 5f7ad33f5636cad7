#pragma once

#include "game/journal/pages/JournalPageController.h"

namespace Tovemark::Games::Brantlow::UI {

/// A page of a boss's story. One that gives away the ending stays locked until the boss is beaten.
class JournalPageControllerDoubleDecoration : public JournalPageController {
public:
    JournalPageControllerDoubleDecoration(const PageContext& context, PageLayout layout);

    /// Whether the page has to stay covered. It makes a record for the boss if there is none.
    static bool IsSpoiler(PageLayout layout);

    bool ShowsNextButton() const override { return m_direction == Direction1D::Right && !IsCovered(); }
};

} // namespace Tovemark::Games::Brantlow::UI
