#pragma once

#include "game/ui/Modal.h"

namespace Tovemark::Games::Brantlow::UI {

/// Three links, and a last button that quits the game or leads back to the book.
class WishlistDialog : public Modal<bool> {
public:
    // The links, which need no dialog.
    static void WishlistNow();
    static void JoinDiscord();
    static void ReportIssue();

    bool Open() override { return Open(true); }
    bool Open(CloseAction onCloseAction) override { return Modal::Open(std::move(onCloseAction)); }
    bool Open(bool showQuitButton);

private:
    void OnActivate() override;
    void OnQuit();

    bool m_quit = true;
};

} // namespace Tovemark::Games::Brantlow::UI
