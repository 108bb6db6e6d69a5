#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class MeshRenderer;

/// Something that cameras draw while it is enabled. A subclass that overrides the enable or disable hook calls this
/// one.
class Renderer : public Component {
public:
    /// The materials as they were assigned, possibly shared with other renderers. Plain lit white at first.
    const MaterialList& SharedMaterials() const;
    /// The first of the materials; never null.
    const std::shared_ptr<Material>& SharedMaterial() const { return SharedMaterials().front(); }
    /// Draws every section with that one material; null stands for plain lit white.
    void SetMaterial(std::shared_ptr<Material> i_Material) { SetMaterials({std::move(i_Material)}); }
    /// Assigns one material per section, dropping the private copies; a null one stands for plain lit white.
    void SetMaterials(MaterialList i_Materials);
    /// This renderer's private copies, made at the first request after an assignment; changing them changes no other.
    const MaterialList& OwnMaterials();
    /// The private copy of the first material.
    Material& OwnMaterial() { return *OwnMaterials().front(); }

    /// Transparent things are drawn in ascending order, and within one order from far to near.
    int m_SortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    friend class MeshRenderer;
    friend class BatchRenderer;

    Renderer() = default;
    virtual MeshRenderer* asMeshRenderer() { return nullptr; }

    mutable MaterialList m_Materials;
    bool m_OwnsMaterials = false;
};

} // namespace Engine
