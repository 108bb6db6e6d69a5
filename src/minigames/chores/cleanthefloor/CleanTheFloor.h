#pragma once

#include "minigame/core/MiniGameBase.h"

#include <vector>

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class MiniGameYellowCompletedController;
class PlayerMoveController;
class Screen_MiniGameBase;

/// The player sweeps every piece of litter off the floor of a room with the joystick, and loses after three bumps into
/// the furniture and the prisoners in his way.
class CleanTheFloor final : public MiniGameBase {
public:
    enum class eStateProgression { None, HintCleanTheFloor, HintDontTouchObject, InputHint, MiniGame, Victory, Lose };
    /// The level has no camera of its own for a loss.
    enum class eCameraType { HintCleanTheFloor, HintDontTouchObject, InputHint, Minigame, Win, Lose };

    static inline Global<Event<CleanTheFloor&, eStateProgression>> OnStateProgressionUpdated;
    /// Once, at the win.
    static inline Global<Event<>> OnFloorCleaned;

    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<VirtualCamera> m_HintCleanTheFloorCamera, m_HintDontTouchObjectCamera, m_InputHintCamera, m_MinigameCamera,
        m_WinCamera;
    float m_ShowCleanTheFloorHintDelay = 1; ///< seconds before the first hint
    float m_ShowDontTouchHintDelay = 1; ///< seconds from the first hint's close to the second
    float m_ShowInputHintDelay = 1; ///< seconds from the second hint's close to the third
    float m_DelayToLose = 1; ///< seconds from the loss to the failure
    float m_DelayToVictory = 4; ///< seconds from the win to the completion
    bool m_IsShowTutorial = false; ///< the hints, on a first try
    std::vector<Ref<SceneObject>> m_Rooms; ///< all inactive; a mission plays the first, a marker a random one
    Ref<MiniGameYellowCompletedController> m_MiniGameYellowCompletedController;
    int TotalDebrisNumber = 0;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::CleanTheFloor; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    int CleanedDebrisNumber() const { return m_CleanedDebrisNumber; }
    /// Counts the litter to clean again, as the start does.
    void SetRefs();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void setStateProgression(eStateProgression i_State);
    void activateCamera(eCameraType i_Type);
    Routine showHint(float i_Delay, eCameraType i_Camera, eStateProgression i_State);
    void infoScreenClosedCallback(Screen_MiniGameBase& i_Screen);
    void healthIsOverCallback();
    void cleanedCallback();

    eStateProgression m_StateProgression = eStateProgression::None;
    int m_CleanedDebrisNumber = 0;
};

} // namespace Cellblock
