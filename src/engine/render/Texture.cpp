#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Tovemark::Engine {
namespace {

const stbi_uc* BytesOf(const std::string& text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

/// Averages each square of four pixels into one; an odd last row or column is dropped.
Int2 Halve(std::vector<std::uint8_t>& pixels, Int2 size) {
    const Int2 half = glm::max(size / 2, 1);
    std::vector<std::uint8_t> halved(std::size_t{4} * half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int dx, int dy) {
                    const Int2 point = glm::min(Int2(x * 2 + dx, y * 2 + dy), size - 1);
                    return int{pixels[(std::size_t{4} * (point.y * size.x + point.x)) + channel]};
                };
                halved[(std::size_t{4} * (y * half.x + x)) + channel] =
                    static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
        }
    }
    pixels = std::move(halved);
    return half;
}

} // namespace

Texture::Texture(Int2 size, PixelFormat format, TextureFilter filter) : m_format(format), m_filter(filter) {
    Resize(size);
}

Texture& Texture::White() {
    static Texture* const white = [] {
        auto* texture = new Texture({1, 1});
        texture->SetPixel({0, 0}, Color::White());
        return texture;
    }();
    return *white;
}

void Texture::Resize(Int2 size) {
    m_size = glm::max(size, 0);
    m_encoded.clear();
    m_pixels.assign(MemorySize(), 0);
    m_changed = true;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (m_pixels.empty() && !m_encoded.empty()) {
        m_pixels = Decoded();
    }
    return m_pixels;
}

std::span<std::uint8_t> Texture::EditPixels() {
    Pixels();
    m_encoded.clear();
    m_changed = true;
    return m_pixels;
}

void Texture::SetPixel(Int2 point, Color color) {
    if (point.x < 0 || point.y < 0 || point.x >= m_size.x || point.y >= m_size.y) {
        return;
    }
    const Vec4 value = glm::clamp(color.WithAlpha(1).ToVec4() * color.a, 0.f, 1.f) * 255.f + 0.5f;
    const std::span<std::uint8_t> pixel = EditPixels().subspan(std::size_t{4} * (point.y * m_size.x + point.x), 4);
    for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(value[channel]);
    }
}

const GpuTexture& Texture::OnGpu() const {
    const bool fromFile = m_pixels.empty() && !m_encoded.empty();
    const int halvings = fromFile && m_filter == TextureFilter::Mipmapped ? s_fileHalvings : 0;
    if (std::exchange(m_changed, false) || halvings != m_uploadedHalvings) {
        // A picture from a file keeps only its compressed bytes besides the driver's copy.
        m_uploadedHalvings = halvings;
        if (fromFile) {
            std::vector<std::uint8_t> pixels = Decoded();
            Int2 size = m_size;
            for (int i = 0; i < halvings; ++i) {
                size = Halve(pixels, size);
            }
            m_gpu.Upload(size, m_format, m_filter, pixels.data(), halvings);
        } else {
            m_gpu.Upload(m_size, m_format, m_filter, m_pixels.data());
        }
    }
    return m_gpu;
}

void Texture::SetFileHalvings(int halvings) {
    s_fileHalvings = halvings;
}

Asset* Texture::FindPart(std::string_view name) {
    const auto found = std::ranges::find(m_sprites, name, &Sprite::Name);
    return found == m_sprites.end() ? nullptr : &*found;
}

std::size_t Texture::MemorySize() const {
    return std::size_t{m_format == PixelFormat::R8 ? 1U : 4U} * m_size.x * m_size.y;
}

void Texture::LoadFile(const AssetFile& file, ReadContext&) {
    m_encoded = file.ReadBytes();
    if (!stbi_info_from_memory(BytesOf(m_encoded), static_cast<int>(m_encoded.size()), &m_size.x, &m_size.y, nullptr)) {
        file.Line().Fail("this is not a picture");
    }
    if (const AssetFile* table = Catalog::Find(file.path + ".sprites")) {
        for (const DataNode& entry : table->Yaml().Entries()) {
            m_sprites.emplace_back(*this, ReadAs<Rect>(entry.At("rect")), ReadAs<Vec4>(entry.At("slice")))
                .SetName(entry.key);
        }
    }
}

std::vector<std::uint8_t> Texture::Decoded() const {
    std::vector<std::uint8_t> pixels(MemorySize());
    Int2 size;
    stbi_set_flip_vertically_on_load_thread(1);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(BytesOf(m_encoded), static_cast<int>(m_encoded.size()), &size.x, &size.y, nullptr, 4),
        stbi_image_free);
    if (!decoded) {
        Origin().Fail("the picture is damaged");
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::size_t alpha = i | 3U;
        pixels[i] = i == alpha ? decoded.get()[i] : (decoded.get()[i] * decoded.get()[alpha] + 127) / 255;
    }
    return pixels;
}

std::string EncodePng(const Texture& texture) {
    std::string file;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(append, &file, texture.Size().x, texture.Size().y, 4, texture.Pixels().data(), 0);
    return file;
}

} // namespace Tovemark::Engine
