#pragma once

#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

/// One glyph of a shaped run. Lengths are in em.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The first character of the run that it stands for.
    std::size_t cluster = 0;
    float advance = 0;
    /// y is down.
    Vec2 offset{0};
};

/// A glyph as a signed distance field: 128 lies on the outline and higher values inside.
struct GlyphField {
    /// Pixels to the em, and how many pixels the field reaches beyond the outline.
    static constexpr int EM = 48;
    static constexpr int SPREAD = 7;

    Int2 size{0};
    /// From the pen to the top left pixel, y down.
    Int2 offset{0};
    std::vector<std::uint8_t> pixels;
};

/// One font file.
class FontFace : public Asset {
public:
    FontFace();
    ~FontFace() override;

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The first call has a worker make the fields of the common characters, which later calls then take.
    GlyphField Rasterize(std::uint32_t glyph) const;
    std::size_t MemorySize() const override;

private:
    struct Handles;

    void PrepareCommonGlyphs() const;

    void LoadFile(const AssetFile& file, ReadContext& context) override;

    std::unique_ptr<Handles> m_handles;
};

/// What text is set in: a list of faces, of which each character takes the first that has it. Bold and italic are
/// made from the same faces when they are drawn.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type) { type.Base<Asset>().Field("faces", &Font::m_faces); }

    /// The font of text that names none.
    static Ref<Font> Default();

    /// The first face when none has the character, whose missing-glyph mark then shows.
    const FontFace& FaceFor(char32_t character) const;
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_faces); }

private:
    void OnLoaded() override;

    std::vector<Ref<FontFace>> m_faces;
};

/// Lets content name fonts.
void RegisterFontTypes();

} // namespace Tovemark::Engine
