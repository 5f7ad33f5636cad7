#pragma once

#include "game/journal/JournalBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The book in which a world is chosen for a timed run. All its chapters are open, and it reopens where it was left.
class JournalGameMode : public JournalBase {
private:
    Bookmark& LastOpened() const override;
    void InitializeState() override;
    JournalChapter GetJournalChapter(char chapter) const override;
    JournalChapterMap Chapters() const override;
};

} // namespace Tovemark::Games::Brantlow::UI
