/*
 * Wraps the GL state and draw calls that the passes share, and counts what they draw. The
 * constructor records the batch layout in a vertex array; Upload() refills its buffers, and the
 * Draw() of a run reads from them, so a run must belong to the batch uploaded last. StartFrame()
 * resets the counts, and Enter() splits processor time among the parts of a frame.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>
#include <ctime>

namespace Engine {
namespace {

void enable(GLenum i_Feature, bool i_IsOn) {
    i_IsOn ? glEnable(i_Feature) : glDisable(i_Feature);
}

const void* bufferOffset(size_t i_Bytes) {
    return reinterpret_cast<const void*>(i_Bytes);
}

double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

Gpu::Gpu() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The vertex array remembers the index buffer and each attribute's vertex buffer, so Upload()
    // can refill both without describing the layout again. Locations 1 and 4, a mesh's normal and
    // glow, stay off.
    glBindVertexArray(m_BatchArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_BatchVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_BatchIndices);
    for (const GLuint location : {0, 2, 3}) glEnableVertexAttribArray(location);
    constexpr GLsizei k_Stride = sizeof(BatchVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, k_Stride, bufferOffset(offsetof(BatchVertex, Position)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, k_Stride, bufferOffset(offsetof(BatchVertex, UV)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, k_Stride, bufferOffset(offsetof(BatchVertex, Tint)));
}

void Gpu::SetState(eDepth i_Depth, bool i_Blends, eFaces i_Faces) {
    enable(GL_DEPTH_TEST, i_Depth != eDepth::Ignore);
    glDepthMask(i_Depth == eDepth::TestAndWrite);
    enable(GL_BLEND, i_Blends);
    enable(GL_CULL_FACE, i_Faces != eFaces::Both);
    // Culling drops back faces, so the winding named as the front decides which are kept. A
    // mirroring transform reverses the winding on screen and needs the other one.
    glFrontFace(i_Faces == eFaces::Mirrored ? GL_CCW : GL_CW);
}

void Gpu::Clear(std::optional<Color> i_Color) {
    if (i_Color) glClearColor(i_Color->r, i_Color->g, i_Color->b, i_Color->a);
    // glClear() obeys the depth mask, so after a draw that left depth unwritable the old depth
    // would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (i_Color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::Draw(const Mesh& i_Mesh, std::uint32_t i_First, std::uint32_t i_Count) {
    m_Cache.Bind(i_Mesh);
    drawIndices(i_First, i_Count);
}

void Gpu::Upload(const Batch& i_Batch) {
    const std::span vertices(i_Batch.Vertices());
    const std::span indices(i_Batch.Indices());
    glBindVertexArray(m_BatchArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_BatchVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Gpu::Draw(const Batch::Run& i_Run, const Mat4& i_ViewProjection, bool i_UsesDepth, const Mat4* i_ClipPlanes) {
    if (i_Run.IndexCount == 0) return;
    Program& program = m_Shaders.Use("batch", i_ClipPlanes ? unsigned(Shaders::k_Clip) : 0);
    if (i_ClipPlanes) program.Set("u_ClipPlanes", *i_ClipPlanes);
    program.Set("u_ViewProjection", i_ViewProjection);
    // Under the blend function set in the constructor, an alpha of 0 keeps all of what lies
    // beneath, which makes colours add up.
    program.Set("u_Coverage", i_Run.Style.IsAdditive ? 0.f : 1.f);
    m_Cache.Bind(i_Run.Style.Image, eSampler::MainTex);
    SetState(i_UsesDepth && i_Run.Style.IsDepthTested ? eDepth::Test : eDepth::Ignore, true, eFaces::Both);
    glBindVertexArray(m_BatchArray);
    drawIndices(i_Run.FirstIndex, i_Run.IndexCount);
}

void Gpu::DrawOverScreen() {
    SetState(eDepth::Ignore, false, eFaces::Both);
    glBindVertexArray(m_EmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.DrawCalls;
}

void Gpu::StartFrame(bool i_TimesPasses) {
    ++m_Frame;
    m_Stats = {};
    m_TimesPasses = i_TimesPasses;
    m_Pass = ePass::Other;
    m_PassStart = i_TimesPasses ? processorMs() : 0;
}

void Gpu::Enter(ePass i_Pass) {
    if (!m_TimesPasses) return;
    // Waits until the work issued so far is done, so that it is not charged to the next part.
    glFinish();
    const double now = processorMs();
    // The time goes to the part being left: entered at 10 ms and left at 12, it gains 2, and 12
    // starts the next. The last part gains its time only when another is entered.
    m_Stats.PassTimes[size_t(m_Pass)] += now - std::exchange(m_PassStart, now);
    m_Pass = i_Pass;
}

void Gpu::drawIndices(std::uint32_t i_First, std::uint32_t i_Count) {
    glDrawElements(GL_TRIANGLES, GLsizei(i_Count), GL_UNSIGNED_INT, bufferOffset(i_First * sizeof(std::uint32_t)));
    ++m_Stats.DrawCalls;
    m_Stats.Triangles += int(i_Count / 3);
}

} // namespace Engine
