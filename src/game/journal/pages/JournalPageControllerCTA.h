#pragma once

#include "game/journal/pages/JournalPageController.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// The page with the links to the store, the chat and the feedback form.
class JournalPageControllerCTA : public JournalPageController {
public:
    /// Has the adventure's book open the dialog with the same links. This page's own buttons act directly.
    static inline Signal<> OnRequestWishlistDialog;

    explicit JournalPageControllerCTA(const PageContext& context);

    bool Navigate2D(Direction2D direction) override;
    void OnFocus() override { SetSelectedButton(m_selectedButton); }
    void OnBlur() override;

private:
    void RegisterButton(std::string_view name, void (*action)());
    void SetSelectedButton(int index);

    std::vector<Ref<ButtonElement>> m_buttons;
    int m_selectedButton = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
