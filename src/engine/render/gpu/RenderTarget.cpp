/*
 * Joins textures into a framebuffer and directs drawing to it or to the window. Bind makes the
 * framebuffer on first use and lets Allocate renew all the textures when the size changes. Clear
 * acts on whatever is bound, while ReadScreen binds the window itself and leaves it bound.
 */
#include "engine/render/gpu/RenderTarget.h"

#include "engine/os/Window.h"
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Tovemark::Engine {

RenderTarget::RenderTarget(std::vector<PixelFormat> formats)
    : m_formats(std::move(formats)), m_outputs(m_formats.size()) {}

RenderTarget::~RenderTarget() {
    if (Gpu::IsOpen()) {
        glDeleteFramebuffers(1, &m_id);
    }
}

void RenderTarget::Bind(Int2 size) {
    const DriverTime time;
    // With at least one pixel each way, the size differs from the 0 of a new texture, so the first
    // Bind allocates.
    size = glm::max(size, 1);
    if (m_id == 0) {
        glGenFramebuffers(1, &m_id);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_id);
    if (size != Output().Size()) {
        Allocate(size);
    }
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate(Int2 size) {
    std::vector<GLenum> colors;
    for (std::size_t i = 0; i < m_formats.size(); ++i) {
        const bool depth = m_formats[i] == PixelFormat::DepthStencil;
        m_outputs[i].Upload(size, m_formats[i], depth ? TextureFilter::Point : TextureFilter::Bilinear);
        // Only colours count towards the slot number: Rgba8, DepthStencil, Rgba8 take colour 0,
        // depth with stencil, and colour 1.
        const GLenum slot =
            depth ? GL_DEPTH_STENCIL_ATTACHMENT : colors.emplace_back(GL_COLOR_ATTACHMENT0 + colors.size());
        glFramebufferTexture2D(GL_FRAMEBUFFER, slot, GL_TEXTURE_2D, m_outputs[i].m_id, 0);
    }
    glDrawBuffers(static_cast<GLsizei>(colors.size()), colors.data());
}

void RenderTarget::BindScreen() {
    const DriverTime time;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Window::Size().x, Window::Size().y);
}

void RenderTarget::Clear(Color color, int output) {
    const DriverTime time;
    // The scissor and the colour mask also limit a clear, so both are reset first.
    Gpu::SetState({});
    const Vec4 channels = color.ToVec4();
    glClearBufferfv(GL_COLOR, output, &channels.x);
    if (output == 0) {
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
    }
}

std::vector<std::uint8_t> RenderTarget::ReadScreen() {
    BindScreen();
    const DriverTime time;
    const Int2 size = Window::Size();
    std::vector<std::uint8_t> pixels(std::size_t{4} * size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace Tovemark::Engine
