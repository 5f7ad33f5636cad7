#pragma once

#include "engine/input/Rebinding.h"
#include "game/ui/Modal.h"

namespace Tovemark::Games::Brantlow::UI {

/// Waits for a key and binds it. The result is the key's name, or none when it was cancelled. The action is disabled
/// while the dialog is open.
class BindKeyDialog : public Modal<std::optional<std::string>> {
public:
    using Modal::Open;
    bool Open(InputAction& action, std::size_t bindingIndex, CloseAction onClose);

private:
    void OnActivate() override;
    void Finish(InputAction& action, std::optional<std::string> key);
    void OnCancel();

    std::unique_ptr<Rebinding> m_rebindingOperation;
};

} // namespace Tovemark::Games::Brantlow::UI
