/*
 * Builds an exit from a marker, a path and a component of the wanted type. Both public functions
 * share addExit and then set only what is particular to their own exit type.
 */
#include "content/levels/freerun/FreeRunExits.h"

#include "content/kit/Markers.h"
#include "content/kit/Places.h"

namespace Cellblock {
namespace {

// TExit needs an m_Marker that accepts a Marker. The three objects are siblings under the parent:
// "Gate" gives "GateMarker", "GatePath" and "Gate".
template <class TExit>
TExit& addExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
               const std::vector<Vec3>& i_Path) {
    Marker& marker = AddMarker(i_Parent, i_Name + "Marker", i_Position, i_Yaw, eMarkerLook::Exit);
    marker.m_Target = AddPath(i_Parent, i_Name + "Path", i_Path, i_Yaw);
    auto& exit = i_Parent.AddChild(i_Name).Add<TExit>();
    exit.m_Marker = marker;
    return exit;
}

} // namespace

MarkerFreeRunV2Exit& AddFreeRunExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
                                    const std::vector<Vec3>& i_Path, MarkerFreeRunV2Exit::eType i_Type) {
    auto& exit = addExit<MarkerFreeRunV2Exit>(i_Parent, i_Name, i_Position, i_Yaw, i_Path);
    exit.m_Type = i_Type;
    return exit;
}

MarkerFreeRunExit& AddPlainFreeRunExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
                                       const std::vector<Vec3>& i_Path, FreeRun::eFreeRunStage i_Stage,
                                       bool i_IsToRoom) {
    auto& exit = addExit<MarkerFreeRunExit>(i_Parent, i_Name, i_Position, i_Yaw, i_Path);
    // The stage is stored even when the exit leads to the cell.
    exit.m_LoadStage = i_Stage;
    exit.m_LoadRoom = i_IsToRoom;
    return exit;
}

} // namespace Cellblock
