/*
 * Fills the shared glyph atlas with glyphs of one face until its generation number changes, then
 * checks what became of a glyph found earlier. The sheet first doubles in height and keeps its
 * pixels in place. At 2048 by 2048 it starts afresh instead.
 */
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/ShapedText.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using GlyphAtlasTest = EngineTest;

TEST_F(GlyphAtlasTest, AFullAtlasGrowsWithItsGlyphsInPlaceAndAtItsLargestStartsAfresh) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const FontFace& face = Font::Default()->FaceFor(U'靴');
    const std::uint32_t shoe = ShapedText("靴", *Font::Default()).Arrange({}).glyphs.at(0).index;
    const auto fieldAt = [&](const GlyphAtlas::Entry& entry) {
        const Int2 size = atlas.Sheet().Size();
        // Three tenths of the way in from the entry's corner, scaled by the sheet's present size
        // so that it also works after growth.
        const Int2 point((entry.uvMin * 0.7f + entry.uvMax * 0.3f) * Vec2(size));
        return atlas.Sheet().Pixels()[point.y * size.x + point.x];
    };
    const GlyphAtlas::Entry first = atlas.Find(face, shoe);
    const std::uint8_t field = fieldAt(first);
    const int height = atlas.Sheet().Size().y;
    const int generation = atlas.Generation();

    std::uint32_t glyph = 100;
    while (atlas.Generation() == generation) {
        atlas.Find(face, glyph++);
    }
    EXPECT_EQ(atlas.Sheet().Size(), Int2(2048, height * 2));
    const GlyphAtlas::Entry moved = atlas.Find(face, shoe);
    // Twice the height halves v for pixels that stay put: row 64 is 0.125 of 512 but 0.0625 of
    // 1024.
    EXPECT_EQ(moved.uvMin, Vec2(first.uvMin.x, first.uvMin.y / 2));
    EXPECT_EQ(moved.uvMax, Vec2(first.uvMax.x, first.uvMax.y / 2));
    EXPECT_EQ(fieldAt(moved), field);

    while (atlas.Sheet().Size().y < 2048) {
        atlas.Find(face, glyph++);
    }
    const int grown = atlas.Generation();
    while (atlas.Generation() == grown) {
        atlas.Find(face, glyph++);
    }
    EXPECT_EQ(atlas.Sheet().Size(), Int2(2048));
    // This glyph forced the fresh start, so it sits in the first corner.
    EXPECT_EQ(atlas.Find(face, glyph - 1).uvMin, Vec2(0));
    EXPECT_NE(atlas.Find(face, shoe).uvMin, moved.uvMin);
}

} // namespace
} // namespace Tovemark::Engine
