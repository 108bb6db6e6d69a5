/*
 * Adds the invisible places of a level: single points, paths made of points, and trigger boxes.
 * Paths and boxes both build on AddPoint.
 */
#include "content/kit/Places.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

SceneObject& AddPoint(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw) {
    return i_Parent.AddChild(std::move(i_Name), i_Position, {0, i_Yaw, 0});
}

SceneObject& AddPath(SceneObject& i_Parent, std::string i_Name, const std::vector<Vec3>& i_Points,
                     std::optional<float> i_FinalYaw) {
    SceneObject& path = i_Parent.AddChild(std::move(i_Name));
    for (size_t i = 0; i < i_Points.size(); ++i) {
        // A point faces along the leg that leads to it. The first has none and faces forward,
        // unless it is also the last and a final yaw is given.
        const Vec3 leg = i > 0 ? i_Points[i] - i_Points[i - 1] : k_Forward;
        // Height is dropped, so a slope does not affect the yaw.
        const float alongLeg = SignedAngle(k_Forward, WithY(leg, 0), k_Up);
        const bool isLast = i + 1 == i_Points.size();
        AddPoint(path, "Point " + std::to_string(i + 1), i_Points[i],
                 isLast ? i_FinalYaw.value_or(alongLeg) : alongLeg);
    }
    return path;
}

TriggerGameObject& AddTriggerBox(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, Vec3 i_Size, float i_Yaw) {
    SceneObject& box = AddPoint(i_Parent, std::move(i_Name), i_Position, i_Yaw);
    box.SetLayer(Layers::k_IgnoreRays);
    // Raised by half its height, so that i_Position is the middle of the box's floor.
    box.Add<BoxCollider>(i_Size, Vec3(0, i_Size.y / 2, 0)).SetTrigger();
    return box.Add<TriggerGameObject>();
}

} // namespace Cellblock
