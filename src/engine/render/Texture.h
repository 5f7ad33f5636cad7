#pragma once

#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/GpuTexture.h"

#include <deque>

namespace Tovemark::Engine {

/// A picture: a PNG file, a baked sheet of sprites, or pixels that code writes. Row 0 is the bottom one, and colour is
/// premultiplied by alpha. A file is decoded only once its pixels are wanted, on a worker when that is for drawing, and
/// only the driver keeps what it draws with.
class Texture : public Asset {
public:
    Texture() = default;
    /// A transparent texture that its maker owns and writes.
    explicit Texture(Int2 size, PixelFormat format = PixelFormat::Rgba8,
                     TextureFilter filter = TextureFilter::Bilinear);

    /// One white pixel.
    static Texture& White();

    Int2 Size() const { return m_size; }
    /// Leaves it transparent.
    void Resize(Int2 size);

    /// Rows without padding, of 4 bytes a pixel or 1.
    std::span<const std::uint8_t> Pixels() const;
    /// The same, to be written: the next draw shows the change.
    std::span<std::uint8_t> EditPixels();
    /// For RGBA textures. A point outside is ignored.
    void SetPixel(Int2 point, Color color);

    /// For drawing only: it needs the device. This decodes a file now if need be, and so may take long.
    const GpuTexture& OnGpu() const;
    /// The same, or none while a file is still being decoded on a worker; what is drawn then waits for it.
    const GpuTexture* OnGpuWhenReady() const;
    /// Has a file decoded on a worker and sent to the driver ahead of drawing, unless it is there or nothing draws.
    void Prepare() const;
    /// While set, OnGpuWhenReady decodes at once, as a screenshot must show every picture.
    static void SetWaitsForFiles(bool waits) { s_waitsForFiles = waits; }
    /// Mipmapped pictures from files go to the driver halved this many times, for a screen too small to show their
    /// finest level. They are sent again when it changes.
    static void SetFileHalvings(int halvings);

    /// A sheet's sprites, which also answer to "sheet.png[Name]".
    const std::deque<Sprite>& Sprites() const { return m_sprites; }
    Asset* FindPart(std::string_view name) override;
    std::size_t MemorySize() const override;

private:
    /// The bytes of the pixels at the current size and format; not virtual, as the constructors use it.
    std::size_t PixelBytes() const;
    void LoadFile(const AssetFile& file, ReadContext& context) override;
    bool IsFromFile() const { return m_pixels.empty() && m_encoded; }
    int HalvingsWanted() const;
    int MipmapsWanted(int halvings) const;
    bool IsOnGpu() const { return !m_changed && HalvingsWanted() == m_uploadedHalvings; }
    /// Of a file's pixels, premultiplied.
    void Upload(std::optional<PictureDecoder::Picture> picture, int halvings) const;


    Int2 m_size{0};
    PixelFormat m_format = PixelFormat::Rgba8;
    TextureFilter m_filter = TextureFilter::Mipmapped;
    std::deque<Sprite> m_sprites;
    /// A file's bytes, which a worker may be reading.
    std::shared_ptr<const std::string> m_encoded;
    mutable std::vector<std::uint8_t> m_pixels;
    mutable GpuTexture m_gpu;
    mutable bool m_changed = true;
    mutable int m_uploadedHalvings = 0;
    mutable bool m_decoding = false;
    static inline int s_fileHalvings = 0;
    static inline bool s_waitsForFiles = false;
};

/// The bytes of a PNG file for an RGBA texture.
std::string EncodePng(const Texture& texture);

} // namespace Tovemark::Engine
