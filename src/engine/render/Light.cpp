/*
 * Enabling a sun or a lamp appends its raw pointer to the current RenderScene's list and disabling
 * takes it out, so the last one enabled stands at the back.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void SunLight::OnEnable() {
    RenderScene::Current().m_Suns.push_back(this);
}

void SunLight::OnDisable() {
    std::erase(RenderScene::Current().m_Suns, this);
}

void Light::OnEnable() {
    RenderScene::Current().m_Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Current().m_Lights, this);
}

} // namespace Engine
