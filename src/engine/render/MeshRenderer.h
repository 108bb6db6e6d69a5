#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    /// The mesh, shared with whoever else draws it; null for none, which draws nothing.
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    /// Draws another mesh, or with null none.
    void SetMesh(std::shared_ptr<Mesh> i_Mesh) { m_Mesh = std::move(i_Mesh); }

    /// The mesh as it is to be seen now, in the space of DrawMatrix(); null without a mesh.
    const Mesh* PosedMesh() { return PosedMesh(false); }
    /// The same, or for the coarse mesh where one is asked for and there is one.
    virtual const Mesh* PosedMesh(bool i_IsCoarse) {
        return i_IsCoarse && m_CoarseMesh ? m_CoarseMesh.get() : m_Mesh.get();
    }
    /// Where PosedMesh() is placed in the world: the object's own matrix unless a kind says otherwise.
    virtual Mat4 DrawMatrix() const;
    /// A world box that holds what is drawn.
    virtual Bounds WorldBounds() const;

    bool m_CastsShadows = true; ///< transparent materials never do
    /// A lighter copy of the mesh, drawn in its place while the renderer looks less than m_CoarseBelow high.
    std::shared_ptr<Mesh> m_CoarseMesh;
    float m_CoarseBelow = 0; ///< pixels

private:
    MeshRenderer* asMeshRenderer() final { return this; }

    std::shared_ptr<Mesh> m_Mesh;
};

/// Gives an object a renderer of a mesh; with no material it shows the mesh's own colours, lit.
MeshRenderer& AddMesh(SceneObject& i_Object, std::shared_ptr<Mesh> i_Mesh, std::shared_ptr<Material> i_Material = {});

} // namespace Engine
