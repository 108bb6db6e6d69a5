#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

class CharacterController;
class Marker;
class PlayerMoveController;
class StorageCopV2;
class TriggerGameObject;

/// The player's knock-out of the seated cop: stepping on the marker behind him leads the player there, and the blow of
/// his strike puts the cop to sleep.
class StoragePlayerV2 final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, CreateHit)
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, Hit)

    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<CharacterController> m_PlayerController;
    Ref<Marker> m_HitMarker;
    Ref<StorageCopV2> m_Cop;
    HapticDataV2 m_HitHaptic;

    bool WasHit() const { return m_WasHit; }

protected:
    void OnEnable() override;

private:
    void hitMarkerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTrigger, SceneObject& i_Target);
    void arrivedCallback();
    void animationCallback(CharacterController& i_Character, const std::string& i_Event);

    bool m_WasHit = false;
};

} // namespace Cellblock
