#pragma once

#include "framework/Game.h"
#include "framework/config/FadeData.h"
#include "framework/config/MissionData.h"
#include "minigame/core/ShadowStartData.h"

#include <optional>

namespace Cellblock {

class CameraAnimation;
class CameraRoot;

/// The component on the root of every level's template. A level runs itself, and reports its end by changing its
/// state. Every override of a hook calls this class's first.
class MiniGameBase : public Component {
public:
    enum class eState { Idle, Playing, Completed, Fail };
    enum class eCheckPoint {
        NoCheckPoint,
        CheckPoint_01,
        CheckPoint_02,
        CheckPoint_03,
        CheckPoint_04,
        CheckPoint_05,
        CheckPoint_06,
        CheckPoint_07,
        CheckPoint_08,
        CheckPoint_09,
        CheckPoint_10,
    };
    using eGameLoadType = Cellblock::eGameLoadType;
    using ShadowStartData = Cellblock::ShadowStartData;
    using MiniGameEvent = Event<MiniGameBase&>;

    struct AutoFadeData {
        bool IsWork = false;
        Cellblock::FadeData::FadeTempData FadeData;
    };

    struct BackgroundColorData {
        bool IsWork = false;
        Engine::Color Color;

        /// Gives the main camera the colour, if the record is on.
        void Apply() const;
    };

    static inline Global<MiniGameEvent> OnMiniGameStart;
    static inline Global<MiniGameEvent> OnMiniGameCompleted;
    static inline Global<MiniGameEvent> OnMiniGameFail;
    /// Where a retry resumes. It survives a failure and its reset, but not a completion or a change of level.
    static inline Global<eCheckPoint> s_LastCheckPoint;

    bool IsAutoNextStart = false; ///< completion leads straight to the next level, without the completed screen
    AutoFadeData AutoFade; ///< the fade of that hand-over
    BackgroundColorData m_BackgroundColorData;
    ShadowStartData m_ShadowStartData;
    /// From the first frame only the root of the load type is active. Any may be null.
    Ref<SceneObject> m_RootSimple, m_RootYellow, m_RootGreen;
    eGameLoadType m_GameLoadType = eGameLoadType::Simple; ///< the mission record overrides it

    static void ClearCheckPoint() { s_LastCheckPoint = eCheckPoint::NoCheckPoint; }

    virtual GameConstants::eMiniGameType MiniGameType() const { return GameConstants::eMiniGameType::GymTreadmill; }
    virtual eState State() const { return m_State; }
    /// Raises the new state's event. The present state is ignored.
    virtual void SetState(eState i_State);
    /// The host calls it between the enable hook and the first frame.
    virtual void SetMissionData(const MissionData& i_MissionData);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnQuit() override { ClearCheckPoint(); }

    virtual void preGameResetCallback();
    /// The developers' key that skips to the level's next step.
    virtual void nextStateDebugCallback() {}

    /// Sets the state after seconds of game time; at once unless they are above 0.
    void setState(eState i_State, float i_Delay);
    /// Plays the pose, and calls back when it is reached.
    void activateCamera(Ref<CameraAnimation> i_CameraAnimation, Action i_Action);
    Cellblock::CameraRoot& CameraRoot() const;

    std::optional<MissionData> m_MissionData; ///< none for the hub's room

private:
    void activateRoot(SceneObject* i_Root, eGameLoadType i_LoadType) const;

    eState m_State = eState::Idle;
    int m_CurrentLevel = 0;
};

} // namespace Cellblock
