#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigames/yard/gym/GymMiniGameBase.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class BarbellObject;
class CameraAnimation;
class InteractiveAnimationBlink;

/// The lifter lies under a barbell and presses it in steps. Fast taps fill a draining bar for each step; when it
/// overflows he makes that step's lift, and after the last he racks the bar and the exercise is won.
class GymBarbell final : public GymMiniGameBase {
public:
    enum class eStateProgression {
        WaitStart,
        GotoInitPosition,
        Question,
        Tutorial,
        WaitStartMiniGame,
        MiniGame,
        GameOver,
        Completed
    };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Barbell, BarbellIndex)
    /// What the lifter's clips raise.
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, BarbellToHand, BarbellToLand, BarbellStateCompleted)
    static constexpr int k_NoStep = -99; ///< the step index once a run has ended

    struct HapticData {
        HapticDataV2 Tap, State, Completed;
    };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    /// The lifter has finished a step's movement, and is ready for the next.
    static inline Global<Event<GymBarbell&>> OnStateBarbelUpdated;
    static inline Global<Event<GymBarbell&, eStateProgression>> OnStateProgressionUpdated;

    Ref<BarbellObject> m_BarbellObject;
    Ref<CameraAnimation> m_Camera;
    std::vector<Ref<SceneObject>> m_EnterPathes;
    std::vector<Ref<ParticleSystem>> m_SuccessPartiels; ///< played at every finished step
    Ref<InteractiveAnimationBlink> m_BlinkAnimation; ///< may be null
    HapticData m_HapticData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);

    void StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController, bool i_IsFree,
                       CompletedEvent i_CompletedEvent) override;
    void StartSuccessAnimation();

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;
    void preCompletedAction() override;

private:
    void arrivedCallback();
    void questionYesCallback();
    void questionNoCallback();
    void tutorialCompletedCallback();
    void animationCallback(CharacterController& i_Character, const std::string& i_Event);
    void tapDownCallback() { m_HapticData.Tap.Haptic(); }
    void stepCallback(int i_Index);
    void barCompletedCallback() { m_HapticData.Completed.Haptic(); }

    bool m_IsFree = false;
    PlayerData m_PlayerData;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
