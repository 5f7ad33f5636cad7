/*
 * Offers two ways to build journal controllers from page descriptions, one page at a time or a
 * whole spread, and hands them back as base types.
 */
#pragma once

#include "game/journal/pages/JournalSpreadController.h"

namespace Tovemark::Games::Brantlow::UI {

/// The one place that knows which controller a layout takes.
class JournalPageFactory {
public:
    using Handler = Signal<Direction1D>::Observer;

    // Initialize has not been called on the page when it comes back. The handlers may be left out,
    // as for pages whose signals a spread relays.
    static std::unique_ptr<JournalPageController> Create(const PageContext& context, const JournalPage& page,
                                                         const Handler& onRequestFocus = {},
                                                         const Handler& onNavigateAway = {});

    /// The spread comes initialised.
    static std::shared_ptr<JournalSpreadController> Create(Element& elL, Element& elR, const JournalPage& pageL,
                                                           const JournalPage& pageR, JournalState& state,
                                                           const Handler& onRequestFocus, const Handler& onNavigateAway,
                                                           BaseMenu* owner);
};

} // namespace Tovemark::Games::Brantlow::UI
