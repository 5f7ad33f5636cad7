#pragma once

#include "game/foundation/SuperBehaviour.h"
#include "game/screens/hud/HUDManager.h"

namespace Tovemark::Games::Brantlow::UI {

/// Lets a level open a dialog by name, each time that this object is switched on.
class OpenUIOnActivate : public SuperBehaviour {
public:
    static void Describe(Type<OpenUIOnActivate>& type) { type.Field("m_uiName", &OpenUIOnActivate::m_uiName); }

private:
    static constexpr std::string_view WISHLIST_DIALOG = "WishlistDialog";

    void OnActivate() override {
        if (m_uiName == WISHLIST_DIALOG) {
            HUDManager::Instance()->OpenWishlistDialog();
        } else if (!m_uiName.empty()) {
            Log::Warning("UI with name {0} not recognized.", m_uiName);
        }
    }

    std::string m_uiName{WISHLIST_DIALOG};
};

} // namespace Tovemark::Games::Brantlow::UI
