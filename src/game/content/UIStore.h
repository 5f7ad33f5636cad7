/*
 * Gives the user interface one place to ask for markup, styles, sprite maps, sprites, vector
 * images and key glyphs. Each kind of request goes to its own shelf, which takes an address and
 * offers a blocking load, a load that returns a task, and an unload. Callers pass full paths for
 * most kinds, while general sprites and key glyphs are asked for by name or input and get their
 * address built in the source file.
 */
#pragma once

#include "engine/render/VectorImage.h"
#include "engine/ui/Markup.h"
#include "engine/ui/style/StyleSheet.h"
#include "game/content/AssetShelf.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/InputMode.h"
#include "game/model/InputType.h"
#include "game/model/definitions/AutoSpritemap.h"
#include "game/model/definitions/JournalDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Where the user interface gets its assets, each loaded once. What does not exist is quietly none. Main thread.
class UIStore : public SingletonBehaviour<UIStore> {
public:
    // The type is qualified because the method of the same name hides it inside this class.
    Ref<ORM::JournalDefinition> JournalDefinition();
    Ref<ORM::JournalGameModeDefinition> JournalGameModeDefinition();

    // The blocking and the task-based form share one shelf, so both work on the same set of loaded
    // assets.
    Ref<Markup> LoadXMLAssetSync(const std::string& path) { return m_loadedXMLAssets.LoadSync(path); }
    Task<Ref<Markup>> LoadXMLAsset(const std::string& path) { return m_loadedXMLAssets.Load(path); }
    // Takes the same path string that was used for loading, since the path is the key.
    void UnloadXMLAsset(const std::string& path) { m_loadedXMLAssets.Unload(path); }

    Ref<StyleSheet> LoadStyleSync(const std::string& path) { return m_loadedStyles.LoadSync(path); }
    Task<Ref<StyleSheet>> LoadStyle(const std::string& path) { return m_loadedStyles.Load(path); }
    void UnloadStyle(const std::string& path) { m_loadedStyles.Unload(path); }

    Ref<AutoSpritemap> LoadSpritemapSync(const std::string& path) { return m_loadedSpritemaps.LoadSync(path); }
    Task<Ref<AutoSpritemap>> LoadSpritemap(const std::string& path) { return m_loadedSpritemaps.Load(path); }
    void UnloadSpritemap(const std::string& path) { m_loadedSpritemaps.Unload(path); }

    // These sprites are kept apart from the general sheet's, even if a path given here names a
    // sprite of that sheet.
    Ref<Sprite> LoadSpriteSync(const std::string& path) { return m_loadedSprites.LoadSync(path); }
    Task<Ref<Sprite>> LoadSprite(const std::string& path) { return m_loadedSprites.Load(path); }
    void UnloadSprite(const std::string& path) { m_loadedSprites.Unload(path); }

    Ref<VectorImage> LoadVectorImageSync(const std::string& path) { return m_loadedVectorImages.LoadSync(path); }
    Task<Ref<VectorImage>> LoadVectorImage(const std::string& path) { return m_loadedVectorImages.Load(path); }
    void UnloadVectorImage(const std::string& path) { m_loadedVectorImages.Unload(path); }

    /// A sprite of the general sheet.
    Ref<Sprite> LoadUISpriteSync(std::string_view name);
    Task<Ref<Sprite>> LoadUISprite(std::string_view name);

    /// The glyph of an input on a kind of controller; a rebound key has one of its own, and touch has none.
    Ref<Sprite> LoadKeySync(InputMode mode, InputType type);
    Task<Ref<Sprite>> LoadKey(InputMode mode, InputType type);
    // Pass true for alternativeImage if the glyph was loaded while the key was rebound, otherwise
    // the address of the default glyph is used.
    void UnloadKey(InputMode mode, InputType type, bool alternativeImage);

private:
    AssetShelf<Markup> m_loadedXMLAssets;
    AssetShelf<StyleSheet> m_loadedStyles;
    AssetShelf<AutoSpritemap> m_loadedSpritemaps;
    AssetShelf<Sprite> m_loadedSprites;
    // Filled by LoadUISprite and its blocking twin; this class offers no unload for it.
    AssetShelf<Sprite> m_loadedMainUISprites;
    AssetShelf<VectorImage> m_loadedVectorImages;
    AssetShelf<Sprite> m_loadedKeys;
    // Both definitions are held from their first load for as long as the store lives.
    Ref<ORM::JournalDefinition> m_journalDefinition;
    Ref<ORM::JournalGameModeDefinition> m_journalGameModeDefinition;
};

} // namespace Tovemark::Games::Brantlow::ORM
