#pragma once

#include "minigame/characters/CharacterController.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class MoveByPath;

/// A new arrival, who walks his own path from the bus past the name tablet to the jail's door.
class BusEnterJailPrisoner final : public CharacterController {
public:
    enum class eState {
        Wait,
        GoToCheckTablet,
        CheckTablet,
        GotoWaitAllPrisoner,
        WaitAllPrisoner,
        GoToJail,
        WaitPlayerError, ///< stopped on the way to the door, because the finger was lifted
    };

    struct PlayerSkinData {
        std::string OriginalSkinName;
        std::string TargetSkinName;
    };

    /// What the player arrives in, for each skin that the settings may give him.
    struct PlayerSkinsData {
        std::string m_DefaultSkinName;
        std::vector<PlayerSkinData> m_SkinNameDatas;

        const std::string& GetSkinName() const;
    };

    using GotoTabletCompletedEvent = Event<BusEnterJailPrisoner&>;

    Ref<BusEnterJailPrisoner> m_Neighbor; ///< the one ahead, behind whom he queues; may be null
    bool m_IsPlayer = false;
    Ref<Label> m_NamePrisoner;
    /// His two stops. Both must be points of his path, or a long frame carries him past them.
    Ref<SceneObject> m_CheckTablet, m_WaitAllPrisoner;
    float m_DistanceToNeighbor = 0; ///< metres
    Ref<MoveByPath> m_MoveByPath;
    std::vector<std::string> m_OtherSkinNames; ///< anyone but the player wears one of these
    PlayerSkinsData m_PlayerSkinsData;

    bool IsPlayer() const { return m_IsPlayer; }
    eState State() const { return m_State; }
    const std::string& NamePrisoner() const;
    void SetNamePrisoner(std::string i_Name);
    /// Metres a second.
    float Velocity() const;
    bool IsWalkState() const;
    bool IsNeighborClose() const;

    /// Adds a listener for his arrival at the tablet.
    template <class Listener, class Handler>
    void Init(Listener& i_Listener, Handler i_Handler) {
        m_OnGotoTabletCompleted.Subscribe(i_Listener, i_Handler);
    }

    void StartRunToCheckTablet() { m_State = eState::GoToCheckTablet; }
    void StartRunToWaitAllPrisoner() { m_State = eState::GotoWaitAllPrisoner; }
    void StartGotoJail() { m_State = eState::GoToJail; }
    void WaitPlayerError() { stopIn(eState::WaitPlayerError); }

    void SkinUpdated() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool isWithin(float i_Distance, const SceneObject& i_Other) const;
    void stopIn(eState i_State);

    GotoTabletCompletedEvent m_OnGotoTabletCompleted;
    eState m_State = eState::Wait;
};

} // namespace Cellblock
