#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterPlayerRun;
class Marker;
class NewParentAnimation;
class PlayerMoveController;
class UniversalMainCameraController;

/// The player walks to a ringing wall phone and talks with the boss; how the chat ends wins or loses the mission. A
/// retry starts at the phone.
class PhoneBoss final : public MiniGameBase {
public:
    enum class eStateProgression { GotoPhoneZone, AnimationToTargetPhone, Tutorial, TakePhone, Phone, Victory, Fail };

    struct CamerasData {
        Ref<CameraAnimation> PhoneChat;
    };

    using StateProgressionUpdatedEvent = Event<PhoneBoss&, eStateProgression>;

    static constexpr const char* k_PhoneAttention = "Attention"; ///< the phone's bool: it rings
    static constexpr const char* k_Phone = "Phone"; ///< the player's bool: he takes the handset and talks

    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker;
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<Animator> m_PhoneAnimator;
    float m_DelayToCompleted = 0; ///< seconds
    float m_DelayToFail = 0; ///< seconds
    CamerasData m_CamerasData;
    Ref<NewParentAnimation> m_Phone; ///< the handset
    float m_DelayToPhone = 1; ///< seconds from picking up to the talk
    float m_ShadowDistanceInPhone = 15; ///< metres

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::PhoneBoss; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine resumeAtPhone();
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void hintPhoneCallback();
    void takeObjectCallback();
    void winCallback();
    void failCallback();

    eStateProgression m_StateProgression = eStateProgression::GotoPhoneZone;
};

} // namespace Cellblock
