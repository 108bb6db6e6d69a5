#pragma once

#include "engine/render/Color32.h"
#include "engine/render/Material.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

class SceneObject;

struct BatchVertex {
    Vec3 Position{0};
    Vec2 UV{0};
    Color32 Tint; ///< not premultiplied; multiplies the texture
};

/// What a run of triangles shares. Neighbouring runs of one style cost a single draw call.
struct BatchStyle {
    const Texture* Image = nullptr; ///< null is white; must outlive the frame's drawing
    bool IsAdditive = false;
    bool IsDepthTested = true; ///< overlays are never tested

    /// Whether runs of the two may share a draw call.
    bool operator==(const BatchStyle&) const = default;
};

/// Unlit, blended, two-sided triangles that are made anew each frame and drawn in the order given: UI, world labels,
/// sprites, lines and particles.
class Batch final {
public:
    /// A stretch of indices in one style, or else the objects to draw at this point.
    struct Run {
        BatchStyle Style;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        SceneObject* Objects = nullptr;
        Mat4 ObjectsToScreen{1};
    };

    /// Triangles whose indices count from the first of i_Vertices.
    void Add(const BatchStyle& i_Style, std::span<const BatchVertex> i_Vertices,
             std::span<const std::uint32_t> i_Indices);
    /// A convex polygon, its corners in order around it; fewer than three corners add nothing.
    void AddPolygon(const BatchStyle& i_Style, std::span<const BatchVertex> i_Corners);
    /// Four corners in order around, as two triangles.
    void AddQuad(const BatchStyle& i_Style, const std::array<BatchVertex, 4>& i_Corners) {
        AddPolygon(i_Style, i_Corners);
    }
    /// In an overlay only: draws the world renderers at and below i_Root here, in daylight and over all that came
    /// before, and hides them from the cameras. i_WorldToScreen gives pixels, with z running away within 10,000 of 0.
    void AddObjects(SceneObject& i_Root, const Mat4& i_WorldToScreen = Mat4(1));

    /// Empties it for the next frame.
    void Clear();
    /// Every corner added since the last Clear.
    const std::vector<BatchVertex>& Vertices() const { return m_Vertices; }
    /// Three per triangle, counting from the first vertex.
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    /// The runs in the order they are drawn; empty after Clear.
    const std::vector<Run>& Runs() const { return m_Runs; }

private:
    Run& runFor(const BatchStyle& i_Style);

    std::vector<BatchVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
};

} // namespace Engine
