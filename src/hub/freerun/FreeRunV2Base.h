#pragma once

#include "hub/freerun/FreeRunV2.h"

#include <vector>

namespace Cellblock {

class PlayerMoveController;
class UniversalMainCameraController;

/// The jail or the yard of the free-run level: it places the player at the entry of the launch recipe, switches the
/// objects of the current mission, opens the joystick and hands the guide arrows their targets.
class FreeRunV2Base : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eCameraName, InCell, Gym, Smoke, YardAndSort, CleanAndCut)

    /// What one entry point does.
    struct PlayerEnterPositionData {
        FreeRunV2::ePlayerEnterPosition PlayerEnterPositionType = FreeRunV2::ePlayerEnterPosition::JailDefault;
        Ref<SceneObject> PlayerPosition; ///< where he stands and faces; null leaves him where he is
        bool IsDefaultCamera = true; ///< else the zone named by `CameraName`
        eCameraName CameraName = eCameraName::InCell;
        std::vector<Ref<SceneObject>> EnableGOs;
    };

    /// The developers' key that takes the player to the first open green marker, or else to the exit.
    struct NextStateDebugData {
        bool IsWork = true; ///< it works once
        Ref<SceneObject> GreenMarkers; ///< whose children are the markers
        Ref<SceneObject> ExitMarker;

        bool HasRefs() const { return GreenMarkers && ExitMarker; }
    };

    /// What the guide arrows point at.
    struct ArrowsData {
        Ref<SceneObject> YellowArrow; ///< whose children are targets
        std::vector<Ref<SceneObject>> ExtraYellowArrows;
        Ref<SceneObject> GreenArrow; ///< whose children are targets
        Ref<SceneObject> Exit;

        bool HasRefs() const { return YellowArrow && GreenArrow && Exit; }
    };

    std::vector<Ref<SceneObject>> m_GreenMarkers;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    std::vector<PlayerEnterPositionData> m_PlayerPositions;
    PlayerEnterPositionData m_DefaultPlayerPosition; ///< for an entry without a record of its own
    NextStateDebugData m_NextStateDebugData;
    ArrowsData m_ArrowsData;
    FreeRunV2::MiniGameGameObjectsControllerData m_MiniGameGameObjectsController;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    const PlayerEnterPositionData& enterPosition() const;
    void placeCamera(const PlayerEnterPositionData& i_Entry) const;
    void initArrows() const;
    void nextStateDebugCallback();
};

} // namespace Cellblock
