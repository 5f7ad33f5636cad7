#pragma once

#include "game/journal/JournalState.h"
#include "game/save/records/LevelData.h"
#include "game/ui/Modal.h"

namespace Tovemark::Games::Brantlow::UI {

/// The card that slides in beside the book with a level's tasks and records, and starts it. Its signals tell the book
/// how to move. Activate it after the book, or the input that dismisses it also moves the book's selection.
class LevelSelectDialog : public Modal<bool> {
public:
    static inline Signal<> OnOpened;
    /// Left by Back or the backdrop.
    static inline Signal<> OnCancle;
    /// Left by a navigation input.
    static inline Signal<> OnCancleImmediate;
    static inline Signal<> OnLevelSelected;

    using Modal::Close;
    using Modal::Open;

    /// `showRight` is for a level on a right page.
    virtual bool Open(Ref<LevelDefinition> level, std::shared_ptr<LevelData> levelData, bool showRight);
    bool Close() override;

private:
    void OnCreate() override;
    void OnActivate() override;

    void ShowTasks() const;
    void ShowRecords() const;
    void ShowSide() const;
    void SetBackdrop(bool shown) const;
    void MoveOffScreen() const { m_root->SetStyle(Style::Left, Length::Percent(m_showRight ? 200 : -200)); }
    void StartOpenAnimation() const;

    void OnPanelPicked(const Sender& sender, Ref<JournalState> state);
    void OnPlay();
    void OnBack() { Dismiss(OnCancle); }
    void OnNavigate2D(const Sender&, Direction2D) { Dismiss(OnCancleImmediate); }
    void Dismiss(const Signal<>& how);

    Ref<Element> m_backdrop;
    Ref<Element> m_wrapper;
    Ref<LevelDefinition> m_level;
    std::shared_ptr<LevelData> m_levelData;
    bool m_showRight = false;
};

} // namespace Tovemark::Games::Brantlow::UI
