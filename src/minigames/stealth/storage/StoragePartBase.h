#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class Marker;
class SimpleDoor;
class StoragePC;
class StoragePinCode;
class TriggerGameObject;

/// The course that both storage variants share: the player steps on the keypad's marker, types the PIN read off the
/// computer, and walks out through the door or is caught. A variant says what happens when he is caught.
class StoragePartBase : public Day6MiniGamePartBase {
public:
    struct CamerasData {
        Ref<VirtualCamera> MiniGame, PinCode, LevelFail, LevelVictory;
    };
    struct PinData {
        int NumberAmount = 5; ///< keys in the PIN
        int AttempAmount = 3;
    };
    struct LevelWinData {
        Ref<SimpleDoor> Door;
        Ref<SceneObject> ExitPath;
        float DelayToExtit = 0; ///< real seconds from the open door to the walk out
    };
    /// `Completed` is never entered: the part stays in `PinCode` after its result.
    enum class eState { Wait, MiniGame, PinCode, Completed };

    CamerasData m_CamerasData;
    Ref<StoragePC> m_PC;
    Ref<StoragePinCode> m_StoragePinCode;
    PinData m_PinData;
    Ref<Marker> m_TriggerPin; ///< its trigger starts the typing; its target is where the player types
    Ref<SceneObject> m_WrongRoot; ///< shown on a failure

    LevelWinData m_LevelWinData;

    eState State() const { return m_State; }
    /// Whether the part has reported its one result, after which nothing but the exit walk happens.
    bool IsFinished() const { return m_IsFinished; }

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;

    /// The variant's own step of the start, after the keypad has its PIN.
    virtual void startVariant() {}
    /// The cop catches the player.
    virtual void fail() = 0;

    /// The failure's common end: the view, the sign and the report. It acts once.
    void completeFail();
    void switchCamera(const Ref<VirtualCamera>& i_Camera, bool i_IsOn) const;

private:
    void triggerPinUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTrigger, SceneObject& i_Target);
    void exitCallback();
    void correctEnteredCallback();
    void attemptsOverCallback();
    Routine returnToMiniGame();

    eState m_State = eState::Wait;
    bool m_IsFinished = false;
};

} // namespace Cellblock
