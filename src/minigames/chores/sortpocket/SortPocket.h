#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"
#include "minigames/chores/BodyDrag.h"
#include "minigames/chores/sortpocket/SortPocketBucket.h"

namespace Cellblock {

class CharacterPlayerRun;
class CharacterWithSkin;
class Marker;
class PlayerMoveController;

/// The player walks to the property desk and drags what was in his pockets into the right bins. It cannot be lost.
class SortPocket final : public MiniGameBase {
public:
    enum class eStateProgression { GotoMarker, AnimationToMarker, Tutorial, SortPocket };

    /// A drag that first lifts the thing to the carrying height.
    struct DragData : Cellblock::DragData {
        Ref<SceneObject> m_PositionY; ///< stands at the carrying height
        Vec3 m_Offset{0}; ///< metres from the thing to where it is carried; y plays no part

        void Init(RigidBody& i_Body, const Ray& i_Ray, Vec3 i_HitPoint, Vec2 i_Finger);
    };

    struct PlayerDatas {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };

    struct CamerasData {
        Ref<CameraAnimation> Start;
        Ref<CameraAnimation> MissionBriefing;
        Ref<CameraAnimation> Playing;
    };

    struct HapticData {
        HapticDataV2 Release;
        HapticDataV2 DownToItem;
    };

    static inline Global<Event<SortPocket&, eStateProgression>> OnStateProgressionUpdated;

    std::vector<Ref<SortPocketThing>> m_Things;
    DragData m_DragData;
    float m_DelayToWin = 0.5f; ///< seconds for which everything must lie sorted
    std::vector<Ref<SortPocketBucket>> m_Buckets;
    Ref<CharacterWithSkin> m_Cop;
    PlayerDatas m_PlayerDatas;
    CamerasData m_CamerasData;
    Ref<Marker> m_Marker;
    Ref<SceneObject> m_ExtraPhysics; ///< active only while sorting
    HapticData m_HapticData;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::SortPocket; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    bool SortPocketInputWorks() const;
    /// Brings the bins' looks up to date; for every thing's `m_TriggerUpdated`.
    void ThingTriggerUpdatedCallbac();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void setThingsActive(bool i_IsActive);
    bool isAllSorted(SortPocketThing::eThingType i_Kind) const;
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void missionBriefingClosedCallback();
    void tapDownCallback(Vec2 i_Position);
    void tapUpCallback();

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
    float m_DelayToWinNow = 0; ///< seconds left
};

} // namespace Cellblock
