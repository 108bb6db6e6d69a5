/*
 * Gives a tooth one of its authored shapes and answers questions about that shape's top edge. The
 * active root is the only record of the choice, so every query looks it up through activeProfile.
 */
#include "minigames/stealth/unlockthedoor/KeyCube.h"

#include "engine/core/Random.h"

namespace Cellblock {

void KeyCube::InitRandomModel() {
    if (m_ModelDatas.empty()) return;
    // All roots go off first, so that a shape from an earlier draw cannot stay active and be found
    // before the new one.
    for (const ModelData& model : m_ModelDatas) model.Root->SetActive(false);
    m_ModelDatas[size_t(Random::Range(0, int(m_ModelDatas.size())))].Root->SetActive(true);
}

bool KeyCube::IsPointInside(Vec3 i_Point) const {
    const Profile& points = activeProfile();
    if (points.size() < 2) return false;
    const float x = Object().InverseTransformPoint(i_Point).x;
    return points.front()->LocalPosition().x < x && x < points.back()->LocalPosition().x;
}

Vec3 KeyCube::GetPointInside(Vec3 i_Point) const {
    return RestOnProfile(activeProfile(), Object(), i_Point).value_or(i_Point);
}

Vec3 KeyCube::GetTopWorldPosition() const {
    // Without an active shape this start value is returned as it is, with y at -999.
    Vec3 top{0, -999, 0};
    for (const Ref<SceneObject>& point : activeProfile())
        if (point->Position().y > top.y) top = point->Position();
    return top;
}

const Profile& KeyCube::activeProfile() const {
    // Static because the function returns a reference, which must outlive the call.
    static const Profile s_None;
    for (const ModelData& model : m_ModelDatas)
        if (model.Root->IsActiveSelf()) return model.Points;
    return s_None;
}

} // namespace Cellblock
