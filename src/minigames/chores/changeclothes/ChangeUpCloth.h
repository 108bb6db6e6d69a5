#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"
#include "minigames/chores/BodyDrag.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Cellblock {

class CharacterChangeUpCloth;
class CharacterPlayerRun;
class GunChangeCloth;
class JailDress;
class Marker;
class PlayerMoveController;

/// The newcomer is stripped of his street clothes, hosed down on both sides and put in the jail's suit. It cannot be
/// lost.
class ChangeUpCloth final : public MiniGameBase {
public:
    enum class eStateProgression {
        GotoMarker,
        AnimationToMarker,
        WaitDownToClothTrigger,
        DragTakeOffCloth,
        WaitDownWaterGun,
        DragWaterGun,
        WaitDownToDressTrigger,
        DragDress,
        Completed,
    };

    struct ClothData {
        Ref<Collider> Trigger; ///< must be the nearest thing under the finger; garments worn over one another share one
        Ref<RigidBody> Cloth; ///< the loose garment, hidden until it is pulled
        std::vector<std::string> ClotchDisableNames;
        std::vector<std::string> ClotchEnableNames;

        bool IsWorn() const;
    };
    struct PlayerDatas {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };
    struct CamerasData {
        Ref<CameraAnimation> Start, Playing01, Playing02;
    };
    struct HapticData {
        HapticDataV2 DownToCloth, ReleaseToCloth, DownToDress, ReleaseToDress;
    };

    static inline Global<Event<ChangeUpCloth&, eStateProgression>> OnStateProgressionUpdated;

    std::vector<ClothData> m_Clothes; ///< in the order in which a tap is matched
    DragData m_DragData;
    Ref<GunChangeCloth> m_GunChangeCloth;
    Ref<CharacterChangeUpCloth> m_CharacterChangeUpCloth;
    Ref<SceneObject> m_JailDressRoot; ///< shown after the bath
    Ref<JailDress> m_JailDress;
    float m_DelayToComplete = 1.5f; ///< seconds
    PlayerDatas m_PlayerDatas;
    CamerasData m_CamerasData;
    Ref<Marker> m_Marker; ///< at the door; its target is the washing place
    Ref<SceneObject> m_ExtraPathPosition;
    Ref<Animator> m_DoorAnimator;
    HapticData m_HapticData;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::ChangeUpCloth; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void markerUpdatedCallback();
    void arrivedCallback();
    void tapDownCallback(Vec2 i_Finger);
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Finger);
    void tapUpCallback();

    void pullCloth(Vec2 i_Finger);
    void releaseCloth();
    void aimGun(Vec2 i_Finger);
    void releaseGun();
    bool isTurnDue() const;
    void grabDress(Vec2 i_Finger);
    void releaseDress();

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
