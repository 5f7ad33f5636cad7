/*
 * Checks the memory size that assets report for themselves. A table pairs an address with the
 * expected type and its bare object size, and each asset is loaded and measured against that.
 * Further checks cover the locale tables and a texture's pixels, and pairs of assets of one kind
 * must report more for the larger. Some assets are added, and the stores spawned, before anything
 * is measured.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEvent.h"
#include "engine/input/InputActionAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Template.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/style/StyleSheet.h"
#include "engine/video/VideoPlayer.h"
#include "game/GameTest.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/diagnostics/PerformanceData.h"
#include "game/localization/LocaleSettings.h"
#include "game/model/definitions/AutoSpritemap.h"
#include "game/model/definitions/JournalDefinition.h"
#include "game/model/definitions/VariableNameRegistry.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using AssetSizeTest = GameTest;

/// One kind of asset, by an address of the game's content that holds one.
struct Kind {
    // Takes the type and its size from the template argument, so an entry cannot name one type and
    // carry the size of another.
    template <class T> static Kind Of(std::string address, bool ownsHeap = true) {
        return {std::move(address), typeid(T), sizeof(T), ownsHeap};
    }

    std::string address;
    // A type_info cannot be copied, but it lives until the program ends, so a reference is enough.
    const std::type_info& type;
    // The least that MemorySize may report, since an asset holds at least its own fields.
    std::size_t objectSize;
    /// Whether that one holds anything besides its fields; a short name lives inside its string.
    bool ownsHeap;
};

// Gives 0 for an address that does not load. A pair whose larger asset is gone therefore fails, as
// no size is less than 0.
std::size_t SizeOf(std::string_view address) {
    const Ref<Asset> asset = Assets::Load<Asset>(address);
    return asset ? asset->MemorySize() : 0;
}

TEST_F(AssetSizeTest, EveryKindReportsWhatItHoldsAndMoreForALargerOne) {
    AddAsset("maps/Hud.yaml", "{type: AutoSpritemap, m_SpriteSheet: sprites/Hud.png}");
    // Has no sprite sheet, and serves as the smaller partner of the Hud map in the pairs at the
    // end.
    AddAsset("maps/Empty.yaml", "{type: AutoSpritemap}");
    AddAsset("maps/Strip.yaml", "{type: AutoSpritestrip, m_SpriteReferences: [Shoe_Basic, Shoe_Fire, Shoe_Ice]}");
    Spawn("use: scenes/parts/Stores.yaml");
    // The returned levels are dropped. The call matters only for what it does to the world before
    // that world is measured below.
    Assets::Load<WorldDefinition>("campaign/WorldA.yaml")->Levels();

    const std::vector<Kind> kinds = {
        Kind::Of<AnimationClip>("clips/Throb.yaml"),
        Kind::Of<SoundSample>("audio/play/Kick.ogg"),
        Kind::Of<SoundBank>("audio/banks/Effects.yaml"),
        Kind::Of<InputActionAsset>("input/PlayerControls.inputactions"),
        Kind::Of<Material>("materials/Ground.yaml"),
        Kind::Of<Mesh>("models/scenery/House.yaml"),
        Kind::Of<Sprite>("sprites/General.png[Settings_Button_Settings_Selected]"),
        Kind::Of<Texture>("sprites/General.png"),
        Kind::Of<VectorImage>("journal/masks/SVG_BF_Panel1.yaml"),
        Kind::Of<FontFace>("fonts/ComicNeue-Bold.otf"),
        Kind::Of<Font>("fonts/Hand.yaml"),
        Kind::Of<Template>("props/Vase.yaml"),
        Kind::Of<Markup>("journal/Book.xml"),
        Kind::Of<PanelSettings>("ui/ScreenPanel.yaml", false),
        Kind::Of<StyleSheet>("journal/Book.css"),
        Kind::Of<VideoClip>("attract/Clip.ogv"),
        Kind::Of<Analytics::AnalyticsSettings>("settings/AnalyticsSettings.yaml"),
        Kind::Of<Debugging::PerformanceData>("diagnostics/PerformanceData.yaml", false),
        Kind::Of<Locale>("locales/en.yaml"),
        Kind::Of<LocaleSettings>(std::string(LocaleSettings::ADDRESS)),
        Kind::Of<StringSheet>("strings/menus.yaml"),
        Kind::Of<AchievementDefinition>("achievements/StickersA.yaml", false),
        Kind::Of<AutoSpritemap>("maps/Hud.yaml"),
        Kind::Of<AutoSpritestrip>("maps/Strip.yaml"),
        Kind::Of<JournalDefinition>("campaign/Journal.yaml"),
        Kind::Of<JournalGameModeDefinition>("campaign/JournalGameMode.yaml"),
        Kind::Of<LevelDefinition>("levels/A01_PiggyBank.yaml"),
        Kind::Of<VariableNameRegistry>("campaign/Variables.yaml"),
        Kind::Of<WorldDefinition>("campaign/WorldA.yaml"),
    };
    for (const Kind& kind : kinds) {
        const Ref<Asset> asset = Assets::Load<Asset>(kind.address);
        ASSERT_TRUE(asset) << kind.address;
        // Taking typeid of a reference to the base class gives the type of the object itself, so
        // an address that loads as some other kind of asset is caught.
        const Asset& loaded = *asset;
        EXPECT_EQ(typeid(loaded), kind.type) << kind.address;
        // Compares two truth values, so it also fails when an asset said to own nothing reports
        // more than its fields. Together with the next check, such an asset must report exactly
        // its object size.
        EXPECT_EQ(asset->MemorySize() > kind.objectSize, kind.ownsHeap) << kind.address << ": " << asset->MemorySize();
        EXPECT_GE(asset->MemorySize(), kind.objectSize) << kind.address;
    }

    // The tables that a collection fills from the string sheets.
    const Ref<LocaleCollection> collection = Assets::Load<LocaleSettings>(LocaleSettings::ADDRESS)->DefaultCollection();
    const Ref<LocaleTable> table = collection->Tables().front().Table;
    EXPECT_GT(collection->MemorySize(), sizeof(LocaleCollection));
    // Counting the entries alone is not enough: a table of 100 strings must report more than its
    // own fields plus 100 bare string objects, because the texts and the container take room too.
    EXPECT_GT(table->MemorySize(), sizeof(LocaleTable) + table->Strings().size() * sizeof(LocaleString));

    // What a sheet's pixels take on the driver, which a sprite of it does not count again.
    const Ref<Texture> sheet = Assets::Load<Texture>("sprites/General.png");
    // Four bytes for each pixel, so a sheet of 1024 by 1024 must report more than 4,194,304 bytes.
    EXPECT_GT(sheet->MemorySize(), 4U * sheet->Size().x * sheet->Size().y);
    // The bound is far below what the sheet's pixels take, so a sprite that counted its sheet
    // would fail.
    EXPECT_LT(SizeOf("sprites/General.png[Tape]"), 1000U);

    // The element type is spelled out because nested braces give the loop nothing to deduce it
    // from. Each pair stays within one kind, so the difference comes from content and not from the
    // size of the object.
    for (const auto& [smaller, larger] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"strings/attract.yaml", "strings/menus.yaml"},
             {"sprites/Boot.png", "sprites/General.png"},
             {"models/particles/Puff.yaml", "models/scenery/House.yaml"},
             {"journal/masks/SVG_A3_Panel1.yaml", "journal/masks/SVG_BF_Panel1.yaml"},
             {"ui/elements/Key.xml", "journal/Book.xml"},
             {"ui/elements/Key.css", "journal/Book.css"},
             {"props/Vase.yaml", "props/Dispenser.yaml"},
             {"maps/Empty.yaml", "maps/Hud.yaml"},
         }) {
        EXPECT_LT(SizeOf(smaller), SizeOf(larger)) << smaller << " and " << larger;
    }
}

} // namespace
} // namespace Tovemark::Games::Brantlow
