#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class Locker;
class Marker;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;

/// From the gym out into the yard: the player changes back into his suit at a locker, walks to the door's marker and
/// is walked out through it.
class Day3GotoYard final : public MiniGameBase {
public:
    enum class eStateProgression { GotoMarker, AnimationToTarget };

    static inline Global<Event<Day3GotoYard&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker; ///< at the door; its target is the way through
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<TriggerGameObject> m_ExitToYardTrigger;
    Ref<Marker> m_LockerMarker;
    Ref<Locker> m_Locker;
    std::vector<Ref<SceneObject>> m_GoAfterLocker; ///< shown once he has changed
    float m_DelayToCompleted = 0; ///< seconds from the yard to the end

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::ExitToYardDay3; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void hintClosedCallback();
    void lockerMarkerCallback();
    void lockerCompletedCallback();
    void markerCallback();
    void yardCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void showAfterLocker(bool i_IsShown);

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

/// The same walk from the cell, with no change of clothes.
class Day3GotoYardV2 final : public MiniGameBase {
public:
    using eStateProgression = Day3GotoYard::eStateProgression;

    static inline Global<Event<Day3GotoYardV2&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker;
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<TriggerGameObject> m_ExitToYardTrigger;
    float m_DelayToCompleted = 0; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::ExitToYardDay3; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetStateProgression(eStateProgression i_Progression);

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void hintClosedCallback();
    void markerCallback();
    void yardCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
