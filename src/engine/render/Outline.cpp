/*
 * Lists an outline with the scene just while it is enabled, and looks up the shared effect afresh
 * through whichever camera is main at the call.
 */
#include "engine/render/Outline.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void Outline::OnEnable() {
    RenderScene::Current().m_Outlines.push_back(this);
}

void Outline::OnDisable() {
    std::erase(RenderScene::Current().m_Outlines, this);
}

Ref<OutlineEffect> OutlineEffect::Instance() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Object().Get<OutlineEffect>() : nullptr;
}

} // namespace Engine
