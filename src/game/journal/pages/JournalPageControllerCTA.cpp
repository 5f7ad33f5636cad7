/*
 * Ties three named buttons of the page to static actions of the wishlist dialog and moves a focus
 * among those the page holds. Up and Down change the focused button, and a sideways direction
 * leaves the page through OnNavigateAway.
 */
#include "game/journal/pages/JournalPageControllerCTA.h"

#include "game/screens/dialogs/WishlistDialog.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageControllerCTA::JournalPageControllerCTA(const PageContext& context) : JournalPageController(context) {
    RegisterButton("WishlistButtonCTA", &WishlistDialog::WishlistNow);
    RegisterButton("DiscordButtonCTA", &WishlistDialog::JoinDiscord);
    RegisterButton("IssuesButtonCTA", &WishlistDialog::ReportIssue);
}

void JournalPageControllerCTA::RegisterButton(std::string_view name, void (*action)()) {
    if (const Ref<ButtonElement> button = m_pageElement->Find<ButtonElement>(name)) {
        // Interactability is read when the press comes, not when the button is registered.
        m_subscriptions.Add(button, &ButtonElement::OnPress,
                            Bind(this, [this, action] { m_state->IsInteractable() ? action() : void(); }));
        m_buttons.push_back(button);
    }
}

bool JournalPageControllerCTA::Navigate2D(Direction2D direction) {
    if (!m_state->IsInteractable() || direction == Direction2D::None) {
        return false;
    }
    if (direction == Direction2D::Up || direction == Direction2D::Down) {
        SetSelectedButton(m_selectedButton + (direction == Direction2D::Up ? -1 : 1));
    } else {
        OnNavigateAway.Invoke(this, ToDirection1D(direction));
    }
    return true;
}

void JournalPageControllerCTA::OnBlur() {
    std::ranges::for_each(m_buttons, &ButtonElement::Blur);
}

void JournalPageControllerCTA::SetSelectedButton(int index) {
    // With no buttons the upper bound would be -1, below 0, which std::clamp does not allow.
    if (!m_buttons.empty()) {
        // The index stops at the ends: with three buttons, Down from 2 asks for 3 and stays at 2.
        m_selectedButton = std::clamp(index, 0, static_cast<int>(m_buttons.size()) - 1);
        OnBlur();
        m_buttons[m_selectedButton]->Focus();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
