#pragma once

#include "framework/config/RangeValue.h"
#include "framework/config/eGestureType.h"
#include "minigame/core/MiniGameBase.h"
#include "minigames/yard/FollowPlayerData.h"

namespace Cellblock {

class CharacterDrawFight;
class CharacterMoveController;
class DrawGestureControllerFight;
class KickBottle;
class Marker;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;
class YardCrowdController;

/// The fist fight in the yard, fought by drawing shapes. The player kicks a bottle at a rival, who comes over yelling;
/// then each shape drawn right is a punch, and each one drawn wrong lets the rival punch. Whoever runs out of health
/// falls. A retry starts at the fight itself.
class DrawFight final : public MiniGameBase {
public:
    enum class eStateProgression { GotoMarker, AnimationMarker, PrepareToFight, FightTutorial, Fight, Completed };

    struct CamerasData {
        Ref<CameraAnimation> FightTutorial, Fight, Completed;
    };
    /// The stars and puffs of a punch.
    struct GetHitEffectData {
        std::vector<Template<>> m_Prefabs;
        RangeValue m_AngleRange; ///< degrees, drawn for each axis

        /// One of them, or an empty one when there is none.
        Template<> GetPrefab() const;
        Quat GetRandomRotation() const;
    };
    struct PlayerData {
        using FollowPlayerData = Cellblock::FollowPlayerData;

        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterDrawFight> CharacterDrawFight;
        std::vector<FollowPlayerData> FollowPlayerDatas;
    };
    struct EnemyData {
        Ref<CharacterMoveController> MoveController;
        Ref<Cellblock::CharacterDrawFight> CharacterDrawFight;
    };
    struct KickBottleData {
        Ref<Cellblock::KickBottle> KickBottle;
        float DelayToKick = 1; ///< seconds of real time from the spot to the kick
    };
    struct StartFightData {
        float DelayToStartMove = 0; ///< seconds of real time from the kick to the rival's walk
        Ref<SceneObject> EnemyPosition; ///< where the rival squares up
        float DelayToStartFight = 0; ///< seconds of real time from his arrival to the fight
    };

    static inline Global<Event<DrawFight&, eStateProgression>> OnStateProgressionUpdated;
    /// A punch has landed on the player, the last one too.
    static inline Global<Event<DrawFight&, CharacterDrawFight&>> OnPlayerGetHit;

    CamerasData m_Cameras;
    Ref<Cellblock::DrawGestureControllerFight> m_DrawGestureControllerFight;
    float m_DelayToFail = 0; ///< seconds from the player's fall to the loss
    float m_DelayToWin = 0; ///< seconds from the rival's fall to the win
    GetHitEffectData m_GetHitEffectData;
    PlayerData m_PlayerData;
    EnemyData m_EnemyData;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    Ref<Marker> m_Marker; ///< its target is the player's spot in the fight
    KickBottleData m_KickBottleData;
    StartFightData m_StartFightData;
    Ref<Cellblock::YardCrowdController> m_YardCrowdController;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::DrawFight; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    CharacterDrawFight& PlayerFighter() const { return *m_PlayerData.CharacterDrawFight; }
    CharacterDrawFight& EnemyFighter() const { return *m_EnemyData.CharacterDrawFight; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine resumeAtFight();
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void kickBottleCallback();
    void enemyArrivedCallback();
    void startFight();
    void tutorialClosedCallback();
    void gestureCallback(eGestureType i_Gesture);
    void hitCreatedCallback(CharacterDrawFight& i_Attacker);
    void facePlayerToEnemy(float i_Time);
    void stopFollowers() const;

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
