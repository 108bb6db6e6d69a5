#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class GymMiniGameBase;
class Locker;
class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// The gym of the open jail. A marker at the lockers changes the player into gym wear and shuts him in; then a marker
/// at each machine starts its exercise behind a video, as often as he likes, and each win makes him stronger. Back at
/// the lockers he changes again and the door opens. It completes no mission.
class GymFreeWalkController final : public Component {
public:
    enum class eStateProgression { WaitPlayer, LockerToGym, WalkInGym, MiniGame, LockerToWaitPlayer };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Victory)

    /// A marker, and the area around it.
    struct MarkerData {
        Ref<Cellblock::Marker> Marker;
        Ref<TriggerGameObject> Zone;
    };

    struct LockerData {
        Ref<Cellblock::Locker> Locker;
        GymFreeWalkController::MarkerData MarkerData;
        std::string SkinName; ///< the gym wear
    };

    struct MiniGameData {
        Ref<GymMiniGameBase> MiniGame;
        GymFreeWalkController::MarkerData MarkerData;
        Ref<SceneObject> ExitPath; ///< the walk off the machine
    };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;

        /// Takes both from the object that stepped on a marker.
        void Init(SceneObject& i_Object);
        bool IsRefsInit() const { return PlayerMoveController && CharacterController; }
    };

    /// An exercise started here has reported its end.
    static inline Global<Event<GymFreeWalkController&>> OnGymCompleted;
    /// Raised by every assignment of the step, even to the same one.
    Event<GymFreeWalkController&, eStateProgression> OnStateProgressionUpdated;

    Ref<CameraAnimation> m_DefaultCamera; ///< followed after an exercise
    LockerData m_LockerData;
    std::vector<MiniGameData> m_MiniGames;
    float m_VictoryAnimationTime = 1.5f; ///< real seconds of the cheer after a won exercise
    Ref<Animator> m_Door; ///< "Open" while he is in his everyday clothes

    const std::string& PlayerGymSkinName() const { return m_LockerData.SkinName; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Shuts the door on `WalkInGym` and opens it on `WaitPlayer`.
    void SetStateProgression(eStateProgression i_Progression);
    /// Puts him in the gym as if he had changed, without showing the machines' markers.
    void ActivateInGym() { SetStateProgression(eStateProgression::WalkInGym); }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void lockerMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
    void lockerZoneCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
    void exerciseMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
    void exerciseCompletedCallback(std::size_t i_Index, MiniGamePartBase::eCompletedType i_CompletedType);
    void changedCallback(eStateProgression i_Next);
    void exit(std::size_t i_Index);
    void exitWalkedCallback();
    void showExerciseMarkers(bool i_IsShown);
    void showAllMarkers();

    PlayerData m_PlayerData;
    eStateProgression m_StateProgression = eStateProgression::WaitPlayer;
};

} // namespace Cellblock
