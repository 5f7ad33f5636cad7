#include "engine/render/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Threads.h"

#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

namespace Tovemark::Engine {
namespace {

template <class T, auto Free> using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// The characters of most running text in the languages with Latin letters.
constexpr std::pair<char32_t, char32_t> COMMON_CHARACTERS[] = {{U' ', U'~'}, {U'\u00a1', U'\u00ff'}};

struct FreeType {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;

    /// Each thread needs a library and a face of its own.
    explicit FreeType(const std::string& path) {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        FT_Face loaded = nullptr;
        if (FT_New_Face(opened, path.c_str(), 0, &loaded) == 0) {
            face.reset(loaded);
            FT_Property_Set(opened, "bsdf", "spread", &GlyphField::SPREAD);
            FT_Set_Pixel_Sizes(loaded, 0, GlyphField::EM);
        }
    }

    GlyphField Rasterize(std::uint32_t glyph) const {
        // By way of a bitmap: fields made straight from outlines go wrong where strokes overlap.
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) ||
            face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) {
            return {};
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        GlyphField field{Int2(bitmap.width, bitmap.rows), {face->glyph->bitmap_left, -face->glyph->bitmap_top}};
        for (std::ptrdiff_t row = 0; row < field.size.y; ++row) {
            std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(field.pixels));
        }
        return field;
    }
};

/// Fields made ahead on a worker, which the main thread takes as it needs them.
struct Prepared {
    std::mutex mutex;
    std::map<std::uint32_t, GlyphField> fields;
};

} // namespace

struct FontFace::Handles {
    /// Both libraries read the file where it lies, as they need it: a font for many scripts is large.
    std::string path;
    std::size_t fileSize = 0;
    std::optional<FreeType> freeType;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::shared_ptr<Prepared> prepared;
};

FontFace::FontFace() : m_handles(std::make_unique<Handles>()) {}
FontFace::~FontFace() = default;

void FontFace::LoadFile(const AssetFile& file, ReadContext&) {
    const std::string& path = m_handles->path = file.location.string();
    m_handles->fileSize = std::filesystem::file_size(file.location);
    if (!m_handles->freeType.emplace(path).face) {
        file.Line().Fail("this is not a font");
    }

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
    m_handles->shaper.reset(hb_font_create(shaperFace.get()));
    // Most text needs these, and making them takes a while: a worker starts at once, before the first text asks.
    PrepareCommonGlyphs();
}

std::size_t FontFace::MemorySize() const {
    // The shaper holds the whole file. Fields made ahead are on their way to the glyph atlas, and not counted here.
    return MemoryOf(sizeof(*this) + sizeof(Handles) + m_handles->fileSize, m_handles->path);
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(m_handles->freeType->face.get(), character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = m_handles->freeType->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, -places[i].y_offset) / em});
    }
    return glyphs;
}

GlyphField FontFace::Rasterize(std::uint32_t glyph) const {
    if (!m_handles->prepared) {
        PrepareCommonGlyphs();
    }
    {
        const std::lock_guard lock(m_handles->prepared->mutex);
        if (const auto found = m_handles->prepared->fields.find(glyph); found != m_handles->prepared->fields.end()) {
            return m_handles->prepared->fields.extract(found).mapped();
        }
    }
    return m_handles->freeType->Rasterize(glyph);
}

void FontFace::PrepareCommonGlyphs() const {
    m_handles->prepared = std::make_shared<Prepared>();
    Threads::RunOnWorker([path = m_handles->path, prepared = m_handles->prepared] {
        const FreeType freeType(path);
        for (const auto& [first, last] : COMMON_CHARACTERS) {
            for (char32_t character = first; freeType.face && character <= last; ++character) {
                if (const std::uint32_t glyph = FT_Get_Char_Index(freeType.face.get(), character)) {
                    GlyphField field = freeType.Rasterize(glyph);
                    const std::lock_guard lock(prepared->mutex);
                    prepared->fields.try_emplace(glyph, std::move(field));
                }
            }
        }
    });
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    if (!font) {
        font = Assets::Load<Font>("fonts/Hand.yaml");
    }
    return font;
}

const FontFace& Font::FaceFor(char32_t character) const {
    const auto found = std::ranges::find_if(m_faces, [&](const Ref<FontFace>& face) { return face->Has(character); });
    return found == m_faces.end() ? *m_faces.front() : **found;
}

void Font::OnLoaded() {
    if (m_faces.empty()) {
        Origin().Fail("a font needs at least one face");
    }
}

void RegisterFontTypes() {
    Types::Register<Font>();
    Assets::RegisterFileType<FontFace>(".otf");
    Assets::RegisterFileType<FontFace>(".ttf");
}

} // namespace Tovemark::Engine
