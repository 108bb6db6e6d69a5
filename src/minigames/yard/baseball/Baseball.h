#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/yard/baseball/BaseballTargetBase.h"

namespace Cellblock {

class BaseballBall;
class BaseballBat;
class BaseballTargetLinker;
class BaseballUIRoot;
class CameraAnimation;
class CharacterController;
class PitcherBase;
class Screen_YardBaseballV2;

/// Batting practice: a machine pitches, the player aims at one of the targets about the yard and lets go to swing. The
/// round is won when every Good target is down, and lost as soon as a Bad one is hit.
class Baseball final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression { Init, StartHint, CloseStartHint, AnimationToAim, Aim, Strike, Completed };
    /// The player's: the bool `Baseball` while he holds the bat, and triggers.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Baseball, BaseballStrike, BasebalTakeBat, BaseballVictory, BaseballFail,
                          BaseballObjectToGround)
    /// The player's clips raise them.
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, TakeObject, BallStrike, StrikeFinish, ObjectToGround)

    struct PitcherData {
        Ref<PitcherBase> Pitcher;
        Ref<SceneObject> BallTargetPosition; ///< where the pitch goes
    };
    struct ShootData {
        float FreeShootForce = 0; ///< newton seconds, for a ball struck at nothing
        float DelayToStartStrike = 0.3f; ///< seconds by which the swing starts before the ball arrives
    };
    struct CamerasData {
        Ref<CameraAnimation> Start;
        Ref<CameraAnimation> Aim;
    };
    struct HapticData {
        HapticDataV2 HitBall, HitEnemy, HitFriend;
    };
    struct ShootTargetData {
        Ref<BaseballTargetLinker> Target;
        Vec3 HitPoint{0};
        Ref<Cellblock::BaseballBall> BaseballBall;
    };

    static inline Global<Event<Baseball&, eStateProgression>> OnStateProgressionUpdated;

    Ref<SceneObject> m_StrikerPosition; ///< the plate; its children are the walk onto it
    Ref<Cellblock::BaseballBat> m_BaseballBat;
    PitcherData m_Pitcher;
    ShootData m_ShootData;
    CamerasData m_CamerasData;
    HapticData m_HapticData;

    Ref<SceneObject> StrikerPosition() const { return m_StrikerPosition; }
    Ref<Cellblock::BaseballBat> BaseballBat() const { return m_BaseballBat; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    const std::vector<Ref<BaseballTargetBase>>& Targets() const { return m_Targets; }

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void startPoseArrived();
    void animationCallback(CharacterController& i_Character, const std::string& i_Name);
    void hintClosedCallback();
    void tapDownCallback();
    void tapUpBaseballCallback(BaseballTargetLinker* i_Linker, Vec3 i_HitPoint);
    void shootCallback(BaseballBall& i_Ball, float i_FlightTime);
    void strike();
    void targetHitCallback();
    bool isAnyGoodStanding() const;

    std::vector<Ref<BaseballTargetBase>> m_Targets;
    ShootTargetData m_ShootTargetData;
    eStateProgression m_StateProgression = eStateProgression::Init;
};

} // namespace Cellblock
