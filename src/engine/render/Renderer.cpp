/*
 * Holds a renderer's materials, shared or cloned, and enters it in the scene while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace Engine {

const MaterialList& Renderer::SharedMaterials() const {
    // Filled on first reading, so that SharedMaterial always has a front to return.
    if (m_Materials.empty()) m_Materials.push_back(Material::Lit());
    return m_Materials;
}

void Renderer::SetMaterials(MaterialList i_Materials) {
    m_Materials = std::move(i_Materials);
    // Replacing nulls here lets OwnMaterials clone without checking.
    for (auto& material : m_Materials)
        if (!material) material = Material::Lit();
    m_OwnsMaterials = false;
}

const MaterialList& Renderer::OwnMaterials() {
    if (!std::exchange(m_OwnsMaterials, true))
        for (auto& material : m_Materials) material = material->Clone();
    return SharedMaterials();
}

void Renderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

} // namespace Engine
