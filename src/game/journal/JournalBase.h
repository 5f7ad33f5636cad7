#pragma once

#include "game/journal/BookScreen.h"
#include "game/journal/pages/JournalSpreadController.h"

namespace Tovemark::Games::Brantlow::UI {

/// A book whose pages have controllers. It builds the spread that its state is on whenever that changes, and hands
/// the spread its input.
class JournalBase : public BookScreen {
public:
    bool Open() override;
    bool IsGameMode() const override { return true; }

    /// Reads the definitions and the save game again, and shows the spread without a page turn.
    void RefreshPagesImmediate();
    void UpdatePages();
    Ref<JournalSpreadController> SpreadController() const { return m_spreadController.get(); }

    char LastOpenedChapter() const { return LastOpened().chapter; }
    int LastOpenedPageInChapter() const { return LastOpened().pageInChapter; }

protected:
    struct Bookmark {
        char chapter = WorldDefinition::NO_WORLD;
        int pageInChapter = 0;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDestroyed() override;

    /// One for each kind of book, which outlasts scenes.
    virtual Bookmark& LastOpened() const = 0;
    virtual void InitializeState() = 0;
    /// Empty for a key that the book lacks.
    virtual JournalChapter GetJournalChapter(char chapter) const = 0;
    /// Every chapter of the book.
    virtual JournalChapterMap Chapters() const = 0;
    virtual void OnChapterChanged(const Sender&, char chapter) { LastOpened().chapter = chapter; }

    JournalState::StartPoint StartAtBookmark() const {
        return {LastOpenedChapter(), LastOpenedPageInChapter(), Direction1D::Left};
    }

private:
    void OnSpreadChanged(const Sender&, int newPage);
    void OnTabPressed(const Sender&, char chapter) override;
    void OnPageFlip(const Sender&, Direction1D direction) override;
    void OnNavigate2D(const Sender&, Direction2D direction) override;
    void OnRequestFocus(const Sender&, Direction1D activePage);
    void OnNext();
    void UpdateNextButton();
    void DropSpread();
    /// A page past the chapter's end, or of a chapter that the book lacks, is a default page.
    std::pair<JournalPage, JournalPage> SpreadPages(char chapter, int spread) const;
    /// Of the spreads that a page turn or a tab may bring on next.
    std::vector<PageLayout> LayoutsAhead() const;
    /// Each once, those of the chapter last opened first.
    std::vector<PageLayout> LayoutsInBook() const;
    Routine Animations();

    Ref<ButtonElement> m_nextButton;
    std::shared_ptr<JournalSpreadController> m_spreadController;
    bool m_ignoreNextAnimation = true;
    bool m_isInitializing = false;
};

} // namespace Tovemark::Games::Brantlow::UI
