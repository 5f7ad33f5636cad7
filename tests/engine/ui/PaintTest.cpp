/*
 * Checks what the panel paints: that picking agrees with the pixels on screen, that a repaint
 * reusing earlier results equals one made from nothing, and that text becomes the right glyphs.
 * The repaint test keeps one panel through a series of changes and builds a second panel from the
 * same page description after each, then compares the two meshes value by value. The glyph tests
 * work on shaped text and font faces directly, without showing a document.
 */
#include "engine/render/Graphics.h"
#include "engine/render/text/ShapedText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/paint/Painter.h"

namespace Tovemark::Engine {
namespace {

using PaintTest = UiTest<>;

TEST_F(PaintTest, MirroredClippedRotatedSubtreeIsHitExactlyWhereItIsDrawn) {
    // A square with a triangle cut from its right edge to its centre, a quarter of its area. As
    // the mask's background it makes the clip a shape that is not a rectangle.
    AddAsset("notch.yaml", "{type: VectorImage, size: [2, 2], outlines: [[[0, 0], [2, 0], [1, 1], [2, 2], [0, 2]]]}");
    // The mirrored page puts the mask, at 300 to 900 before it is turned, at 1020 to 1620. The
    // flat element covers the page but has no width once scaled, so it must neither paint over the
    // red nor be picked.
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
            // The picture's rows run from the bottom up while y counts from the top, hence the
            // flipped row; each pixel takes four bytes.
            const std::span pixel = picture->Pixels().subspan(((size.y - 1 - y) * size.x + x) * 4);
            const bool isRed = pixel[0] == 255 && pixel[1] == 0;
            // Only red in the right half counts, where the mirrored mask belongs, so an unmirrored
            // drawing would fall short of the lower bound.
            drawn += isRed && x > size.x / 2;
            // Every fourth pixel each way is asked for at its centre, and the pick must name the
            // red element exactly where the pixel is pure red.
            mismatches += isRed != (UiPanel::Screen().Pick(UiPanel::ScreenToPanel(Vec2(x, y) + 0.5f)) == Get("red"));
        }
    }
    // The bounds catch a subtree that is not drawn at all and one that is drawn without its clip;
    // in either case picking alone could still agree with the picture.
    EXPECT_THAT(drawn, testing::AllOf(testing::Gt(4000), testing::Lt(5900)));
    EXPECT_LE(mismatches, 3);
    // A scale of 0 squeezes the element onto the line x = 960, which runs through this point. The
    // transform has no inverse, yet the answer must not lie inside the element.
    EXPECT_FALSE(Get("flat")->Layout().Contains(Get("flat")->PanelToLocal({960, 540})));
}

/// A page with a clipped picture frame, a caption and three pictures, which take two draw calls.
struct Page {
    float scale = 1;
    float opacity = 1;
    std::string caption = "Page one";
    Color frame = Color::White();
    bool lastInFront = false;

    // Ends with Apply, so a page built from the current fields and an older page brought up to
    // date should look the same.
    void Build(Element& root, std::span<Texture* const> pictures) const {
        const Ref<Element> page = root.AddNew("page");
        page->SetStyle(Style::Width, 600);
        page->SetStyle(Style::Height, 400);
        page->SetStyle(Style::BackgroundColor, Color{0.9f, 0.8f, 0.6f, 1});
        const Ref<Element> mask = page->AddNew("mask");
        mask->SetStyle(Style::Overflow, OverflowStyle::Hidden);
        mask->SetStyle(Style::Rotate, 10);
        mask->SetStyle(Style::FlexDirection, DirectionStyle::Row);
        mask->SetStyle(Style::Height, 300);
        for (Texture* picture : pictures) {
            // Apply finds the first picture by this name, so the first pointer must not occur
            // again in the list.
            const Ref<Element> image = mask->AddNew(picture == pictures[0] ? "first" : "picture");
            image->SetStyle(Style::Width, 250);
            // Three pictures of 250 need 750 in a page 600 wide; without this they would shrink to
            // fit and the mask would have nothing to cut off at the side.
            image->SetStyle(Style::FlexShrink, 0);
            image->SetStyle(Style::BackgroundImage, Background(picture));
        }
        page->AddNew<Label>("caption")->SetStyle(Style::Outline, {2, Color::Black()});
        Apply(*page);
    }

    void Apply(Element& page) const {
        page.SetStyle(Style::Scale, Vec2(scale, 1));
        page.SetStyle(Style::Opacity, opacity);
        page.Find<Label>("caption")->SetText(caption);
        page.Find("mask")->SetStyle(Style::BackgroundColor, frame);
        if (lastInFront) {
            // Moving it to the end of its siblings has no way back in this struct, but doing so
            // again changes nothing, so later steps may repeat it.
            page.Find("first")->BringToFront();
        }
    }
};

// The panel is refreshed first so that painting sees current styles and layout. The mesh starts
// empty on each call, so anything kept from an earlier painting has to live with the panel.
UiMesh PaintOf(UiPanel& panel) {
    panel.Refresh();
    UiMesh mesh;
    Painter::Paint(panel, 1.5f, mesh);
    return mesh;
}

// Values are compared exactly, with no tolerance, because kept parts are meant to be identical,
// not just close. A failed ASSERT leaves only this function, and the calling test goes on.
void ExpectSame(const UiMesh& kept, const UiMesh& fresh) {
    ASSERT_EQ(kept.vertices.size(), fresh.vertices.size());
    for (std::size_t i = 0; i < kept.vertices.size(); ++i) {
        const UiMesh::Vertex& a = kept.vertices[i];
        const UiMesh::Vertex& b = fresh.vertices[i];
        ASSERT_TRUE(a.position == b.position && a.uv == b.uv && a.color == b.color && a.field == b.field) << i;
    }
    EXPECT_EQ(kept.indices, fresh.indices);
    ASSERT_EQ(kept.batches.size(), fresh.batches.size());
    for (std::size_t i = 0; i < kept.batches.size(); ++i) {
        EXPECT_EQ(kept.batches[i].indexCount, fresh.batches[i].indexCount);
        EXPECT_EQ(kept.batches[i].pictures[0], fresh.batches[i].pictures[0]);
        EXPECT_EQ(kept.batches[i].pictures[1], fresh.batches[i].pictures[1]);
    }
}

TEST_F(PaintTest, ARepaintThatKeepsWhatDidNotChangeMatchesAFreshPainting) {
    std::vector<std::unique_ptr<Texture>> owned;
    std::vector<Texture*> pictures;
    for (int i = 0; i < 3; ++i) {
        // One list owns the textures and the other lends them out in the same order, so the last
        // entries of both are the same picture.
        pictures.push_back(owned.emplace_back(std::make_unique<Texture>(Int2(4, 4))).get());
    }
    UiPanel kept(Vec2(800, 600));
    Page page;
    page.Build(kept.Root(), pictures);
    // Nothing changes between these two paintings, so the second may reuse everything.
    ExpectSame(PaintOf(kept), PaintOf(kept));

    // The steps add up, as they all alter the same page: by the last one the caption, frame,
    // opacity and order have changed too.
    const std::function<void(Page&)> steps[] = {
        [](Page& p) { p.scale = 0.5f; },       [](Page& p) { p.caption = "Page two"; },
        [](Page& p) { p.frame = Color::Black(); }, [](Page& p) { p.opacity = 0.5f; },
        [](Page& p) { p.lastInFront = true; },  [](Page& p) { p.scale = -0.25f; },
    };
    for (const auto& step : steps) {
        step(page);
        page.Apply(*kept.Root().Find("page"));
        UiPanel fresh(Vec2(800, 600));
        page.Build(fresh.Root(), pictures);
        ExpectSame(PaintOf(kept), PaintOf(fresh));
    }

    // A picture that is gone is left out, as a fresh painting leaves out a picture that is not there.
    owned.back().reset();
    // The kept panel is not told that the texture is gone and must notice by itself; only the
    // fresh one is built with a null picture.
    pictures.back() = nullptr;
    UiPanel fresh(Vec2(800, 600));
    page.Build(fresh.Root(), pictures);
    ExpectSame(PaintOf(kept), PaintOf(fresh));
}

TEST_F(PaintTest, TextTakesTagsFallbackFacesEllipsisAndBrokenBytes) {
    const Font& font = *Font::Default();
    const TextLayout mixed = ShapedText("a<color=#f00><b>靴</b>c</color><x>", font).Arrange({});
    // Known tags take no glyph, while the unknown <x> is shown as written: a, 靴, c and three
    // characters make 6.
    ASSERT_EQ(mixed.glyphs.size(), 6u);
    EXPECT_NE(mixed.glyphs[0].face, mixed.glyphs[1].face);
    EXPECT_EQ(mixed.glyphs[1].style, (CharacterStyle{.bold = true, .color = Color{1, 0, 0, 1}}));
    // Glyph 3 is the "<" after the closing colour tag, so nothing of the earlier styles may be
    // left on it.
    EXPECT_EQ(mixed.glyphs[3].style, CharacterStyle{});

    const TextLayout cut = ShapedText("far too long for the box", font).Arrange({.width = 4, .ellipsis = true});
    EXPECT_EQ(cut.glyphs.back().index, ShapedText("…", font).Arrange({}).glyphs[0].index);
    EXPECT_LT(cut.glyphs.back().position.x, 4);

    // The byte ff cannot occur in UTF-8. It must still give a second glyph, and one with something
    // to see, not be dropped.
    const PlacedGlyph mark = ShapedText("a\xff", font).Arrange({}).glyphs.at(1);
    EXPECT_FALSE(mark.face->Rasterize(mark.index).pixels.empty());
}

TEST_F(PaintTest, CommonGlyphsMadeAheadOnAWorkerMatchThoseMadeOnDemand) {
    const TextLayout text = ShapedText("aé", *Font::Default()).Arrange({});
    ASSERT_EQ(text.glyphs.size(), 2u);
    const FontFace& face = *text.glyphs[0].face;
    face.Rasterize(text.glyphs[0].index);
    RunFrames(1);
    // Both calls ask for the same glyph. The first comes after a frame in which it could be made
    // ahead, so their order matters.
    const GlyphField ahead = face.Rasterize(text.glyphs[1].index);
    const GlyphField onDemand = face.Rasterize(text.glyphs[1].index);
    EXPECT_EQ(ahead.size, onDemand.size);
    EXPECT_EQ(ahead.offset, onDemand.offset);
    EXPECT_EQ(ahead.pixels, onDemand.pixels);
    // Two empty results would also be equal, and this rules them out.
    EXPECT_FALSE(ahead.pixels.empty());
}

} // namespace
} // namespace Tovemark::Engine
