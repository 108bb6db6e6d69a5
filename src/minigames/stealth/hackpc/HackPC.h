#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/MiniGamePartBase.h"

#include <vector>

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class HackPCMiniGameBase;
class HackPCTimer;
class PlayerMoveController;

/// The break-in at the PC: the player sits down, the camera turns to the screen, and the puzzles play one after the
/// other against the countdown. Every puzzle solved wins; the clock running out loses.
class HackPC final : public MiniGamePartBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, WaitStart, AnimationCamera, MiniGames, Completed);

    struct CamerasData {
        Ref<CameraAnimation> MiniGame; ///< facing the screen
    };
    struct TimerData {
        Ref<Cellblock::HackPCTimer> HackPCTimer;
        float Time = 75; ///< seconds on the clock
        float DangerTime = 15; ///< seconds below which it warns
        float AttentionAdd = -3; ///< seconds added per wrong answer
    };
    struct HapticData {
        HapticDataV2 Attention; ///< per wrong answer
        HapticDataV2 Fail; ///< when the time runs out
    };
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static inline Global<Event<HackPC&, eStateProgression>> OnStateProgressionUpdated;

    Ref<SceneObject> m_PlayerPosition; ///< the way to the seat: its children in order, or itself
    CamerasData m_CamerasData;
    std::vector<Ref<HackPCMiniGameBase>> m_MiniGames; ///< in playing order, the log-in first
    TimerData m_TimerData;
    HapticData m_HapticData;
    Ref<SceneObject> m_AttentionLight;
    int m_MiniGameIndex = -1;
    PlayerData m_PlayerData;

    eStateProgression StateProgression() const { return m_StateProgression; }

    /// Sits the player down and plays; the result comes back once through the callback.
    void StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                       CompletedEvent i_CompletedEvent);

    void ShowAttentionLight();
    /// Sets up the countdown with the authored times.
    void ShowTimer();
    void ShowTopTimer();
    /// One wrong answer: its cue, and the clock's penalty.
    void TimerAttention();

protected:
    void OnEnable() override;
    void OnStart() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedCallback();
    void cameraReachedCallback();
    void nextMiniGame();
    void miniGameCompletedCallback(bool i_IsVictory);
    void timerCompletedCallback();

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
