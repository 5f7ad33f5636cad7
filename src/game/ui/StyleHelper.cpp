/*
 * Looks up a sprite by name in the UI store, at once, and passes null on when there is no store.
 */
#include "game/ui/StyleHelper.h"

#include "game/content/UIStore.h"

namespace Tovemark::Games::Brantlow::UI {

Background UiSprite(std::string_view name) {
    const Ref<UIStore> store = UIStore::Instance();
    return StyleHelper::GetSpriteBackground(store ? store->LoadUISpriteSync(name) : nullptr);
}

} // namespace Tovemark::Games::Brantlow::UI
