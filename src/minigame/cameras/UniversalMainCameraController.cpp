/*
 * Maps trigger zones to camera animations through one list, which can also be searched by name.
 * Once enabled, it listens to the zones' triggers and passes what they report to the shared camera
 * root or to the entry's own animation.
 */
#include "minigame/cameras/UniversalMainCameraController.h"

#include "framework/util/FindFirst.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

Ref<CameraAnimation> UniversalMainCameraController::GetCameraAnimation(std::string_view i_Name) const {
    const CameraTriggerData* entry = GetCameraTriggerData(i_Name);
    return entry ? entry->CameraAnimation : nullptr;
}

auto UniversalMainCameraController::GetCameraTriggerData(std::string_view i_Name) const -> const CameraTriggerData* {
    return FindFirst(m_CameraTriggerData, &CameraTriggerData::Name, i_Name);
}

void UniversalMainCameraController::OnEnable() {
    for (const CameraTriggerData& entry : m_CameraTriggerData) {
        // An entry without a trigger is still found by name.
        if (entry.Trigger)
            Listen(entry.Trigger->OnTriggerUpdated, &UniversalMainCameraController::triggerUpdatedCallback);
    }
}

void UniversalMainCameraController::triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsOccupied,
                                                           SceneObject&) {
    // The delay must fall below zero first. A change reported before then is dropped, not kept for
    // later.
    if (m_DelayToWork >= 0 || !IsWork) return;
    // Leaving needs no lookup, since whichever zone it was, the default camera takes over.
    if (!i_IsOccupied) return CameraRoot::Instance().StartFollowToPlayer(*DefaultCamera);

    const CameraTriggerData* entry = FindFirst(m_CameraTriggerData, &CameraTriggerData::Trigger, &i_Trigger);
    if (!entry) return;
    if (entry->IsFollowToPlayer) {
        CameraRoot::Instance().StartFollowToPlayer(*entry->CameraAnimation);
    } else {
        entry->CameraAnimation->Activate();
    }
}

} // namespace Cellblock
