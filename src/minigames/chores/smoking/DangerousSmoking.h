/*
 * Declares the level whose current step other code reads through `StateProgression()` or follows
 * through a static event, as `Screen_DangerousSmoking` does to swap its panels. The step begins at
 * `GotoSmoking` and its setter is private, so outside code can watch the progress but not move it.
 * Scene objects are public references, while the callbacks stay private.
 */
#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterDangerousSmokingCop;
class CharacterPlayerDangerousSmoking;
class Marker;
class PlayerMoveController;
class UniversalMainCameraController;

/// The player walks to a quiet spot and smokes there, for as long as a finger is held, behind a patrolling cop's back.
class DangerousSmoking final : public MiniGameBase {
public:
    // `Screen_DangerousSmoking` switches over these values without a default branch, so a new step
    // needs a case there too.
    enum class eStateProgression { GotoSmoking, AnimationToTargetSmoking, SmokingHint, Smoking };

    struct CamerasData {
        Ref<CameraAnimation> SmokingHint;
        Ref<CameraAnimation> Smoking;
        Ref<CameraAnimation> Victory;
    };

    struct HapticData {
        HapticDataV2 Fail;
    };

    // Static, so a listener needs no reference to the level; the level that changed comes as the
    // first argument.
    static inline Global<Event<DangerousSmoking&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CharacterPlayerDangerousSmoking> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<CharacterDangerousSmokingCop> m_Cop;
    CamerasData m_CamerasData;
    Ref<Marker> m_Marker;
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    float m_DelayToComplete = 2; ///< seconds
    HapticData m_HapticData;

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::DangerousSmoking;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }
    bool CanSmoke() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void resumeAtSpot();
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void hintSmokingCallback();
    void tapDownCallback();
    void tapUpCallback();
    void playerCompletedCallback();
    void screamStartCallback();

    eStateProgression m_StateProgression = eStateProgression::GotoSmoking;
};

} // namespace Cellblock
