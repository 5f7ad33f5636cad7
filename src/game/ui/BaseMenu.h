#pragma once

#include "game/ui/ScreenBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The base of the full-screen menus. It unlocks in real time, so also while the game is paused.
class BaseMenu : public ScreenBase {
public:
    /// False when it was open already.
    virtual bool Open();
    /// False when it was closed already.
    virtual bool Close();

protected:
    /// Without a document the menu must not be opened.
    void OnCreate() override;
    Routine UnlockafterDelay(float delay);
};

} // namespace Tovemark::Games::Brantlow::UI
