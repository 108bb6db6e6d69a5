#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigames/yard/gym/GymMiniGameBase.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;

/// Holding a finger down speeds the runner up, and letting go slows him down. Seconds at a speed inside the good band
/// add up to the win.
class Treadmill final : public GymMiniGameBase {
public:
    enum class eStateProgression { WaitStart, GotoInitPosition, Question, Tutorial, MiniGame, GameOver, Completed };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Treadmill, TreadmillVelocity, Victory, VictoryId)

    struct HapticData {
        HapticDataV2 Down; ///< each press that counts
        HapticDataV2 AddProgress; ///< ticks while the speed is good
        float AddProgressDelay = 0.1f; ///< seconds between ticks, at least
        float AddProgressDelayNow = 0;
    };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static inline Global<Event<Treadmill&, eStateProgression>> OnStateProgressionUpdated;

    std::vector<Ref<SceneObject>> m_EnterPaths;
    Ref<ParticleSystem> m_CompletedParticles; ///< may be null
    Ref<CameraAnimation> m_Camera;
    HapticData m_HapticData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);
    /// The belt's speed, from 0 to 1.
    float Velocity() const { return m_Velocity; }
    /// The share of the winning time that has been run.
    float WinSecondsProgress() const;
    /// Strictly inside the band.
    bool IsGoodVelocity() const;
    bool IsInput() const { return m_IsInput; }

    void StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController, bool i_IsFree,
                       CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void nextStateDebugCallback() override;
    void completed(eCompletedType i_CompletedType) override;
    void preCompletedAction() override;

private:
    void arrivedCallback();
    void questionYesCallback();
    void questionNoCallback();
    void tutorialCompletedCallback();
    void tapDownCallback();
    void tapUpCallback() { m_IsInput = false; }

    float m_Velocity = 0;
    float m_WinSeconds = 0;
    bool m_IsInput = false;
    bool m_IsFree = false;
    PlayerData m_PlayerData;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
