/*
 * Settles which camera the jail uses before the common start runs, because that start already asks
 * for the default camera or for a zone's. In the view from behind, an alternative pose may then be
 * chosen to suit the first open marker, and the view event toggles it later. A set TempRotator is
 * what marks the alternative as being in use.
 */
#include "hub/freerun/FreeRunV2Jail.h"

#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "hub/freerun/FreeRunBehindViewController.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

using eCameraType = GamePlayVariablesEditor::FreeRunCameraData::eType;

void FreeRunV2Jail::OnEnable() {
    FreeRunV2Base::OnEnable();
    Listen(FreeRunBehindViewController::OnUpdatedView, &FreeRunV2Jail::updatedViewCallback);
}

void FreeRunV2Jail::OnStart() {
    if (GameConfig::Instance().GamePlay.FreeRunCamera.CameraType == eCameraType::Behind)
        MenuManager::Instance().OpenMenuScreen("Screen_FreeRunBehindView");
    else
        useBirdView();
    FreeRunV2Base::OnStart();
    m_ShadowStartData.Init(-1, 0);
    // This compares directions from the player's position, so it has to follow the base start,
    // which puts him at his entry.
    faceFirstGreenMarker();
}

void FreeRunV2Jail::useBirdView() const {
    UniversalMainCameraController& zones = *m_UniversalMainCameraController;
    zones.DefaultCamera = m_BirdView;
    // These three zones take over the bird view and lose their triggers, while InCell and Gym keep
    // their own cameras.
    for (const eCameraName name : {eCameraName::CleanAndCut, eCameraName::Smoke, eCameraName::YardAndSort}) {
        for (auto& zone : zones.m_CameraTriggerData) {
            if (zone.Name != EnumName(name)) continue;
            zone.CameraAnimation = m_BirdView;
            if (zone.Trigger) zone.Trigger->Object().SetActive(false);
            break;
        }
    }
}

void FreeRunV2Jail::faceFirstGreenMarker() const {
    const Person3DViewData& view = m_Person3DViewData;
    if (!view.CameraAnimation || !view.TempHand) return;
    const auto open = std::ranges::find_if(
        m_GreenMarkers, [](const Ref<SceneObject>& i_Marker) { return i_Marker && i_Marker->IsActiveSelf(); });
    if (open == m_GreenMarkers.end()) return;
    const Vec3 toMarker = Normalized((*open)->Position() - m_PlayerMoveController->Object().Position());
    // The larger dot product belongs to the hand that faces the marker more closely. With 0.9 for
    // the alternative against 0.2 for the normal hand the pose changes; a tie keeps the normal
    // one.
    if (Dot(toMarker, view.TempHand->Forward()) <= Dot(toMarker, view.CameraAnimation->Hand().Forward())) return;
    view.CameraAnimation->TempRotator = view.TempRotation;
    view.CameraAnimation->TempHand = view.TempHand;
    CameraRoot& rig = CameraRoot::Instance();
    // The follow restarts only when this animation is the rig's latest one, so another active view
    // is not interrupted.
    if (rig.LastCameraAnimationName == view.CameraAnimation->Object().Name())
        rig.StartFollowToPlayer(*view.CameraAnimation, true);
}

void FreeRunV2Jail::updatedViewCallback() {
    CameraAnimation& pose = *m_Person3DViewData.CameraAnimation;
    if (!pose.TempRotator) {
        pose.TempRotator = m_Person3DViewData.TempRotation;
        pose.TempHand = m_Person3DViewData.TempHand;
    } else {
        pose.TempRotator = nullptr;
        pose.TempHand = nullptr;
    }
    CameraRoot::Instance().StartFollowToPlayer(pose, true);
}

} // namespace Cellblock
