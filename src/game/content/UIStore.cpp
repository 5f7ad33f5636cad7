/*
 * Turns sprite names and input types into asset addresses and hands these to the shelves, while
 * the two journal definitions are loaded on first request and kept in members. The blocking and
 * the task-based loaders build the same address for the same arguments.
 */
#include "game/content/UIStore.h"

#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

std::string GeneralSprite(std::string_view name) {
    return Format("Assets/Sprites/UI/SP_UI_General.png[{0}]", name);
}

// The order matters: the settings are read only once the save game is initialized, and until then
// no key counts as rebound.
bool IsRebound(InputMode mode, InputType type) {
    return mode == InputMode::Keyboard && SaveGame::IsInitialized() && SaveGame::Settings()->IsKeyOverridden(type);
}

// If the type prints as Jump and the mode as Keyboard, a rebound key gives Key_Jump_Keyboard_Map
// and a default one Key_Jump_Keyboard. A type that is not mode specific gives Key_Jump whatever
// the mode.
std::string GlyphAddress(InputMode mode, InputType type, bool rebound) {
    if (!InputTypeExtensions::IsModeSpecific(type)) {
        return GeneralSprite(Format("Key_{0}", type));
    }
    return GeneralSprite(Format(rebound ? "Key_{0}_{1}_Map" : "Key_{0}_{1}", type, mode));
}

template <class T> Ref<T> LoadOnce(Ref<T>& held, std::string_view address) {
    // If a load yields nothing, the member stays empty and the next call tries again.
    if (!held) {
        held = Assets::Load<T>(address);
    }
    return held;
}

} // namespace

Ref<JournalDefinition> UIStore::JournalDefinition() {
    return LoadOnce(m_journalDefinition, "Assets/Data/Worlds/Journal.asset");
}

Ref<JournalGameModeDefinition> UIStore::JournalGameModeDefinition() {
    return LoadOnce(m_journalGameModeDefinition, "Assets/Data/Worlds/JournalGameMode.asset");
}

Ref<Sprite> UIStore::LoadUISpriteSync(std::string_view name) {
    return m_loadedMainUISprites.LoadSync(GeneralSprite(name));
}

Task<Ref<Sprite>> UIStore::LoadUISprite(std::string_view name) {
    return m_loadedMainUISprites.Load(GeneralSprite(name));
}

Ref<Sprite> UIStore::LoadKeySync(InputMode mode, InputType type) {
    return mode == InputMode::Touch ? nullptr : m_loadedKeys.LoadSync(GlyphAddress(mode, type, IsRebound(mode, type)));
}

Task<Ref<Sprite>> UIStore::LoadKey(InputMode mode, InputType type) {
    return mode == InputMode::Touch ? Task<Ref<Sprite>>::FromResult()
                                    : m_loadedKeys.Load(GlyphAddress(mode, type, IsRebound(mode, type)));
}

// The caller says which image it loaded, because the binding may have changed since then.
void UIStore::UnloadKey(InputMode mode, InputType type, bool alternativeImage) {
    m_loadedKeys.Unload(GlyphAddress(mode, type, alternativeImage));
}

} // namespace Tovemark::Games::Brantlow::ORM
