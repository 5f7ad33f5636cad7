#pragma once

#include "engine/video/VideoPlayer.h"
#include "game/ui/Modal.h"

namespace Tovemark::Games::Brantlow::UI {

/// Three links, and a last button that quits the game or leads back to the book.
class WishlistDialog : public Modal<bool> {
public:
    static void Describe(Type<WishlistDialog>& type) { type.Field("m_videoPlayer", &WishlistDialog::m_videoPlayer); }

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

    /// Optional; it starts when the dialog opens.
    Ref<VideoPlayer> m_videoPlayer;
    bool m_quit = true;
};

} // namespace Tovemark::Games::Brantlow::UI
