/*
 * Holds the step of the sabotage, the scene objects it works on and the callbacks that carry it
 * forward. The public references are to be filled from outside; the private state is no more than
 * the picked nail, the picked hood and the step. Step changes go out through one static event,
 * which lets the screen follow along without being called from here.
 */
#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"

namespace Engine {
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Cellblock {

class AnimatorWeightSetter;
class CharacterPlayerRun;
class ComputerNoSignalAnimation;
class CutCable;
class DetailBase;
class FadeBG;
class Hood;
class Marker;
class Nail;
class PlayerMoveController;
class UniversalMainCameraController;

/// The player opens a security camera, cuts its cables and closes it again, and the guards' monitor turns to static.
/// It cannot be lost.
class DestroySecurityCamera final : public MiniGameBase {
public:
    // The steps run in this order. GotoRemoveHood and GotoRepairNails last for a camera flight,
    // during which neither isNailStep() nor isHoodStep() holds and a tap picks nothing.
    enum class eStateProgression {
        GotoMarker,
        AnimationMarker,
        Idle,
        RemoveNails,
        GotoRemoveHood,
        RemoveHood,
        CutCable,
        RepairHood,
        GotoRepairNails,
        RepairNails,
        Completed
    };
    using StateProgressionUpdatedEvent = Event<DestroySecurityCamera&, eStateProgression>;

    struct ComputerAnimationData {
        Ref<CameraAnimation> m_CameraAnimation; ///< looks at the monitor
        std::shared_ptr<Texture> TextureZZZ; ///< the static
        Ref<MeshRenderer> Computer;
        Ref<Cellblock::ComputerNoSignalAnimation> ComputerNoSignalAnimation; ///< disabled until the end
    };

    struct HapticData {
        HapticDataV2 Action;
    };

    /// Raised on every assignment of the step, changed or not.
    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;

    // Activated when he reaches the marker, before he walks to its target.
    Ref<CameraAnimation> m_CameraAnimationIdle;
    // Its delay and time also pace the white background.
    Ref<CameraAnimation> m_CameraAnimationRemoveNails;
    // Serves three steps: taking the hood off, cutting the cables and fitting the hood again.
    Ref<CameraAnimation> m_CameraAnimationRemoveHood;
    Ref<CameraAnimation> m_CameraAnimationRepairNails;
    // Activated just before the flight to the monitor.
    Ref<CameraAnimation> m_CameraAnimationCompleted;
    Ref<FadeBG> m_WhiteBG;

    // All must come free before the hood's turn, and all must be seated again at the end.
    std::vector<Ref<Nail>> m_Nails;
    Ref<Hood> m_Hood;
    // Cutting the last one sends the hood back.
    std::vector<Ref<CutCable>> m_Cables;

    // From the static appearing to the minigame's completion.
    float m_DelayToCompleted = 0.3f; ///< seconds
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<Marker> m_Marker;
    // From the last nail being seated to the start of the fade.
    float m_DelayToShoowGuardRoom = 1; ///< seconds
    ComputerAnimationData m_ComputerAnimationData;

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<AnimatorWeightSetter> m_AnimatorWeightSetter;
    HapticData m_HapticData;

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::DestroySecurityCamera;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// What is under the finger, or null.
    Ref<Nail> ActiveNail() const { return m_ActiveNail; }
    Ref<Hood> ActiveHood() const { return m_ActiveHood; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    bool isNailStep() const;
    bool isHoodStep() const;

    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void hintDestroyCameraCallback();
    void nailStateUpdatedCallback(DetailBase& i_Nail);
    void hoodStateUpdatedCallback();
    void startRemoveNails();
    void startRemoveHood();
    void startRepairNails();

    void tapDownCallback();
    void tapUpCallback();
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position);
    void cut(CutCable* i_Cable);

    void fadeToGuardRoom();
    void showGuardRoom();
    void loseSignal();

    // Set by a tap down; cleared on release and at the start of the next tap.
    Ref<Nail> m_ActiveNail;
    Ref<Hood> m_ActiveHood;
    // Starts here without an event; closing the hint assigns the same step again, and that is what
    // listeners hear.
    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
