#include "engine/render/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/render/VectorImage.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/scene/Frame.h"

namespace Tovemark::Engine {
namespace {

int s_qualityLevel = 2;

void DrawAndPresent() {
    if (!Application::Info().headless) {
        Graphics::Draw();
        const DriverTime time;
        Window::Present();
    }
}

} // namespace

int Graphics::QualityLevel() {
    return s_qualityLevel;
}

void Graphics::SetQualityLevel(int level) {
    s_qualityLevel = std::clamp(level, 0, 2);
}

void Graphics::Draw() {
    Gpu::Open();
    OnDrawTextures.Raise();
    RenderTarget::BindScreen();
    RenderTarget::Clear({0.95f, 0.95f, 0.92f, 1});
    OnDrawOverlay.Raise();
}

std::unique_ptr<Texture> Graphics::Capture() {
    Draw();
    auto picture = std::make_unique<Texture>(Window::Size());
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    std::ranges::copy(RenderTarget::ReadScreen(), pixels.begin());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = UINT8_MAX;
    }
    return picture;
}

void InstallRendering() {
    Assets::RegisterFileType<Texture>(".png");
    Types::Register<VectorImage>();
    Frame::On(Phase::Draw) += &DrawAndPresent;
}

void StopRendering() {
    Gpu::Close();
}

} // namespace Tovemark::Engine
