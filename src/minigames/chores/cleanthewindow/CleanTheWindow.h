#pragma once

#include "minigame/core/MiniGamePartBase.h"

#include <vector>

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class CleanTheWindowPartBase;
class PlayerMoveController;

/// Washing one window: the player walks up to it, is shown how on the first window, and plays its steps in turn on
/// the same pane.
class CleanTheWindow final : public MiniGamePartBase {
public:
    enum class eStateProgression { WaitStart, AnimationToTutorial, Tutorial, MiniGame, GameOver, Completed };

    struct CamerasData {
        Ref<CameraAnimation> MiniGame;
    };
    struct CleanPartsData {
        std::vector<Ref<CleanTheWindowPartBase>> Parts; ///< in play order
        int Index = -1;
    };
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static inline Global<Event<CleanTheWindow&, eStateProgression>> OnStateProgressionUpdated;

    Ref<SceneObject> m_PlayerPosition; ///< where the player washes from: its children in order, or itself
    CamerasData m_CamerasData;
    CleanPartsData m_CleanPartsData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                       CompletedEvent i_CompletedEvent, bool i_ShowTutorial);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setState(eStateProgression i_State);
    void arrivedCallback();
    void tutorialClosedCallback();
    void nextPart();

    PlayerData m_PlayerData;
    bool m_ShowTutorial = false;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
