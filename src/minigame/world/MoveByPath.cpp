/*
 * Each call turns the object towards the current leg's heading, moves it towards the next point
 * and advances the index on arrival.
 */
#include "minigame/world/MoveByPath.h"

#include "engine/physics/CapsuleMover.h"

namespace Cellblock {

void MoveByPath::MoveDistance(float i_Distance, float i_DeltaTime) {
    constexpr float k_Arrival = 0.05f; ///< metres
    const size_t count = m_Points.size();
    // With 4 points an open path ends at index 3, since 3 + 1 >= 4. A circle goes on, and the
    // modulo leads from point 3 to point 0.
    if (count == 0 || (m_Index + 1 >= count && !m_Circle)) return;

    SceneObject& object = Object();
    const Vec3 next = m_Points[(m_Index + 1) % count]->Position();
    // Height is dropped so that a sloping leg does not tilt the object.
    const Quat heading = LookRotation(WithY(next - m_Points[m_Index % count]->Position(), 0));
    object.SetRotation(Lerp(object.Rotation(), heading, m_RotationLerpPower * i_DeltaTime));

    const Vec3 target = MoveTowards(object.Position(), next, i_Distance);
    if (m_CharacterController) {
        m_CharacterController->Move(target - object.Position());
    } else {
        object.SetPosition(target);
    }
    // Measured from the real position, not from target, because a collision can stop the mover
    // short.
    if (Distance(object.Position(), next) < k_Arrival) ++m_Index;
}

void MoveByPath::setPath(SceneObject& m_Parent) {
    m_Points.clear();
    for (SceneObject* point : m_Parent.Children()) m_Points.emplace_back(*point);
}

} // namespace Cellblock
