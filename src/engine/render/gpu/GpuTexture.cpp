#include "engine/render/gpu/GpuTexture.h"

#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Tovemark::Engine {
namespace {

/// Uploads use a unit of their own, so that one in the middle of a draw's set-up disturbs nothing.
constexpr int UPLOAD_UNIT = 15;
/// Sheets leave room between their sprites for this many halvings.
constexpr int DEEPEST_MIP = 3;

struct GlFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
};

constexpr std::array<GlFormat, 3> FORMATS{{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                           {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                           {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8}}};

} // namespace

GpuTexture::~GpuTexture() {
    if (Gpu::IsOpen()) {
        glDeleteTextures(1, &m_id);
    }
}

void GpuTexture::Upload(Int2 size, PixelFormat format, TextureFilter filter, const void* pixels, int halved) {
    const DriverTime time;
    if (m_id == 0) {
        glGenTextures(1, &m_id);
    }
    m_size = size;
    Bind(UPLOAD_UNIT);
    const GlFormat& gl = FORMATS.at(static_cast<std::size_t>(format));
    glTexImage2D(GL_TEXTURE_2D, 0, gl.storage, size.x, size.y, 0, gl.channels, gl.type, pixels);

    const GLint nearby = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearby);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : nearby);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(DEEPEST_MIP - halved, 0));
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

} // namespace Tovemark::Engine
