/*
 * Turns the launch recipe's entry position into a playable stage. OnStart finds the matching
 * record, switches on its objects, moves the player, aims the camera and then gives him control.
 * The mission's objects are switched before the arrows are set up, since the arrows take only
 * targets that are active at that moment. The developers' key comes separately, through the input
 * event.
 */
#include "hub/freerun/FreeRunV2Base.h"

#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "framework/services/InputManager.h"
#include "hub/freerun/ArrowsRootController.h"
#include "hub/freerun/Screen_FreeRun.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {

namespace {

/// The children of a parent that are active themselves, in order.
void addActiveChildren(const SceneObject& i_Parent, std::vector<Ref<SceneObject>>& io_Targets) {
    for (SceneObject* child : i_Parent.Children()) {
        if (child->IsActiveSelf()) io_Targets.emplace_back(*child);
    }
}

} // namespace

void FreeRunV2Base::OnEnable() {
    Listen(InputManager::OnNextState, &FreeRunV2Base::nextStateDebugCallback);
}

void FreeRunV2Base::OnStart() {
    auto& menus = MenuManager::Instance();
    // After a checkpoint load the joystick screen is not opened here. Otherwise its start hint
    // stays only for JailDefault; an entry such as YardFromJail hides it.
    if (!FreeRunV2::s_LoadMiniGameCheckPoint) {
        menus.OpenMenuScreen("Screen_SimpleMove");
        if (FreeRunV2::s_PlayerEnterPosition != FreeRunV2::ePlayerEnterPosition::JailDefault) {
            if (auto* move = menus.GetMenuScreen<Screen_SimpleMove>()) move->HideStartHint();
        }
    }

    const PlayerEnterPositionData& entry = enterPosition();
    for (const Ref<SceneObject>& object : entry.EnableGOs) {
        if (object) object->SetActive(true);
    }
    // The player moves before the camera is placed, so that a following view starts from his new
    // position.
    if (entry.PlayerPosition) m_PlayerMoveController->Object().SetWorldPose(entry.PlayerPosition->WorldPose());
    placeCamera(entry);
    m_PlayerMoveController->SetInputWorks(true);

    m_MiniGameGameObjectsController.Init();
    if (m_ArrowsData.HasRefs()) initArrows();
}

const FreeRunV2Base::PlayerEnterPositionData& FreeRunV2Base::enterPosition() const {
    // The first record of the wanted type wins, so a duplicate further down has no effect.
    for (const PlayerEnterPositionData& record : m_PlayerPositions) {
        if (record.PlayerEnterPositionType == FreeRunV2::s_PlayerEnterPosition) return record;
    }
    return m_DefaultPlayerPosition;
}

void FreeRunV2Base::placeCamera(const PlayerEnterPositionData& i_Entry) const {
    CameraRoot& rig = CameraRoot::Instance();
    if (i_Entry.IsDefaultCamera) return rig.StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    // Zones are found by the enumerator's text, so Gym needs a zone named "Gym". Without that
    // zone, or without its animation, the camera stays as it is.
    const auto* zone = m_UniversalMainCameraController->GetCameraTriggerData(EnumName(i_Entry.CameraName));
    if (!zone || !zone->CameraAnimation) return;
    if (zone->IsFollowToPlayer)
        rig.StartFollowToPlayer(*zone->CameraAnimation, true);
    else
        zone->CameraAnimation->Activate(true);
}

void FreeRunV2Base::initArrows() const {
    std::vector<Ref<SceneObject>> yellows, greens;
    // With the arrows configured off, both lists stay empty, yet the screen still opens and its
    // controller still receives them.
    if (GameConfig::Instance().GamePlay.FreeRunArrow.IsWork) {
        addActiveChildren(*m_ArrowsData.YellowArrow, yellows);
        for (const Ref<SceneObject>& extra : m_ArrowsData.ExtraYellowArrows) {
            if (extra && extra->IsActiveSelf()) yellows.push_back(extra);
        }
        // The exit's colour depends on the green targets: with two active ones it joins the yellow
        // list, with none it becomes the sole green target.
        addActiveChildren(*m_ArrowsData.GreenArrow, greens);
        (greens.empty() ? greens : yellows).push_back(m_ArrowsData.Exit);
    }
    auto& menus = MenuManager::Instance();
    menus.OpenMenuScreen("Screen_FreeRun");
    auto* screen = menus.GetMenuScreen<Screen_FreeRun>();
    if (screen && screen->ArrowsRootController) screen->ArrowsRootController->Init(yellows, greens);
}

void FreeRunV2Base::nextStateDebugCallback() {
    if (!m_NextStateDebugData.IsWork || !m_NextStateDebugData.HasRefs()) return;
    m_NextStateDebugData.IsWork = false;
    std::vector<Ref<SceneObject>> open;
    addActiveChildren(*m_NextStateDebugData.GreenMarkers, open);
    const SceneObject& goal = open.empty() ? *m_NextStateDebugData.ExitMarker : *open.front();
    m_PlayerMoveController->Object().SetPosition(goal.Position());
}

} // namespace Cellblock
