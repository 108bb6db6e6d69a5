#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"
#include "minigames/yard/gym/GymMiniGameBase.h"

namespace Cellblock {

class AnimatorFloatSetter;
class CameraAnimation;
class KettlebellObject;

/// The lifter swings a kettlebell while the player taps a timing bar in its good zones. The swing quickens as a level's
/// zones are cleared; the exercise is won when the kettlebell is down again after the last level.
class Kettlebell final : public GymMiniGameBase {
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
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Kettlebell, KettlebellVelocity)
    /// What the lifter's clips raise.
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, KettlebellToHand, KettlebellToLand)

    struct HapticData {
        HapticDataV2 Good, Completed, Fail;
    };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
        Ref<Cellblock::AnimatorFloatSetter> AnimatorFloatSetter; ///< may be null

        /// Takes the float setter from the character's object.
        void Init();
    };

    static inline Global<Event<Kettlebell&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CameraAnimation> m_Camera;
    Ref<KettlebellObject> m_KettlebellObject;
    std::vector<Ref<SceneObject>> m_EnterPathes;
    HapticData m_HapticData;
    RangeValue m_KettlebellVelocity{1, 2}; ///< the swing's rate, with all zones open and with one left

    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);

    void StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController, bool i_IsFree,
                       CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;
    void nextStateDebugCallback() override;
    void completed(eCompletedType i_CompletedType) override;
    void preCompletedAction() override;

private:
    void arrivedCallback();
    void questionYesCallback();
    void questionNoCallback();
    void tutorialCompletedCallback();
    void animationCallback(CharacterController& i_Character, const std::string& i_Event);
    void goodCallback(int i_ZoneFreeCount, int i_ZoneCount, float i_Progression, bool i_IsCompleted);
    void failCallback();
    void setVelocity(float i_Velocity);

    bool m_IsFree = false;
    PlayerData m_PlayerData;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
