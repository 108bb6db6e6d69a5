/*
 * Moves the door's leaf along its path as one sequence of straight moves, rebuilt whenever the
 * trigger reports a change or `Open` is called.
 */
#include "minigame/world/BasicRoomDoor.h"

#include "engine/tween/Tweens.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

void BasicRoomDoor::OnEnable() {
    if (m_Trigger) Listen(m_Trigger->OnTriggerUpdated, &BasicRoomDoor::triggerUpdatedCallback);
}

void BasicRoomDoor::updateState(bool i_IsHaveTriger) {
    (i_IsHaveTriger ? m_HapticData.Open : m_HapticData.Close).Haptic();
    m_MoveTweens.Kill();

    std::vector<SceneObject*> points = m_Path->Children();
    // With children a, b and c, opening visits a, b, c. Closing drops c, where the open leaf
    // stands, and visits b, a and then the path's own position.
    if (!i_IsHaveTriger) {
        if (!points.empty()) points.pop_back();
        std::ranges::reverse(points);
        points.push_back(m_Path);
    }

    m_MoveTweens = Tweens::Sequence(*this);
    Vec3 from = m_Root->Position();
    for (const SceneObject* point : points) {
        const Vec3 to = point->Position();
        m_MoveTweens.Append(Tweens::Move(m_Root, to, Distance(from, to) / m_Velocity).Ease(eEase::Linear));
        from = to;
    }
}

} // namespace Cellblock
