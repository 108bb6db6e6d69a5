/*
 * Places a mesh and its bounds in the world by its object's matrix, and equips objects with mesh
 * renderers.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Mat4 MeshRenderer::DrawMatrix() const {
    return Object().WorldMatrix();
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh, a default Bounds is transformed instead.
    return (m_Mesh ? m_Mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

MeshRenderer& AddMesh(SceneObject& i_Object, std::shared_ptr<Mesh> i_Mesh, std::shared_ptr<Material> i_Material) {
    auto& renderer = i_Object.Add<MeshRenderer>();
    renderer.SetMesh(std::move(i_Mesh));
    // A null material leaves the renderer's own in place.
    if (i_Material) renderer.SetMaterial(std::move(i_Material));
    return renderer;
}

} // namespace Engine
