#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

class CameraAnimation;
class TriggerGameObject;

/// Switches the camera's pose as the player walks into and out of a set's zones.
class UniversalMainCameraController final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eDay2CameraName, InCell, HallwayTurn, InPhone)
    CELLBLOCK_NESTED_ENUM(eDay3CameraName, InCell, Gym)
    CELLBLOCK_NESTED_ENUM(eDay4CameraName, InCell, HallwayTurn, InPhone, Exam)
    CELLBLOCK_NESTED_ENUM(eDay5CameraName, InCell, Gym)

    struct CameraTriggerData {
        std::string Name;
        Ref<Cellblock::CameraAnimation> CameraAnimation;
        Ref<TriggerGameObject> Trigger;
        bool IsFollowToPlayer = false;
    };

    bool IsWork = true;
    Ref<CameraAnimation> DefaultCamera; ///< follows the player outside the zones
    std::vector<CameraTriggerData> m_CameraTriggerData;
    float m_DelayToWork = 0.2f; ///< seconds before zones count

    /// The first entry of that name, or null.
    Ref<CameraAnimation> GetCameraAnimation(std::string_view i_Name) const;
    const CameraTriggerData* GetCameraTriggerData(std::string_view i_Name) const;

protected:
    void OnEnable() override;
    void OnUpdate() override { m_DelayToWork -= Time::Delta(); }

private:
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsOccupied, SceneObject& i_Target);
};

} // namespace Cellblock
