#include "engine/render/Graphics.h"
#include "engine/render/text/ShapedText.h"
#include "engine/ui/UiTest.h"

namespace Tovemark::Engine {
namespace {

using PaintTest = UiTest<>;

TEST_F(PaintTest, MirroredClippedRotatedSubtreeIsHitExactlyWhereItIsDrawn) {
    AddAsset("notch.yaml", "{type: VectorImage, size: [2, 2], outlines: [[[0, 0], [2, 0], [1, 1], [2, 2], [0, 2]]]}");
    Show("<Element name='page'><Element name='mask'><Element name='red'/></Element></Element>"
         "<Element name='flat' style='position: absolute; inset: 0; scale: 0 1; background-color: #f00'/>",
         R"(#page { width: 1920px; height: 1080px; scale: -1 1; overflow: hidden }
            #mask { left: 300px; top: -100px; width: 600px; height: 600px; rotate: 20deg; overflow: hidden;
                    background-image: url(notch.yaml) }
            #red { left: 100px; width: 2000px; height: 600px; background-color: #f00 })");
    const std::unique_ptr<Texture> picture = Graphics::Capture();
    const Int2 size = picture->Size();
    int drawn = 0;
    int mismatches = 0;
    for (int y = 0; y < size.y; y += 4) {
        for (int x = 0; x < size.x; x += 4) {
            const std::span pixel = picture->Pixels().subspan(((size.y - 1 - y) * size.x + x) * 4);
            const bool isRed = pixel[0] == 255 && pixel[1] == 0;
            drawn += isRed && x > size.x / 2;
            mismatches += isRed != (UiPanel::Screen().Pick(UiPanel::ScreenToPanel(Vec2(x, y) + 0.5f)) == Get("red"));
        }
    }
    EXPECT_THAT(drawn, testing::AllOf(testing::Gt(4000), testing::Lt(5900)));
    EXPECT_LE(mismatches, 3);
    EXPECT_FALSE(Get("flat")->Layout().Contains(Get("flat")->PanelToLocal({960, 540})));
}

TEST_F(PaintTest, TextTakesTagsFallbackFacesEllipsisAndBrokenBytes) {
    const Font& font = *Font::Default();
    const TextLayout mixed = ShapedText("a<color=#f00><b>靴</b>c</color><x>", font).Arrange({});
    ASSERT_EQ(mixed.glyphs.size(), 6u);
    EXPECT_NE(mixed.glyphs[0].face, mixed.glyphs[1].face);
    EXPECT_EQ(mixed.glyphs[1].style, (CharacterStyle{.bold = true, .color = Color{1, 0, 0, 1}}));
    EXPECT_EQ(mixed.glyphs[3].style, CharacterStyle{});

    const TextLayout cut = ShapedText("far too long for the box", font).Arrange({.width = 4, .ellipsis = true});
    EXPECT_EQ(cut.glyphs.back().index, ShapedText("…", font).Arrange({}).glyphs[0].index);
    EXPECT_LT(cut.glyphs.back().position.x, 4);

    const PlacedGlyph mark = ShapedText("a\xff", font).Arrange({}).glyphs.at(1);
    EXPECT_FALSE(mark.face->Rasterize(mark.index).pixels.empty());
}

TEST_F(PaintTest, CommonGlyphsMadeAheadOnAWorkerMatchThoseMadeOnDemand) {
    const TextLayout text = ShapedText("aé", *Font::Default()).Arrange({});
    ASSERT_EQ(text.glyphs.size(), 2u);
    const FontFace& face = *text.glyphs[0].face;
    face.Rasterize(text.glyphs[0].index);
    RunFrames(1);
    const GlyphField ahead = face.Rasterize(text.glyphs[1].index);
    const GlyphField onDemand = face.Rasterize(text.glyphs[1].index);
    EXPECT_EQ(ahead.size, onDemand.size);
    EXPECT_EQ(ahead.offset, onDemand.offset);
    EXPECT_EQ(ahead.pixels, onDemand.pixels);
    EXPECT_FALSE(ahead.pixels.empty());
}

} // namespace
} // namespace Tovemark::Engine
