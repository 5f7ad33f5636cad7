#pragma once

#include "game/foundation/SuperBehaviour.h"
#include "game/screens/hud/HUDManager.h"

namespace Tovemark::Games::Brantlow::UI {

/// Lets a level open a dialog by name, each time that this object is switched on. The call-to-action dialog is opened
/// through the scene's HUDManager; without one, activating it throws ContentError.
class OpenUIOnActivate : public SuperBehaviour {
public:
    static void Describe(Type<OpenUIOnActivate>& type) { type.Field("m_uiName", &OpenUIOnActivate::m_uiName); }

    bool NeedsHud() const { return m_uiName == WISHLIST_DIALOG; }

private:
    static constexpr std::string_view WISHLIST_DIALOG = "WishlistDialog";

    void OnActivate() override {
        if (NeedsHud()) {
            const Ref<HUDManager> hud = HUDManager::Instance();
            if (!hud) {
                throw ContentError(LogName() + ": there is no HUDManager in the scene to open WishlistDialog");
            }
            hud->OpenWishlistDialog();
        } else if (!m_uiName.empty()) {
            Log::Warning("UI with name {0} not recognized.", m_uiName);
        }
    }

    std::string m_uiName{WISHLIST_DIALOG};
};

} // namespace Tovemark::Games::Brantlow::UI
