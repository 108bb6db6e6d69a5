#include "content/levels/freerun/FreeRunExits.h"

#include "content/kit/Markers.h"
#include "content/kit/Places.h"

namespace Cellblock {

MarkerFreeRunV2Exit& AddFreeRunExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
                                    const std::vector<Vec3>& i_Path, MarkerFreeRunV2Exit::eType i_Type) {
    Marker& marker = AddMarker(i_Parent, i_Name + "Marker", i_Position, i_Yaw, eMarkerLook::Exit);
    marker.m_Target = AddPath(i_Parent, i_Name + "Path", i_Path, i_Yaw);
    auto& exit = i_Parent.AddChild(i_Name).Add<MarkerFreeRunV2Exit>();
    exit.m_Marker = marker;
    exit.m_Type = i_Type;
    return exit;
}

} // namespace Cellblock
