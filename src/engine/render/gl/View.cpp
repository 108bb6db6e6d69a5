/*
 * Poses a drawable's meshes on demand and keeps the pointers, so that view and shadow map share a
 * pose where possible.
 */
#include "engine/render/gl/View.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {

const Mesh& Drawable::PosedMesh() {
    if (!Posed) Posed = Source->PosedMesh(IsCoarse);
    return *Posed;
}

const Mesh& Drawable::PosedCasterMesh() {
    if (!Source->m_CoarseMesh) return PosedMesh();
    if (!PosedCaster) PosedCaster = IsCoarse ? &PosedMesh() : Source->PosedMesh(true);
    return *PosedCaster;
}

} // namespace Engine
