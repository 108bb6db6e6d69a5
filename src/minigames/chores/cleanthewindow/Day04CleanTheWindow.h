/*
 * Declares the state and scene wiring of a chore mini-game that moves between walking, window
 * washing and a phone call before it completes. The public structs group the references each stage
 * needs: player, windows, cameras, phone and exit. The current phase is private: outside code can
 * read it through StateProgression or follow it through a global event, while changes belong to a
 * private setter. The windows are an ordered list with a running index beside it.
 */
#pragma once

#include "minigame/core/MiniGameBase.h"

#include <memory>
#include <vector>

namespace Engine {
// A declaration is enough here because the header holds these types through Ref or names them by
// reference; code that uses their members needs the full headers.
class Animator;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterPhoneCallController;
class CharacterPlayerRun;
class CleanTheWindow;
class Dialogues;
class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// The player washes the corridor's windows one after the other, takes the boss's call on his phone, and leaves by
/// the door.
class Day04CleanTheWindow final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToWindow, MiniGame, WalkToPhone, Phone, WalkToExit, Completed };

    struct PlayerData {
        // The type is qualified because the member bears the same name and hides it inside the
        // struct.
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
        Ref<Cellblock::CharacterPhoneCallController> CharacterPhoneCallController;
    };
    struct CleanTheWindowData {
        std::vector<Ref<CleanTheWindow>> CleanTheWindows; ///< in play order
        Ref<Cellblock::Marker> Marker; ///< at the first window
        // -1 stands before the first window, so one step forward gives index 0; it must not index
        // the list while still -1.
        int CurrentIndex = -1;
    };
    struct CamerasData {
        Ref<CameraAnimation> Default; ///< walking
    };
    struct PhoneData {
        Ref<Cellblock::Marker> Marker;
        float DelayToStartChat = 0; ///< real seconds from taking the phone out to the chat
    };
    struct ExitData {
        Ref<Cellblock::Marker> Marker;
        Ref<Engine::Animator> Door;
    };

    // Shared by all instances, so a listener can subscribe without holding the mini-game; the
    // sender comes as the first argument.
    static inline Global<Event<Day04CleanTheWindow&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    CleanTheWindowData m_CleanTheWindowData;
    CamerasData m_CamerasData;
    float m_DelayToFail = 0; ///< seconds
    float m_DelayToCompleted = 0; ///< seconds
    PhoneData m_PhoneData;
    ExitData m_Exit;

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day04CleanTheWindow;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void windowMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void phoneMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void exitMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void nextWindow();
    void phoneArrivedCallback();
    void startChat();
    void chatCompletedCallback(bool i_IsVictory, const std::shared_ptr<Dialogues>& i_Dialogue);
    void phoneToPocketCallback();

    eStateProgression m_StateProgression = eStateProgression::WalkToWindow;
};

} // namespace Cellblock
