#pragma once

#include "game/journal/JournalBase.h"

namespace Tovemark::Games::Brantlow::UI {

class WishlistDialog;

/// The book in which the adventure's levels are chosen. It opens where the player would want to go on.
class JournalAdventure : public JournalBase {
public:
    static void Describe(Type<JournalAdventure>& type);

    bool IsGameMode() const override { return false; }
    static int LastOpenedLevelId() { return s_lastOpenedLevelId; }

private:
    void OnActivate() override;

    Bookmark& LastOpened() const override { return s_lastOpened; }
    void InitializeState() override;
    JournalChapter GetJournalChapter(char chapter) const override;
    JournalChapterMap Chapters() const override;
    void OnChapterChanged(const Sender& sender, char chapter) override;

    void SetStartPoint();
    void OpenLevelSelectDialog() { MoveAside(m_state.ActivePage()); }
    void OpenWishlistDialog();

    static Bookmark s_lastOpened;
    static inline int s_lastOpenedLevelId = JournalLevelState::NO_LEVEL;

    JournalLevelState m_levelState;
    Ref<WishlistDialog> m_WishlistDialog;
};

} // namespace Tovemark::Games::Brantlow::UI
