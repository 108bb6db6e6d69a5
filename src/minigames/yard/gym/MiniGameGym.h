#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterPlayerGymTreadmill;
class GymBarbell;
class Kettlebell;
class Locker;
class Marker;
class PlayerMoveController;
class Treadmill;
class UniversalMainCameraController;

/// The morning in the gym: the player changes at a locker, then runs, swings and lifts, each for free, with a pose
/// after each, and a cheer at the end.
class MiniGameGym final : public MiniGameBase {
public:
    /// `MiniGames` is never entered.
    enum class eStateProgression { GotoMarker, AnimationMarker, MiniGames };

    struct CamerasData {
        Ref<CameraAnimation> Vicotry; ///< the last pose
    };

    struct LockerData {
        Ref<Cellblock::Locker> Locker;
        int DoorIndex = 0;
        Ref<SceneObject> ExtraStep; ///< walked before the door; may be null
        std::string SkinName; ///< the gym wear
    };

    static inline Global<Event<MiniGameGym&, eStateProgression>> OnStateProgressionUpdated;
    /// The last exercise has reported its end.
    static inline Global<Event<MiniGameGym&>> OnAllCompleted;

    Ref<CharacterPlayerGymTreadmill> m_CharacterPlayerGymTreadmill;
    Ref<PlayerMoveController> m_PlayerMoveController;
    CamerasData m_CamerasData;
    float m_DelayToCompleted = 1; ///< seconds from the last pose to the level's completion
    Ref<Treadmill> m_Treadmill;
    float m_TreadmillVictoryTime = 0; ///< seconds of the pose after the treadmill
    Ref<Kettlebell> m_Kettlebell;
    float m_KetterbellVictoryTime = 0; ///< seconds of the pose after the kettlebell
    Ref<GymBarbell> m_GymBarbell;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    Ref<Marker> m_Marker; ///< before the locker
    LockerData m_LockerData;
    bool m_InitStart = true; ///< off for a gym that is part of a larger world, which starts the walk itself

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::GymTreadmill; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void hintClosedCallback();
    void markerUpdatedCallback();
    void lockerCompletedCallback();
    void treadmillCompletedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type);
    void kettlebellCompletedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type);
    void barbellCompletedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type);
    Routine victoryPause(float i_Seconds, Action i_Next);
    void startKettlebell();
    void startBarbell();

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
