#pragma once

#include "engine/render/Picture.h"

#include <memory>

namespace Engine {

/// What a frame cost. Shadow maps count towards the calls, and have their own count of triangles.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int ShadowTriangles = 0;
};

/// Draws the running application's scene. It needs one OpenGL ES 3.0 context to be current for its whole life, and may
/// outlive any number of applications. A missing or invalid shader throws std::runtime_error.
class Graphics final {
public:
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

private:
    class Pipeline;
    std::unique_ptr<Pipeline> m_Pipeline;
};

} // namespace Engine
