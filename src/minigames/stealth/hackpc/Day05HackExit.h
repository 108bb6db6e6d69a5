#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterPlayerRun;
class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// The walk out after the break-in: along the corridor to the outer door, which opens as the player reaches it.
class Day05HackExit final : public MiniGameBase {
public:
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };
    struct CamerasData {
        Ref<CameraAnimation> Default; ///< walking
        Ref<CameraAnimation> Fail; ///< unused: the walk cannot be lost
    };
    struct ExitData {
        Ref<Cellblock::Marker> Marker;
        Ref<Engine::Animator> Door;
    };

    PlayerData m_PlayerData;
    CamerasData m_CamerasData;
    float m_DelayToFail = 0; ///< unused
    float m_DelayToCompleted = 0; ///< seconds from reaching the door to the end
    ExitData m_Exit;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day5HacExit; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void exitMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
};

} // namespace Cellblock
