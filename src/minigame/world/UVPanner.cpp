/*
 * Copies the shared mesh at start, scales the copy's texture coordinates once, then shifts them
 * each frame; without a shared mesh both steps do nothing.
 */
#include "minigame/world/UVPanner.h"

#include "engine/render/MeshRenderer.h"

namespace Cellblock {

void UVPanner::OnStart() {
    if (!MeshFilter->SharedMesh()) return;
    m_Mesh = std::make_shared<Mesh>(*MeshFilter->SharedMesh());
    MeshFilter->SetMesh(m_Mesh);
    for (Vertex& vertex : m_Mesh->EditVertices()) vertex.UV *= UVScale;
}

void UVPanner::OnUpdate() {
    if (!m_Mesh) return;
    for (Vertex& vertex : m_Mesh->EditVertices()) vertex.UV += UVPanDirection * AnimationSpeed * Time::Delta();
}

} // namespace Cellblock
