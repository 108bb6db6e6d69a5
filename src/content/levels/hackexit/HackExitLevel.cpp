#include "content/levels/hackexit/HackExitLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/sets/OfficeCorridor.h"
#include "minigames/stealth/hackpc/Day05HackExit.h"

namespace Cellblock {

void BuildDay5HacExit(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day05HackExit>();
    level.IsAutoNextStart = true;
    const OfficeCorridor corridor = BuildOfficeCorridor(i_Root);

    const auto player = AddPlayer(i_Root, OfficeCorridor::k_Start, 150);
    level.m_PlayerData = {player.Mover, player.Character};
    level.m_CamerasData.Default =
        // Turned a little down the corridor, so that the way out and the yard beyond are in view when it stops.
        AddCameraPose(i_Root, "Default", {.Pitch = 45, .Yaw = 22, .Distance = 9, .Lift = 1, .Time = 0.9f});
    // Wide, across the corridor, so that no walk to the door passes it by.
    Marker& exit = AddMarker(i_Root, "ExitMarker", OfficeCorridor::k_AtOuterDoor, 90, eMarkerLook::Green, 1);
    exit.m_Target = AddPath(i_Root, "IntoTheYard",
                            {OfficeCorridor::k_AtOuterDoor + Vec3(1.6f, 0, 0), OfficeCorridor::k_Outside}, 60);
    AddArrowsToMarker(exit, OfficeCorridor::k_Start + Vec3(1.2f, 0, -0.6f));
    level.m_Exit = {exit, corridor.OuterDoor};
    level.m_DelayToCompleted = 1.4f;
}

} // namespace Cellblock
