/*
 * Turns what the places of a free run declare into entries in the environment's lists: missions,
 * return positions and arrow targets. The methods are const but write through the references that
 * the stage holds. AddFreeRunPlaces runs the builders first and only then sets up touch and the
 * arrows, so that it covers what they made.
 */
#include "content/levels/freerun/FreeRunStage.h"

#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"

namespace Cellblock {

void FreeRunStage::AddMission(std::vector<eKind> i_Kinds, std::vector<Ref<SceneObject>> i_Shown,
                              std::vector<Ref<SceneObject>> i_Hidden) const {
    // The objects go off before the list is moved from, as i_Shown can't be relied on afterwards.
    // An object listed here stays off until its mission turns it on.
    for (const Ref<SceneObject>& shown : i_Shown) shown->SetActive(false);
    Environment.m_MiniGameGameObjectsController.m_MiniGameGameObjectsData.push_back(
        {std::move(i_Kinds), std::move(i_Shown), std::move(i_Hidden)});
}

void FreeRunStage::AddEntry(eEntry i_Entry, Vec3 i_Position, float i_Yaw) const {
    SceneObject& point = AddPoint(Root, "Entry" + EnumName(i_Entry), i_Position, i_Yaw);
    Environment.m_PlayerPositions.push_back({.PlayerEnterPositionType = i_Entry, .PlayerPosition = point});
}

SceneObject& FreeRunStage::AddYellowTarget(std::string i_Name, Vec3 i_Position) const {
    return AddPoint(*Environment.m_ArrowsData.YellowArrow, std::move(i_Name), i_Position);
}

SceneObject& FreeRunStage::AddGreenTarget(std::string i_Name, Vec3 i_Position) const {
    // Unlike a yellow target, a green one is also recorded in m_GreenMarkers.
    SceneObject& target = AddPoint(*Environment.m_ArrowsData.GreenArrow, std::move(i_Name), i_Position);
    Environment.m_GreenMarkers.emplace_back(target);
    return target;
}

SceneObject& AddFreeRunHint(SceneObject& i_Marker, std::string i_Text) {
    SceneObject& hint = i_Marker.AddChild("Hint", {0, 2.2f, 0});
    hint.Add<FaceCamera>();
    auto& bob = hint.Add<Wobble>();
    bob.m_Bob = {0, 0.08f, 0};
    bob.m_Period = 1.1f;
    // The bobbing and the turn to the camera act on the outer object and KeepInSight on this inner
    // one, so they don't work on the same object. Callers get the inner one.
    SceneObject& shown = hint.AddChild("InSight");
    shown.Add<KeepInSight>().m_Anchor = i_Marker;
    AddWorldCaption(shown, std::move(i_Text), {}, 0.3f, Palette::k_Go);
    return shown;
}

void AddFreeRunPlaces(const FreeRunStage& i_Stage, std::span<const FreeRunPlace> i_Places, Ref<SceneObject> i_Exit) {
    FreeRunV2Base& environment = i_Stage.Environment;
    for (const FreeRunPlace place : i_Places) {
        // A null row is skipped.
        if (place) place(i_Stage);
    }
    // A player walks until he sees his feet on a ring, and stops there.
    TakeAllOnTouch(i_Stage.Root);
    environment.m_ArrowsData.Exit = i_Exit;
    environment.m_NextStateDebugData = {.GreenMarkers = environment.m_ArrowsData.GreenArrow, .ExitMarker = i_Exit};
}

} // namespace Cellblock
