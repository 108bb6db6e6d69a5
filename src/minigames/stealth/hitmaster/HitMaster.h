#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class HitMasterArms;
class HitMasterBlurEffect;
class HitMasterCameraController;
class HitMasterEnemy;
class HitMasterPath;
class HitMasterPlayer;

/// The dream fight, seen through the dreamer's eyes. The camera walks the path from fight to fight; at each, taps
/// throw knives at the thugs, who come for him once one of them is hit. Clearing the last fight wins, and a single
/// blow loses. Each fight point is a check point.
class HitMaster final : public MiniGamePartBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, WaitStart, AnimationToTutorial, Tutorial, GotoFight, Fight, Completed)

    struct StartSequenceData {
        Ref<Cellblock::HitMasterBlurEffect> HitMasterBlurEffectPrefab; ///< on an inactive object
        Ref<Cellblock::HitMasterBlurEffect> HitMasterBlurEffect; ///< the copy on the main camera
    };
    struct CamerasData {
        Ref<SceneObject> Fail, Win; ///< switched on at the end
    };
    struct HapticsData {
        HapticDataV2 EnemyDamaged, PlayerDamaged;
    };

    static inline Global<Event<HitMaster&, eStateProgression>> OnStateProgressionUpdated;

    StartSequenceData m_StartSequenceData;
    Ref<HitMasterCameraController> m_HitMasterCameraController;
    Ref<HitMasterArms> m_HitMasterArms;
    Ref<HitMasterPath> m_HitMasterPath;
    CamerasData m_CamerasData;
    HapticsData m_HapticsData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Taps throw knives.
    bool IsMiniGameState() const {
        return m_StateProgression == eStateProgression::GotoFight || m_StateProgression == eStateProgression::Fight;
    }
    Ref<HitMasterPlayer> Player() const { return m_Player; }

    /// Begins at the last check point, which the caller also passes.
    void StartMiniGame(HitMasterPlayer& i_Player, MiniGameBase::eCheckPoint i_CheckPoint,
                       CompletedEvent i_CompletedEvent);

protected:
    void OnStart() override;
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void hideBody();
    void moveToCurrent(bool i_IsFirstLeg);
    void arrivedCallback();
    void tapDownCallback(Vec2 i_Position);
    void tutorialClosedCallback();
    void enemyDamagedCallback(HitMasterEnemy& i_Enemy, bool i_IsDie);
    void playerDamagedCallback(HitMasterPlayer& i_Player, bool i_IsDie);
    void preGameResetCallback();

    Ref<HitMasterPlayer> m_Player;
    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
