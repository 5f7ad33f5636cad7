#pragma once

#include "game/ui/Modal.h"

namespace Tovemark::Games::Brantlow::UI {

/// Asks whether all progress is to be erased. Whoever opens it does the erasing.
class ResetGameDialog : public Modal<bool> {
private:
    void OnActivate() override;
    void OnCancel() { Answer(false); }
    void OnConfirm() { Answer(true); }
    void Answer(bool yes);
};

} // namespace Tovemark::Games::Brantlow::UI
