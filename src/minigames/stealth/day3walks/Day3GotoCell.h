#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class Locker;
class Marker;
class PlayerMoveController;
class UniversalMainCameraController;

/// Back to the cells after the gym: the player changes at a locker, then walks to the way out.
class Day3GotoCell final : public MiniGameBase {
public:
    /// `AnimationToTarget` is never entered.
    enum class eStateProgression { GotoMarker, AnimationToTarget };

    static inline Global<Event<Day3GotoCell&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker; ///< the way out
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<Marker> m_LockerMarker;
    Ref<Locker> m_Locker;
    std::vector<Ref<SceneObject>> m_GoAfterLocker; ///< shown once he has changed

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day3GotoCellAfterGym;
    }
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
    void showAfterLocker(bool i_IsShown);

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
