/*
 * Turns two renders of one thing into a transparent picture, decorates it and copies it into a
 * sheet. Pixels stay premultiplied throughout, which lets AddRim and ShadeIn blend by plain sums
 * and products. The order of those two matters: ShadeIn recolours everything present, including a
 * rim already added.
 */
#include "app/previews/Cutout.h"

namespace Tovemark::App {
namespace {

Vec3 PixelOf(const Texture& picture, Int2 point) {
    const std::uint8_t* bytes = &picture.Pixels()[4 * (point.y * picture.Size().x + point.x)];
    return Vec3(bytes[0], bytes[1], bytes[2]) / 255.f;
}

Vec4 Opaque(Color color) {
    return {color.r, color.g, color.b, 1};
}

} // namespace

Cutout::Cutout(const Texture& onBlack, const Texture& onWhite, int size) : m_size(size), m_pixels(size * size) {
    const Int2 corner = (onBlack.Size() - size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec3 color = PixelOf(onBlack, corner + Int2(x, y));
            // On black a pixel shows colour times alpha, which is already premultiplied; on white
            // it shows that plus 1 - alpha. Green values of 0.3 and 0.8 thus give alpha 0.5. Both
            // pictures must be the same size and at least `size` each way.
            At(x, y) = {color, Clamp01(1 - (PixelOf(onWhite, corner + Int2(x, y)).g - color.g))};
        }
    }
}

std::optional<Rect> Cutout::Extent() const {
    // The bounds start inside out, so with no solid pixel low stays above high and the result is
    // empty.
    Vec2 low(1);
    Vec2 high(-1);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (IsSolid(x, y)) {
                // Measured at pixel centres: in a cutout 4 wide, x = 0 gives -0.75 and x = 3 gives
                // 0.75.
                const Vec2 point = (Vec2(x, y) + 0.5f) * 2.f / static_cast<float>(m_size) - 1.f;
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
    }
    return low.x < high.x ? std::optional(Rect{low.x, low.y, high.x - low.x, high.y - low.y}) : std::nullopt;
}

void Cutout::AddRim(int width, Color color) {
    std::vector<float> cover(m_pixels.size());
    const auto stamp = [&](Int2 centre) {
        for (int y = std::max(0, centre.y - width); y <= std::min(m_size - 1, centre.y + width); ++y) {
            for (int x = std::max(0, centre.x - width); x <= std::min(m_size - 1, centre.x + width); ++x) {
                float& covered = cover[y * m_size + x];
                // The largest cover wins, so overlapping discs do not add up. With width 3, cover
                // is full up to distance 2.5 and half at 3.
                covered = std::max(covered,
                                   Clamp01(static_cast<float>(width) + 0.5f - glm::distance(Vec2(x, y), Vec2(centre))));
            }
        }
    };
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            // Only solid pixels with an open side are stamped. Beyond the picture counts as open,
            // so a shape cut off by the border has an edge there.
            if (IsSolid(x, y) && !(IsSolid(x - 1, y) && IsSolid(x + 1, y) && IsSolid(x, y - 1) && IsSolid(x, y + 1))) {
                stamp({x, y});
            }
        }
    }
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        // The rim goes underneath, filling only what is see-through: at alpha 0.25 and full cover
        // it adds 0.75. This waits until all cover is known, because IsSolid reads these same
        // pixels.
        m_pixels[i] += Opaque(color) * cover[i] * (1 - m_pixels[i].a);
    }
}

void Cutout::ShadeIn(Color dark, Color light) {
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            // The strokes run along diagonals where x - y is constant, about 16 pixels apart in x,
            // and the slow inner sine makes them waver.
            const float stroke =
                std::sin(static_cast<float>(x - y) * 0.4f + std::sin(static_cast<float>(x + y) * 0.03f));
            At(x, y) = glm::mix(Opaque(dark), Opaque(light), Clamp01(stroke * 2)) * At(x, y).a;
        }
    }
}

void Cutout::CopyTo(Texture& sheet, Int2 corner) const {
    const std::span<std::uint8_t> bytes = sheet.EditPixels();
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                // Premultiplied colour may not exceed alpha, so 0.6 at alpha 0.5 is written as
                // 0.5. The sheet's old pixels are replaced, not blended, and the square must fit
                // inside it.
                const float value = std::min(At(x, y)[channel], At(x, y).a);
                bytes[4 * ((corner.y + y) * sheet.Size().x + corner.x + x) + channel] =
                    static_cast<std::uint8_t>(std::lround(value * 255));
            }
        }
    }
}

} // namespace Tovemark::App
