#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class Day6MiniGamePartBase;
class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// The warehouse mission: the player walks to the claw machine's marker, and its claw game decides the mission.
class StealPackage final : public MiniGameBase {
public:
    enum class eStateStorage { Idle, MiniGame };

    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Day6MiniGamePartBase> m_StealPackageMiniGame;
    Ref<VirtualCamera> m_Camera; ///< enabled at the start
    float m_DelayFail = 1; ///< seconds
    float m_DelayWin = 1; ///< seconds
    Ref<Marker> m_MarkerMiniGame;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::StealPackage; }
    eStateStorage StateStorage() const { return m_StateStorage; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void triggerMiniGameUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTrigger, SceneObject& i_Target);
    void arrivedCallback();
    void partCompletedCallback(MiniGamePartBase::eCompletedType i_Result);

    eStateStorage m_StateStorage = eStateStorage::Idle;
};

} // namespace Cellblock
