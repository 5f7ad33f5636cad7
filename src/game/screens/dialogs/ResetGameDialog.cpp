/*
 * Turns the Yes and No buttons into the dialog's bool result through Answer, which closes and
 * sounds only while the dialog is interactable; at other times a press does nothing.
 */
#include "game/screens/dialogs/ResetGameDialog.h"

#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

void ResetGameDialog::OnActivate() {
    m_whileActive.Add(m_root->Find<ButtonElement>("No"), &ButtonBase::OnPress, Bind(this, &ResetGameDialog::OnCancel));
    m_whileActive.Add(m_root->Find<ButtonElement>("Yes"), &ButtonBase::OnPress,
                      Bind(this, &ResetGameDialog::OnConfirm));
}

void ResetGameDialog::Answer(bool yes) {
    if (IsInteractable()) {
        Close(yes);
        AcknowledgePress(&AudioEvents::UIClick, this);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
