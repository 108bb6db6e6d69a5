#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace Engine {
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CameraFOVSize;
class CharacterPlayerBase;

/// The rig through which every camera move goes. Its object moves or follows, the rotator below it aims, and the hand
/// below that holds the camera at a distance.
class CameraRoot final : public Singleton<CameraRoot> {
public:
    enum class eTargetType { Zero, Player, None, Transform };

    struct FollowData {
        enum class eUpdateType { LateUpdate, PhysicsStep };

        eUpdateType UpdateType = eUpdateType::LateUpdate;
        bool IsWork = true;
        float MaxDeltaY = 0; ///< metres that the rig may lag
        float DampingY = 0; ///< per second
        float MaxDeltaXZ = 0; ///< metres that the rig may lag, on each axis
        float DampingXZ = 0; ///< per second
        /// Of the followed x, the share that the rig takes on; for the rest it keeps to x = 0, the middle of a long
        /// hallway, so that weaving from side to side does not sway the view.
        float ShareX = 1;
    };

    /// How the rig aims and holds the camera, wherever it stands.
    struct TransformData {
        Vec3 RotatorRotation; ///< Euler degrees
        Vec3 HandPosition;
        std::string Name;
    };

    /// The pose's name, the rig, the rotator's Euler angles, the hand's position, the time, the delay and the ease.
    using StartAnimationEvent = Event<const std::string&, CameraRoot&, Vec3, Vec3, float, float, eEase>;
    static inline Global<StartAnimationEvent> OnStartAnimation;

    std::string LastCameraAnimationName;
    Ref<VirtualCamera> VirtualCameraZero; ///< shows the rig's own view, for other virtual cameras to blend from
    Ref<CameraBrain> BrainMain;
    Ref<SceneObject> m_Rotator;
    Ref<SceneObject> m_Hand;
    Ref<CameraFOVSize> m_CameraFOVSize;
    FollowData m_FollowData;
    eTargetType m_TargetType = eTargetType::Zero;

    /// Goes to a fixed pose and stops following. A time that is not above 0 cuts to it.
    void StartAnimation(const std::string& i_Name, Vec3 i_Position, Vec3 i_Rotation, Vec3 i_HandPosition, float i_Time,
                        float i_Delay, eEase i_Ease);
    /// Takes the pose's aim and distance and follows the player; at once with `i_IsRemoveTime`.
    void StartFollowToPlayer(const CameraAnimation& i_Pose, bool i_IsRemoveTime = false);
    void StartFollowToPlayer(const std::string& i_Name, Vec3 i_Rotation, Vec3 i_HandPosition, float i_Time,
                             float i_Delay, eEase i_Ease);
    /// The same, following any object.
    void StartFollowToTransform(const CameraAnimation& i_Pose, Ref<SceneObject> i_Target, bool i_IsRemoveTime = false);
    void StartFollowToTransform(const std::string& i_Name, Ref<SceneObject> i_Target, Vec3 i_Rotation,
                                Vec3 i_HandPosition, float i_Time, float i_Delay, eEase i_Ease);
    void SetTarget(eTargetType i_TargetType) { m_TargetType = i_TargetType; }

    void SetTransformData(const std::optional<TransformData>& i_Data);
    TransformData GetCurrentTransformData() const { return {Rotation(), HandPosition(), "CurrentTransformData"}; }
    /// Puts the camera back in the hand after virtual cameras have had it.
    void ResetBrain();

    Vec3 Rotation() const { return m_Rotator->LocalEuler(); }
    void SetRotation(Vec3 i_Euler) { m_Rotator->SetLocalEuler(i_Euler); }
    Vec3 HandPosition() const { return m_Hand->LocalPosition(); }
    void SetHandPosition(Vec3 i_Position) { m_Hand->SetLocalPosition(i_Position); }

    /// One step of following.
    void UpdateFollor(float i_DeltaTime);
    /// Puts the rig on its target now, and again in the next frame.
    void updatePositionToTarget(float i_DeltaTime);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    /// The blend from where the rig stood to a new follow target.
    struct AnimationToTargetData {
        float TimeNow = 0;
        float TimeToTarget = -1;
        Vec3 OriginalPosition;
    };

    struct AnimationsTweensData {
        Tween Root, Rotator, Hand;

        void Clear();
        void ClearRotatorAndHand();
    };

    void reset();
    void beginFollowing(eTargetType i_TargetType, float i_Time);
    void startAnimation(const std::string& i_Name, Vec3 i_Rotation, Vec3 i_HandPosition, float i_Time, float i_Delay,
                        eEase i_Ease);
    SceneObject* followed();
    Vec3 getTargetPosition(float i_DeltaTime);
    Routine updatePositionNextFrame(float i_DeltaTime);

    AnimationToTargetData m_AnimationToTarget;
    AnimationsTweensData m_AnimationsTweens;
    Ref<CharacterPlayerBase> m_CharacterPlayer;
    Ref<SceneObject> m_FollowTransform;
};

} // namespace Cellblock
