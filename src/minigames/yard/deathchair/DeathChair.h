#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/MiniGameBase.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Cellblock {

class CameraAnimation;
class CharacterDeathChair;
class DeathChairHandLock;
class DeathChairPowerBox;

/// A prisoner is strapped into the electric chair, and the player frees him against the clock: taps the wall box
/// open, cuts the right cables, smashes the hand locks and works the helmet off. A wrong cable or a badly timed tap on
/// the helmet shocks him and costs seconds; when the clock runs out he dies in the chair.
class DeathChair final : public MiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eProgressState, Idle, HitToPowerBox, AnimationToCutTheCable, CutTheCable, AnimationToLock,
                          Lock, AnimationToRemoveHelmet, RemoveHelmet, Completed, Fail)
    CELLBLOCK_NESTED_ENUM(eHitBoxAnimatorParameters, Hit, Open)

    using ProgressStateUpdatedEvent = Event<DeathChair&, eProgressState>;
    using TimerUpdatedEvent = Event<DeathChair&, float>;
    using WrongTimerActionEvent = Event<DeathChair&>;

    struct HitToPowerBoxData {
        Ref<Engine::Animator> Animator; ///< the box's: trigger "Hit", bool "Open"
        int HitCountNow = 0; ///< taps so far
    };
    struct LockData {
        Ref<DeathChairHandLock> Lock;
        Ref<Cellblock::CameraAnimation> CameraAnimation; ///< shows it
    };
    struct CamerasData {
        Ref<CameraAnimation> Idle, DeathBox, Cable, Helmet, Fail, Completed;
    };
    struct HapticData {
        HapticDataV2 Action, WrongAction, PowerBoxDestroyed, LockDestroyed, HelmetDestroyed, Fail;
    };

    /// Raised only on a change.
    static inline Global<ProgressStateUpdatedEvent> OnProgressStateUpdated;
    /// Raised in every frame that the countdown runs, with the seconds left.
    static inline Global<TimerUpdatedEvent> OnTimerUpdated;
    /// A wrong move has cost time.
    static inline Global<WrongTimerActionEvent> OnWrongTimerAction;

    HitToPowerBoxData m_HitToPowerBoxData;
    Ref<DeathChairPowerBox> m_DeathChairPowerBox;
    Ref<CharacterDeathChair> m_CharacterDeathChair;
    Ref<SceneObject> m_HelmetBreakPosition; ///< where the helmet lands
    float m_DelayToCompleted = 0.5f; ///< seconds from reaching the last view to the win
    float m_DelayToFail = 0.5f; ///< seconds from reaching the view of the death to the loss
    std::vector<LockData> m_LockDatas; ///< in the order they are broken; at least one
    CamerasData m_Cameras;
    HapticData m_HapticData;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::DeathChair; }
    eProgressState ProgressState() const { return m_ProgressState; }
    void SetProgressState(eProgressState i_ProgressState);
    /// Seconds left.
    float TimerNow() const { return m_TimerNow; }
    int LockIndex() const { return m_LockIndex; }
    /// The lock being broken, or null once all are.
    const LockData* CurrentLockData() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void hintClosedCallback();
    void tapDownCallback();
    void helmetDownCallback(bool i_IsGoodAction, bool i_IsCompleted);

    void startPlaying();
    void hitPowerBox();
    void cutCable();
    void hitLock();
    void wrongAction();

    /// Goes to the move's step, plays its view and then goes to the step after, unless the clock has run out by then.
    void moveTo(eProgressState i_Move, const Ref<CameraAnimation>& i_Pose, eProgressState i_Next);
    void fail();
    void die();
    void run();

    int m_LockIndex = 0;
    eProgressState m_ProgressState = eProgressState::Idle;
    float m_TimerNow = 0;
    bool m_IsHintClosed = false;
};

} // namespace Cellblock
