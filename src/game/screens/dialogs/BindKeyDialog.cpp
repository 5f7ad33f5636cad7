/*
 * Listens for one key and reports its name to whoever opened the dialog. Open disables the action
 * and starts a Rebinding, whose two callbacks both end in Finish; that enables the action again
 * and closes the dialog with the result.
 */
#include "game/screens/dialogs/BindKeyDialog.h"

#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

void BindKeyDialog::OnActivate() {
    m_whileActive.Add(m_root->Find<ButtonElement>("Cancel"), &ButtonBase::OnPress,
                      Bind(this, &BindKeyDialog::OnCancel));
}

bool BindKeyDialog::Open(InputAction& action, std::size_t bindingIndex, CloseAction onClose) {
    // When the modal refuses to open, the action stays enabled and no rebinding starts.
    if (!Open(std::move(onClose))) {
        return false;
    }
    action.Disable();
    const Ref<InputAction> target = &action;
    const auto complete = [this, target, bindingIndex] {
        const std::string key = target->Bindings().at(bindingIndex).DisplayString();
        // A binding without a display text is reported as "None", which the caller can tell from
        // the empty optional of a cancelled one.
        Finish(*target, key.empty() ? "None" : key);
        AcknowledgePress(&AudioEvents::UIClick, this);
    };
    m_rebindingOperation = std::make_unique<Rebinding>(
        action, bindingIndex,
        Rebinding::Options{.excluding = {"<Mouse>", "<Keyboard>/escape", "<Keyboard>/anyKey"},
                           .onComplete = complete,
                           .onCancel = [this, target] { Finish(*target, std::nullopt); }});
    return true;
}

void BindKeyDialog::Finish(InputAction& action, std::optional<std::string> key) {
    action.Enable();
    Close(std::move(key));
    m_rebindingOperation.reset();
}

void BindKeyDialog::OnCancel() {
    if (!IsInteractable()) {
        return;
    }
    if (m_rebindingOperation) {
        m_rebindingOperation->Cancel();
    }
    Close();
    AcknowledgePress(&AudioEvents::UIClick, this);
}

} // namespace Tovemark::Games::Brantlow::UI
