/*
 * Builds the markers that the player walks into, and adjusts them afterwards. AddMarker hangs a
 * ring, an arrow, a trigger box and a target point on one object, with the box narrower than the
 * ring. TakeOnTouch widens that box to the whole ring, and TakeAllOnTouch does so for the markers
 * below a root, reading each radius back from the size of its box.
 */
#include "content/kit/Markers.h"

#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "engine/physics/Collider.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {
namespace {

constexpr float k_BoxPerRadius = 1.2f; ///< the side of a marker's box for each metre of its ring's radius

} // namespace

Marker& AddMarker(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw, eMarkerLook i_Look,
                  float i_Radius) {
    SceneObject& object = AddPoint(i_Parent, std::move(i_Name), i_Position, i_Yaw);
    const Color color = i_Look == eMarkerLook::Green    ? Palette::k_Go
                        : i_Look == eMarkerLook::Yellow ? Palette::k_Reward
                                                        : Palette::k_Sky;
    AddMarkerRing(object, color, i_Radius);
    AddGuideArrow(object, {0, 0.7f, 0}, color);

    // The player's capsule reaches the box about when his feet cross the ring.
    const float side = i_Radius * k_BoxPerRadius;
    auto& marker = object.Add<Marker>();
    marker.m_Trigger = AddTriggerBox(object, "Trigger", {}, {side, 2, side});
    marker.m_Target = AddPoint(object, "Target", {});
    return marker;
}

void TakeOnTouch(Marker& io_Marker, float i_Radius) {
    if (!io_Marker.Trigger()) return;
    if (auto* box = io_Marker.Trigger()->Object().Get<BoxCollider>()) box->SetSize({2 * i_Radius, 2, 2 * i_Radius});
}

void TakeAllOnTouch(SceneObject& i_Root) {
    for (Marker* marker : i_Root.GetAllInChildren<Marker>(eSearch::IncludeInactive)) {
        if (!marker->Trigger()) continue;
        // The radius is worked out from the box as AddMarker left it: 0.84 m gives 0.7 m, and the
        // box becomes 1.4 m wide. A second run would take 1.4 m for the first size and widen it to
        // 2.33 m.
        if (const auto* box = marker->Trigger()->Object().Get<BoxCollider>())
            TakeOnTouch(*marker, box->Size().x / k_BoxPerRadius);
    }
}

void AddArrowsToMarker(Marker& io_Marker, Vec3 i_From) {
    const Vec3 to = io_Marker.Object().Position();
    const Vec3 way = WithY(to - i_From, 0);
    const float length = Length(way);
    const float yaw = std::atan2(way.x, way.z) * k_RadToDeg;
    // Over 5 m the arrows stand at 1 m and 2.6 m, since 4.2 m is too near the marker. At 2 m or
    // less there are none, so a length of zero is never divided by.
    for (float along = 1; along < length - 1.2f; along += 1.6f) {
        SceneObject& arrow = AddFloorArrow(io_Marker.Object(), {}, 0);
        arrow.SetPosition(WithY(i_From + way * (along / length), 0));
        arrow.SetEulerAngles({0, yaw, 0});
    }
}

} // namespace Cellblock
