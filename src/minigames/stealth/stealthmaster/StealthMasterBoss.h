#pragma once

#include "minigames/stealth/stealthmaster/CharacterStealthMasterEnemy.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"

namespace Cellblock {

class MenuObject;

/// The one the player is after: he waits at the end of each stage, runs on to the next when the player reaches him,
/// faces the player while he stands, and may be stabbed from a moment into the last stage.
class StealthMasterBoss final : public CharacterStealthMasterEnemy {
public:
    static constexpr float k_ArmDelay = 3; ///< seconds of the last stage before he may be stabbed
    static constexpr float k_Arrival = 0.03f; ///< metres

    using KilledEvent = Event<>;
    static inline Global<KilledEvent> OnKilled;

    Ref<SceneObject> m_Stage1Point, m_Stage2Point, m_Stage3Point, m_Stage4Point;
    float m_FinalRotationLerpValue = 0.1f; ///< of the turn to the player, in each frame
    Ref<SceneObject> m_PlayerTransform;
    Ref<SceneObject> m_CurrentStagePoint;
    bool m_IsRunning = true;

    /// Puts him at the point of the stage after the completed ones, and sends him there.
    void StartFromPoint(int i_CompletedStageNumber);
    void Die(Vec3 i_Dir, eDieType i_DieType) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void miniGameStateProgressionUpdatedCallback(StealthMaster& i_Level, StealthMaster::eStateProgression i_Step);
    void runTo(const Ref<SceneObject>& i_Point);
};

/// The end of a stage: reports the player arriving by the boss.
class StealthMasterBossArea final : public Component {
public:
    using TriggerEvent = Event<>;
    static inline Global<TriggerEvent> OnTrigger;

    Ref<Collider> m_Collider;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& i_Other) override;
};

/// One mark of the screen's stage bar, with the boss's badge over the stage he waits at.
class StalthMasterStageIndicator final : public Component {
public:
    enum class eState { Current, Finished, Next };
    struct GraphicsData {
        Ref<SceneObject> Root;
        eState State = eState::Next;
    };

    Ref<MenuObject> m_BossObject;
    std::vector<GraphicsData> m_Graphics;

    void SetState(eState i_State);
    void ShowBoss();
    void HideBoss();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
