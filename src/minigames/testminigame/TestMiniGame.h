#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CameraAnimation;
class Marker;
class PlayerMoveController;

/// The smallest complete level, and the one to copy: the player walks to a marker, reads a tutorial, and wins or loses
/// by a button. The level publishes its steps, which its screen follows, and listens to the screen's buttons.
class TestMiniGame final : public MiniGameBase {
public:
    enum class eStateProgression {
        WaitStartHint,
        GotoMarker,
        AnimationMarker,
        MiniGameTutorial,
        MiniGame,
        Victory,
        Loose
    };

    struct CamerasData {
        Ref<CameraAnimation> Movement;
        Ref<CameraAnimation> MiniGame;
    };

    static inline Global<Event<TestMiniGame&, eStateProgression>> OnStateProgressionUpdated;

    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker;
    CamerasData m_CamerasData;
    float m_DelayToLoose = 1; ///< seconds
    float m_DelayToVictory = 1; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::TestMiniGame; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine resumeAtTutorial();
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void tutorialCloseCallback();
    void victoryDownCallback();
    void loseDownCallback();

    eStateProgression m_StateProgression = eStateProgression::WaitStartHint;
};

} // namespace Cellblock
