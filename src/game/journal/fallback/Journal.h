#pragma once

#include "game/journal/BookScreen.h"
#include "game/journal/LevelSelectDialog.h"
#include "game/journal/fallback/JournalStart.h"
#include "game/journal/panel/PanelList.h"

namespace Tovemark::Games::Brantlow::UI {

class WishlistDialog;

/// The adventure's book for a menu scene without a JournalAdventure. It has no page controllers: it keeps its own
/// selection, a page of the definition and a panel on it, and its state merely follows, for the tabs and the turn.
/// Journal.cpp has the pages, JournalNavigation.cpp the moves and JournalPointer.cpp the pointer.
class Journal : public BookScreen {
public:
    static void Describe(Type<Journal>& type);

    bool Open() override;
    bool IsGameMode() const override { return false; }

    PanelPlace Selected() const { return m_selected; }
    Ref<Panel> SelectedPanel() const;

    // Each says whether it moved. A refused move rumbles.
    bool NavigatePanel(int moveIntent);
    bool NavigatePage(int moveIntent);
    /// To the nearer page of the neighbouring spread, for 1 and -1.
    bool NavigateDoublePage(int moveIntent);

private:
    /// How many levels of each kind have been numbered so far.
    struct Numbering {
        int levels = 0;
        int bonusLevels = 0;

        /// Counts the level and gives its number; a secret level has that of the one before it.
        int Next(const LevelDefinition& level);
    };

    void OnCreate() override;
    void OnActivate() override;

    static std::span<const JournalPage> Pages();
    /// An empty page outside the book.
    static JournalPage PageAt(int index);
    static int MaxPage() { return static_cast<int>(Pages().size()) - 1; }
    /// The last place on the page that the selection can take; negative for an empty page.
    static int MaxIndex(int page);
    static PageLayout EvaluateLayout(PageLayout layout);

    int CurrentPageLIndex() const { return m_selected.page & ~1; }
    int CurrentPageRIndex() const { return m_selected.page | 1; }
    bool CurrentPageIsLeft() const { return m_selected.page % 2 == 0; }
    Direction1D SelectedSide() const { return ToDirection1D(!CurrentPageIsLeft()); }
    const PanelList& SelectedPanels() const { return CurrentPageIsLeft() ? m_panelsL : m_panelsR; }
    const PanelList& OtherPanels() const { return CurrentPageIsLeft() ? m_panelsR : m_panelsL; }
    /// The selected page's first.
    PanelList AllPanels() const;

    void InitializeState();
    void UpdatePages();
    void UpdatePageDataOnly();
    void OnUpdatedLevel();
    /// Gives those that it bound.
    PanelList UpdatePanels(const PanelList& panels, int pageIndex) const;
    void UpdatePanelVisuals();
    Routine PanelAnimations(PanelList panels);
    void OnStatePageChanged(const Sender&, int);
    void LoadSelectedLevel();
    void MoveHome() override;

    void OnNavigate2D(const Sender&, Direction2D direction) override;
    void OnPageFlip(const Sender&, Direction1D direction) override;
    void OnTabPressed(const Sender&, char chapter) override;
    bool IsWorldLocked(char world) const { return m_worldsLocked.Contains(world) && m_worldsLocked.At(world); }
    /// Where a move onto that page ends, once locked worlds are accounted for; none when it is refused.
    std::optional<PanelPlace> Arrive(int page, int moveIntent) const;
    void CrossSpread(int moveIntent);
    void ShowMovedSelection();

    /// None while the book takes no input.
    Ref<Panel> FindSelectedOverlappingPanel(Vec2 point) const {
        return IsInteractable() ? FindPanelAt(AllPanels(), point) : nullptr;
    }
    /// False for a panel that is not on the spread.
    bool SelectPanel(const Panel* panel);
    void SetTouchActivePanel(Ref<Panel> panel);
    void OnPoint(Vec2 position);
    void OnPanelPress(const Sender&, Vec2 point);
    void OnTouchDown(const Sender&, Vec2 point);
    void OnTouchMove(const Sender&, Vec2 point);
    void OnTouchUp(const Sender& sender, Vec2 point);
    void OnPanelFocus(const Sender&, Ref<Panel> panel);

    PanelList m_panelsL;
    PanelList m_panelsR;
    PanelList m_boundPanels;
    JournalState::ChapterFlags m_worldsLocked;
    PanelPlace m_selected;
    int m_ignoreNextAnimation = 0;
    /// Looking a record up may create it, and that must not refresh pages that are only half there.
    bool m_isRebuilding = false;
    bool m_hasStartedTurn = false;
    Ref<LevelSelectDialog> m_levelSelectDialog;
    Ref<WishlistDialog> m_WishlistDialog;
    Ref<Panel> m_touchActivePanel;
};

} // namespace Tovemark::Games::Brantlow::UI
