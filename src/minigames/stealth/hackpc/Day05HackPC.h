#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterPlayerRun;
class HackFailAnimation;
class HackPC;
class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// Day five's break-in: the player walks to the office's PC and hacks it against the clock. The walk out is a level of
/// its own.
class Day05HackPC final : public MiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, WalkToPC, MiniGame, WalkToExit, Completed);

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };
    struct HackPCData {
        Ref<Cellblock::HackPC> HackPC;
        Ref<Cellblock::Marker> Marker; ///< before the PC
    };
    struct CamerasData {
        Ref<CameraAnimation> Default; ///< walking
        Ref<CameraAnimation> Fail; ///< on the guards bursting in
    };
    struct ExitData {
        Ref<Cellblock::Marker> Marker; ///< hidden for the whole level
        Ref<Engine::Animator> Door;
    };

    static inline Global<Event<Day05HackPC&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    HackPCData m_HackPCData;
    CamerasData m_CamerasData;
    float m_DelayToFail = 0; ///< seconds from the part's failure to the level's
    float m_DelayToCompleted = 0; ///< seconds from the part's victory to the level's
    Ref<HackFailAnimation> m_FailGO;
    ExitData m_Exit;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day5HackPC; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void pcMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void exitMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void hackPCCompletedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type);

    eStateProgression m_StateProgression = eStateProgression::WalkToPC;
};

} // namespace Cellblock
