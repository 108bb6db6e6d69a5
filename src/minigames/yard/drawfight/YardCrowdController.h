#pragma once

#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

class DrawFight;

/// A spectator of the fight, seated or standing, who cheers with gestures and claps at the end.
class CharacerDrawFightCrowd final : public CharacterWithSkin {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Gesture, GestureIndex, IsSit, Claps)

    /// The gestures of one posture, and the pause between them.
    struct GestureAnimationData {
        RangeValue Delay; ///< seconds
        std::vector<int> m_Indexes;

        /// One of the indexes, or 0 when there is none.
        int GetRandomIndex() const;
    };

    bool m_IsSit = false;
    GestureAnimationData m_SitAnimationData, m_StandAnimationData;
    Ref<SceneObject> m_LookPoint; ///< optional

    const GestureAnimationData& CurrentGestureAnimationData() const {
        return m_IsSit ? m_SitAnimationData : m_StandAnimationData;
    }
    bool IsCheering() const { return m_IdleAnimation.IsRunning(); }

    void StartClaps();
    void StartVictoryClaps();
    void StopClaps();
    void SkinUpdated() override;

protected:
    void OnEnable() override;

private:
    Routine cheer();
    void lookAtPoint();
    void stopCheering();

    RoutineHandle m_IdleAnimation; ///< the cheering
};

/// A prisoner who wanders between points of the yard, pausing now and then.
class CharacterCrowd final : public CharacterWithSkin {
public:
    Ref<SceneObject> m_Points; ///< its children are where it may go
    Ref<NavAgent> m_Agent;
    bool m_IsAutoMove = true;
    bool m_IsHaveDelayToMoveNextPoint = false;
    RangeValue m_DelayToMoveNextPoint; ///< seconds
    bool m_IsMove = false;

    /// Picks another point and sets off, or stays if none is far enough.
    void StartNewMove();
    void ResetRagdoll() override;
    void StartRagdoll(std::optional<DieForceData> i_DieForceData = {}) override;
    void SkinUpdated() override;

protected:
    void OnUpdate() override;

private:
    Routine moveNext();
};

/// The yard's crowd: the fight's spectators and the wanderers.
class YardCrowdController final : public Component {
public:
    std::vector<Ref<CharacerDrawFightCrowd>> m_CharacersDrawFightCrowd;
    std::vector<Ref<CharacterCrowd>> m_CharactersCrowd;
    std::vector<Ref<NavAgent>> m_Agents;

    /// Fills the lists from what is below it.
    void initRefs();
    void StartClaps();
    void StartVictoryClaps();
    void StopClaps();
    void StartMove();
};

} // namespace Cellblock
