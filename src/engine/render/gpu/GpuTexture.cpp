/*
 * Sends pixels to the driver as a 2D texture: either one image, whose mipmaps the driver can make,
 * or a finished chain of levels. Both ways start with Allocate, which makes the texture on first
 * use and leaves it bound on the upload unit. SetFilter and the remaining calls work on that
 * binding, so they must come after it.
 */
#include "engine/render/gpu/GpuTexture.h"

#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Tovemark::Engine {
namespace {

/// Uploads use a unit of their own, so that one in the middle of a draw's set-up disturbs nothing.
constexpr int UPLOAD_UNIT = 15;

struct GlFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
};

// Indexed by PixelFormat, so the order must follow that enum.
constexpr std::array<GlFormat, 3> FORMATS{{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                           {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                           {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8}}};

} // namespace

GpuTexture::~GpuTexture() {
    if (Gpu::IsOpen()) {
        glDeleteTextures(1, &m_id);
    }
}

void GpuTexture::Upload(Int2 size, PixelFormat format, TextureFilter filter, const void* pixels) {
    const DriverTime time;
    Allocate(size, format, pixels);
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    // The deepest level is set before the mipmaps are made, as the driver makes none beyond it:
    // 256 pixels get levels of 128, 64 and 32.
    SetFilter(filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR, mipmapped ? DEEPEST_MIP : 0);
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Needs at least one level. Each must have the size that halving the one before gives, or the
// texture is incomplete.
void GpuTexture::Upload(std::span<const MipLevel> levels) {
    const DriverTime time;
    Allocate(levels.front().size, PixelFormat::Rgba8, levels.front().pixels);
    for (std::size_t level = 1; level < levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, levels[level].size.x, levels[level].size.y, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, levels[level].pixels);
    }
    SetFilter(GL_LINEAR, static_cast<int>(levels.size()) - 1);
}

void GpuTexture::Allocate(Int2 size, PixelFormat format, const void* pixels) {
    if (m_id == 0) {
        glGenTextures(1, &m_id);
    }
    m_size = size;
    Bind(UPLOAD_UNIT);
    const GlFormat& gl = FORMATS.at(static_cast<std::size_t>(format));
    // Null pixels only reserve the storage. Rows are read without padding, as Gpu::Open sets an
    // unpack alignment of 1.
    glTexImage2D(GL_TEXTURE_2D, 0, gl.storage, size.x, size.y, 0, gl.channels, gl.type, pixels);
}

void GpuTexture::SetFilter(int nearby, int deepestMip) {
    const bool mipmapped = deepestMip > 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearby);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : nearby);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, deepestMip);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

} // namespace Tovemark::Engine
