/*
 * Sorts renderers into the mesh and batch lists as they come and go, and lends out the scene's
 * shadow settings.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/BatchRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void RenderScene::Add(Renderer& i_Renderer) {
    // The cast below relies on every renderer that is not a mesh being a BatchRenderer.
    if (MeshRenderer* mesh = i_Renderer.asMeshRenderer())
        m_Meshes.push_back(mesh);
    else
        m_Batches.push_back(static_cast<BatchRenderer*>(&i_Renderer));
}

void RenderScene::Remove(Renderer& i_Renderer) {
    if (MeshRenderer* mesh = i_Renderer.asMeshRenderer())
        std::erase(m_Meshes, mesh);
    else
        std::erase(m_Batches, static_cast<BatchRenderer*>(&i_Renderer));
}

ShadowSettings& ShadowSettings::Current() {
    return RenderScene::Current().m_Shadows;
}

} // namespace Engine
