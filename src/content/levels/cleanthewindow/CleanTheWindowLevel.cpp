/*
 * Assembles the scene under one root and hands its pieces to the Day04CleanTheWindow component,
 * which runs the level from those references. The corridor comes first because its exit door is
 * needed at the end; the player, the window, the phone and the exit are then placed mostly by the
 * set's own constants.
 */
#include "content/levels/cleanthewindow/CleanTheWindowLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/People.h"
#include "content/kit/Phoning.h"
#include "content/kit/Signals.h"
#include "content/levels/cleanthewindow/DirtyWindow.h"
#include "content/sets/WindowCorridor.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/cleanthewindow/CharacterPhoneCallController.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/Day04CleanTheWindow.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Written out here and not derived from WindowCorridor, so if the pane or the washing spot moves
// there, this has to be moved by hand.
constexpr Vec3 k_AtWindow{10.6f, 0, 29.05f}; ///< the marker, before the pane and a step short of the washing spot

} // namespace

void BuildDay04CleanTheWindow(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04CleanTheWindow>();
    const WindowCorridor corridor = BuildWindowCorridor(i_Root);

    const auto player = AddPlayer(i_Root, WindowCorridor::k_Start, 90);
    level.m_PlayerData = {player.Mover, player.Character, AddPhoning(player.Character)};

    CleanTheWindow& window = AddDirtyWindow(i_Root, WindowCorridor::k_Pane, WindowCorridor::k_WashingSpot, 0);
    level.m_CleanTheWindowData.CleanTheWindows = {window};
    level.m_CleanTheWindowData.Marker = AddMarker(i_Root, "WindowMarker", k_AtWindow);
    // The arrows keep a step of 1.8 m but leave out the place at 10.4, because the marker stands
    // at 10.6: two lie before it and one beyond.
    for (const float x : {6.8f, 8.6f, 12.2f}) AddFloorArrow(i_Root, {x, 0, WindowCorridor::k_DoorZ}, 90);
    level.m_CamerasData.Default =
        AddCameraPose(i_Root, "Default", {.Pitch = 48, .Distance = 9, .Lift = 1, .Time = 0.9f});
    level.m_DelayToFail = 1;
    level.m_DelayToCompleted = 1.2f;
    level.m_PhoneData = {AddMarker(i_Root, "PhoneMarker", WindowCorridor::k_Phone, 180), 0.5f};
    // Wide, across the corridor, so that a walk to the door from the phone does not pass it by.
    Marker& exit = AddMarker(i_Root, "ExitMarker", WindowCorridor::k_AtExit, 90, eMarkerLook::Green, 1);
    // The target lies past the door, apart from the marker's own place at k_AtExit.
    exit.m_Target = AddPoint(i_Root, "BeyondTheDoor", WindowCorridor::k_BeyondExit, 90);
    level.m_Exit = {exit, corridor.ExitDoor};
}

} // namespace Cellblock
