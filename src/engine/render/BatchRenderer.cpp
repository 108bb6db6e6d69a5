#include "engine/render/BatchRenderer.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Vec3 BatchRenderer::SortingPoint() const {
    return Object().Position();
}

BatchStyle BatchRenderer::materialStyle() const {
    const Material& material = *SharedMaterial();
    return {material.MainTexture().get(), material.m_Blend == eBlend::Additive, !material.m_IsAlwaysOnTop};
}

} // namespace Engine
