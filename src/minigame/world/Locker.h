#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

namespace Cellblock {

class CharacterController;
class LockerDoor;
class PlayerMoveController;

/// Walks a character up to one of its doors, and changes the character's clothes there.
class Locker final : public Component {
public:
    struct HapticData {
        HapticDataV2 Open, Close, ChanageCloth;
    };

    std::vector<Ref<LockerDoor>> m_Doors;
    std::string m_DefaultSkinName;

    // Seconds, each from the step before; 0 or less is no wait at all.
    float m_DelayToOpenDoor = 0;
    float m_DelayToStartEffect = 0;
    float m_DelayToChangeSkin = 0;
    float m_DelayToCloseDoor = 0;
    float m_DelayToCompleted = 0;

    HapticData m_HapticData;

    /// Changes into the default skin.
    void ChangeSkin(CharacterController& i_Character, PlayerMoveController& i_MoveController, int i_IndexDoor,
                    Action i_OnComplete, Ref<SceneObject> i_ExtraPath = {});
    /// Goes by way of the extra path, if any, to the door; an index out of range means the first or last one. A second
    /// call replaces the first one's callback, and a locker that is inactive on arrival never calls back.
    void ChangeSkin(CharacterController& i_Character, PlayerMoveController& i_MoveController, int i_IndexDoor,
                    std::string i_SkinName, Action i_OnComplete, Ref<SceneObject> i_ExtraPath = {});

private:
    Routine changeSkinSequence(Ref<CharacterController> i_Character, Ref<LockerDoor> i_Door, std::string i_SkinName);

    Action m_OnComplete;
};

} // namespace Cellblock
