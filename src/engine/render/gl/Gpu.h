#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuCache.h"

namespace Engine {

/// What all passes draw with. Each pass sets the state that it needs, and blending is always premultiplied.
class Gpu final {
public:
    enum class eDepth { Ignore, Test, TestAndWrite };
    enum class eFaces { Front, Mirrored, Both };

    /// Sets the premultiplied blending and the batches' vertex layout, on the current context.
    Gpu();

    /// Sets depth testing and writing, blending and culling: Front keeps the clockwise faces, Mirrored the others,
    /// Both all of them.
    static void SetState(eDepth i_Depth, bool i_Blends, eFaces i_Faces);
    /// Clears depth and stencil, and the colour if one is given.
    static void Clear(std::optional<Color> i_Color = {});

    /// Draws a stretch of a mesh's indices with the program in use.
    void Draw(const Mesh& i_Mesh, std::uint32_t i_First, std::uint32_t i_Count);
    /// Draws the whole mesh.
    void Draw(const Mesh& i_Mesh) { Draw(i_Mesh, 0, std::uint32_t(i_Mesh.Indices().size())); }
    /// Makes a batch the one whose runs are drawn.
    void Upload(const Batch& i_Batch);
    /// Draws a run of the uploaded batch with its texture and blending; an empty run draws nothing.
    void Draw(const Batch::Run& i_Run, const Mat4& i_ViewProjection, bool i_UsesDepth,
              const Mat4* i_ClipPlanes = nullptr);
    /// One triangle over the whole surface, with no depth test and no blending, for the program in use.
    void DrawOverScreen();
    /// Clears the stats, and starts the timing of the frame's parts if asked to; see Graphics::m_TimesPasses.
    void StartFrame(bool i_TimesPasses);
    /// What is drawn from now on counts towards that part of the frame, when it is timed.
    void Enter(ePass i_Pass);

    Shaders m_Shaders;
    GpuCache m_Cache;
    DrawStats m_Stats;
    std::uint64_t m_Frame = 0; ///< counts the frames started

private:
    void drawIndices(std::uint32_t i_First, std::uint32_t i_Count);

    bool m_TimesPasses = false;
    ePass m_Pass = ePass::Other;
    double m_PassStart = 0; ///< milliseconds of processor time

    GlObject m_BatchArray{GlObject::eKind::VertexArray}, m_EmptyArray{GlObject::eKind::VertexArray};
    GlObject m_BatchVertices{GlObject::eKind::Buffer}, m_BatchIndices{GlObject::eKind::Buffer};
};

} // namespace Engine
