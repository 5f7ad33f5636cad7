#pragma once

#include "engine/core/FrameStats.h"
#include "engine/core/Math.h"

#include <optional>

namespace Tovemark::Engine {

enum class Blend {
    Off,
    /// The shader gives colour already multiplied by its alpha.
    Premultiplied,
};

enum class Cull { None, Back, Front };

/// Every mode but Off draws only where the stencil equals the reference.
enum class StencilMode { Off, Test, Increment, Decrement };

struct DrawState {
    Blend blend = Blend::Off;
    Cull cull = Cull::None;
    /// Tests and writes depth.
    bool depth = false;
    bool writeColor = true;
    StencilMode stencil = StencilMode::Off;
    int stencilReference = 0;
    /// In pixels, from the bottom left of the target.
    std::optional<Rect> scissor;
};

/// The graphics device. Main thread.
///
/// The classes of this folder are the only code that calls OpenGL. Making one costs nothing and needs no device: each
/// goes to the driver when it is first drawn with, so a run that draws nothing needs no driver.
class Gpu {
public:
    /// Throws NoGraphicsError.
    static void Open();
    /// Whatever still holds driver objects after this just forgets them; they go with the context.
    static void Close();
    static bool IsOpen();
    /// True for a driver that rasterises on the processor.
    static bool IsSoftware();

    static void SetState(const DrawState& state);
    /// Waits until everything is drawn.
    static void Finish();
};

/// Books the processor time of its lifetime to the driver in FrameStats.
class DriverTime {
public:
    DriverTime() = default;
    DriverTime(const DriverTime&) = delete;
    ~DriverTime() { FrameStats::Current().driverSeconds += ThreadCpuSeconds() - m_start; }

private:
    double m_start = ThreadCpuSeconds();
};

} // namespace Tovemark::Engine
