#include "engine/render/ClipRect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderScene.h"

namespace Engine {

Mat4 ClipRect::WorldPlanes() const {
    // A plane goes from local to world space by the inverse transpose of the object's matrix.
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    const Mat4 local = glm::transpose(
        Mat4(Vec4(1, 0, 0, -m_Min.x), Vec4(-1, 0, 0, m_Max.x), Vec4(0, 1, 0, -m_Min.y), Vec4(0, -1, 0, m_Max.y)));
    return local * toLocal;
}

const ClipRect* ClipRect::Around(const SceneObject& i_Object) {
    const ClipRect* around = nullptr;
    for (const ClipRect* clip : RenderScene::Current().m_Clips)
        if (i_Object.IsWithin(clip->Object()) && (!around || clip->Object().IsWithin(around->Object()))) around = clip;
    return around;
}

void ClipRect::OnEnable() {
    RenderScene::Current().m_Clips.push_back(this);
}

void ClipRect::OnDisable() {
    std::erase(RenderScene::Current().m_Clips, this);
}

} // namespace Engine
