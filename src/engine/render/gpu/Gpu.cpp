#include "engine/render/gpu/Gpu.h"

#include "engine/os/Window.h"

#include <GLES3/gl3.h>

namespace Tovemark::Engine {
namespace {

bool s_open = false;
bool s_software = false;

void Enable(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

GLenum StencilOperation(StencilMode mode) {
    return mode == StencilMode::Increment ? GL_INCR : mode == StencilMode::Decrement ? GL_DECR : GL_KEEP;
}

} // namespace

void Gpu::Open() {
    if (s_open) {
        return;
    }
    Window::RequireContext();
    s_open = true;
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    s_software = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Close() {
    s_open = false;
}

bool Gpu::IsOpen() {
    return s_open;
}

bool Gpu::IsSoftware() {
    return s_software;
}

void Gpu::SetState(const DrawState& state) {
    Enable(GL_BLEND, state.blend != Blend::Off);
    Enable(GL_DEPTH_TEST, state.depth);
    Enable(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);

    Enable(GL_STENCIL_TEST, state.stencil != StencilMode::Off);
    glStencilFunc(GL_EQUAL, state.stencilReference, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, StencilOperation(state.stencil));

    Enable(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        const Int2 min(glm::round(state.scissor->Min()));
        const Int2 size = glm::max(Int2(glm::round(state.scissor->Max())) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

void Gpu::Finish() {
    const DriverTime time;
    glFinish();
}

} // namespace Tovemark::Engine

/// The driver keeps some memory in its own globals, which the leak checker loses sight of once the driver is unloaded;
/// the loader, the toolkit and the crypto library keep theirs in thread-local blocks, which the checker leaves out.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:<unknown module>\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n";
}

/// The leak check reads no thread-local blocks: the software driver's compiler reaches its own through a path that the
/// checker records with a wrong range, and reading that range at exit crashes the check. Nothing of ours keeps memory
/// only from thread-local storage, so this can only report more, never hide a leak of ours.
extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "use_tls=0:print_suppressions=0";
}
