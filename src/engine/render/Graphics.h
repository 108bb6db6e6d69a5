#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <memory>

namespace Engine {

/// The parts of a frame, in the order in which each view draws them.
enum class ePass { Shadows, Opaque, Outlines, Transparent, Overlays, Other, Count };

/// What a frame cost. Shadow maps count towards the calls, and have their own count of triangles.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int ShadowTriangles = 0;
    /// Milliseconds of processor time in each part, all threads together, while Graphics::m_TimesPasses is on.
    std::array<double, size_t(ePass::Count)> PassTimes{};
};

/// Draws the running application's scene. It needs one OpenGL ES 3.0 context to be current for its whole life, and may
/// outlive any number of applications. A missing or invalid shader throws std::runtime_error.
class Graphics final {
public:
    /// Sets up the drawing on the current context; a missing or invalid shader throws.
    Graphics();
    ~Graphics();

    /// Draws at the display's size into the window's framebuffer, inside Display::Viewport(), with bars around it.
    void Draw();
    /// Draws the same off screen and reads it back.
    Picture Capture();
    /// Waits until the GPU has done all that was asked of it.
    void Finish();
    /// Of the last frame drawn.
    DrawStats Stats() const;

    /// Waits for the GPU at the end of every part of a frame to time it, which makes the frame itself slower.
    bool m_TimesPasses = false;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> m_Pipeline;
};

} // namespace Engine
