/*
 * Holds a picture as its file's bytes or as pixels written by code, and sends it to the GPU when
 * drawing needs it. Loading reads only the size; decoding waits for a use. OnGpu decodes within
 * the call, while OnGpuWhenReady leaves it to Prepare and may return null until the picture
 * arrives. Writing pixels drops the file's bytes, and a decode still under way is then discarded.
 */
#include "engine/render/Texture.h"

#include "engine/render/gpu/Gpu.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Tovemark::Engine {
namespace {

const stbi_uc* BytesOf(const std::string& text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

} // namespace

Texture::Texture(Int2 size, PixelFormat format, TextureFilter filter) : m_format(format), m_filter(filter) {
    Resize(size);
}

// Made on first use and never deleted, so the reference stays good until exit.
Texture& Texture::White() {
    static Texture* const white = [] {
        auto* texture = new Texture({1, 1});
        texture->SetPixel({0, 0}, Color::White());
        return texture;
    }();
    return *white;
}

// The old picture is not scaled but lost: all bytes become zero, and negative sizes count as 0.
void Texture::Resize(Int2 size) {
    m_size = glm::max(size, 0);
    m_encoded.reset();
    m_pixels.assign(PixelBytes(), 0);
    m_changed = true;
}

// A picture from a file is decoded again at every call, in full size whatever the halvings, so
// keep the span rather than calling in a loop. It looks into m_pixels, which a later call or
// Resize may replace.
std::span<const std::uint8_t> Texture::Pixels() const {
    if (IsFromFile()) {
        const std::optional<PictureDecoder::Picture> picture = PictureDecoder::DecodeNow(*m_encoded, 0, 0);
        if (!picture || picture->levels[0].size != m_size) {
            Origin().Fail("the picture is damaged");
        }
        const PictureDecoder::Level& level = picture->levels[0];
        m_pixels.assign(level.pixels.get(), level.pixels.get() + level.ByteCount());
    }
    return m_pixels;
}

std::span<std::uint8_t> Texture::EditPixels() {
    // Decoding must come before the file's bytes are dropped, as they are the only source of the
    // pixels.
    Pixels();
    m_encoded.reset();
    m_changed = true;
    return m_pixels;
}

void Texture::SetPixel(Int2 point, Color color) {
    if (point.x < 0 || point.y < 0 || point.x >= m_size.x || point.y >= m_size.y) {
        return;
    }
    // Stores premultiplied colour, as the decoder does. Alpha is set to 1 first so that the
    // multiplication leaves it as it was; adding 0.5 rounds, so an alpha of 0.5 is stored as 128.
    const Vec4 value = glm::clamp(color.WithAlpha(1).ToVec4() * color.a, 0.f, 1.f) * 255.f + 0.5f;
    const std::span<std::uint8_t> pixel = EditPixels().subspan(std::size_t{4} * (point.y * m_size.x + point.x), 4);
    for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(value[channel]);
    }
}

const GpuTexture& Texture::OnGpu() const {
    if (!IsOnGpu()) {
        const int halvings = HalvingsWanted();
        if (IsFromFile()) {
            Upload(PictureDecoder::DecodeNow(*m_encoded, halvings, MipmapsWanted(halvings)), halvings);
        } else {
            m_gpu.Upload(m_size, m_format, m_filter, m_pixels.data());
            m_changed = false;
            m_uploadedHalvings = halvings;
        }
    }
    return m_gpu;
}

const GpuTexture* Texture::OnGpuWhenReady() const {
    // Pixels written by code need no decoding, so they are sent at once.
    if (IsOnGpu() || !IsFromFile() || s_waitsForFiles) {
        return &OnGpu();
    }
    Prepare();
    // One sent before the screen changed size does until its new size comes.
    return m_changed ? nullptr : &m_gpu;
}

void Texture::Prepare() const {
    // The exchange stands last so that the flag is set only when a decode really starts; set any
    // earlier, it could stay on and block later ones.
    if (!Gpu::IsOpen() || IsOnGpu() || !IsFromFile() || std::exchange(m_decoding, true)) {
        return;
    }
    const int halvings = HalvingsWanted();
    // Holding the file's bytes keeps them alive, so no newer file can take their address and pass
    // the comparison below.
    PictureDecoder::Decode(m_encoded, halvings, MipmapsWanted(halvings),
                           [self = Ref(const_cast<Texture*>(this)), file = m_encoded,
                            halvings](std::optional<PictureDecoder::Picture> picture) {
                               // The texture may be gone by the time the picture comes.
                               if (!self) {
                                   return;
                               }
                               // Cleared even when the result is then thrown away, so that the
                               // next Prepare can start again with the halvings now wanted.
                               self->m_decoding = false;
                               // The pixels may have been written, or the screen's size changed, meanwhile.
                               if (self->m_encoded == file && halvings == self->HalvingsWanted() && !self->IsOnGpu()) {
                                   self->Upload(std::move(picture), halvings);
                               }
                           });
}

// Only mipmapped pictures from files are shrunk; others keep every pixel.
int Texture::HalvingsWanted() const {
    return IsFromFile() && m_filter == TextureFilter::Mipmapped ? s_fileHalvings : 0;
}

// Each halving already takes the place of one mipmap, so the chain still ends at the same depth.
int Texture::MipmapsWanted(int halvings) const {
    return m_filter == TextureFilter::Mipmapped ? std::max(GpuTexture::DEEPEST_MIP - halvings, 0) : 0;
}

void Texture::Upload(std::optional<PictureDecoder::Picture> picture, int halvings) const {
    // A damaged file is reported once, and then draws as nothing.
    m_changed = false;
    m_uploadedHalvings = halvings;
    // The shift agrees with repeated halving, which rounds down: 5 pixels halved twice go to 2 and
    // then 1, and 5 >> 2 is 1.
    if (!picture || picture->levels[0].size != glm::max(m_size >> halvings, 1)) {
        Origin().Fail("the picture is damaged");
    }
    std::vector<GpuTexture::MipLevel> levels;
    for (const PictureDecoder::Level& level : picture->levels) {
        // These only point into the picture, which must outlive the upload.
        levels.push_back({level.size, level.pixels.get()});
    }
    if (m_filter == TextureFilter::Mipmapped) {
        m_gpu.Upload(levels);
    } else {
        m_gpu.Upload(levels[0].size, m_format, m_filter, levels[0].pixels);
    }
}

// Decodes nothing itself; HalvingsWanted reads the number when a texture is next needed.
void Texture::SetFileHalvings(int halvings) {
    s_fileHalvings = halvings;
}

Asset* Texture::FindPart(std::string_view name) {
    const auto found = std::ranges::find(m_sprites, name, &Sprite::Name);
    return found == m_sprites.end() ? nullptr : &*found;
}

std::size_t Texture::MemorySize() const {
    // The pixels count as the driver's copy, as drawing makes one; the file's bytes and the pixels that code writes
    // are kept besides.
    std::size_t bytes = MemoryOf(sizeof(*this) + PixelBytes(), m_encoded, m_pixels);
    for (const Sprite& sprite : m_sprites) {
        bytes += sprite.MemorySize();
    }
    return bytes;
}

std::size_t Texture::PixelBytes() const {
    // Starting from size_t keeps the product from overflowing an int.
    return std::size_t{m_format == PixelFormat::R8 ? 1U : 4U} * m_size.x * m_size.y;
}

void Texture::LoadFile(const AssetFile& file, ReadContext&) {
    m_encoded = std::make_shared<const std::string>(file.ReadBytes());
    // Reads the header alone, which is enough to set the size and to turn away what is not a
    // picture.
    if (!stbi_info_from_memory(BytesOf(*m_encoded), static_cast<int>(m_encoded->size()), &m_size.x, &m_size.y,
                               nullptr)) {
        file.Line().Fail("this is not a picture");
    }
    // The table lies beside the picture, as "a.png.sprites" for "a.png", and its keys name the
    // sprites. Each sprite points back to this texture.
    if (const AssetFile* table = Catalog::Find(file.path + ".sprites")) {
        for (const DataNode& entry : table->Yaml().Entries()) {
            m_sprites.emplace_back(*this, ReadAs<Rect>(entry.At("rect")), ReadAs<Vec4>(entry.At("slice")))
                .SetName(entry.key);
        }
    }
}

std::string EncodePng(const Texture& texture) {
    std::string file;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // Rows are stored from the bottom up but a PNG starts at the top, so they are turned over on
    // writing.
    stbi_flip_vertically_on_write(1);
    // The writer may call append several times, so it adds to the text; the final 0 means that
    // rows follow each other without gaps.
    stbi_write_png_to_func(append, &file, texture.Size().x, texture.Size().y, 4, texture.Pixels().data(), 0);
    return file;
}

} // namespace Tovemark::Engine
