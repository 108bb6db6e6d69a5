#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Engine {
class VirtualCamera;
}

namespace Cellblock {

class CharacterStealthMasterEnemy;
class CharacterStealthMasterPlayer;
class PlayerMoveController;
class Screen_MiniGameBase;
class StealthMasterBoss;

/// The sneak across four stages of the yard to the boss, who runs on each time the player reaches him, knifing the
/// guards who have not seen him yet. Finished stages are kept, so a retry resumes where he was caught.
class StealthMaster final : public MiniGameBase {
public:
    enum class eStateProgression {
        None,
        ShowBossMoveCamera,
        ShowBossInfoScreen,
        DontGetCaughtInfoScreen,
        MiniGame_1,
        From_1_To_2,
        MiniGame_2,
        From_2_To_3,
        MiniGame_3,
        From_3_To_4,
        MiniGame_4,
        KillBoss,
        SilentMoveAwayAnimation, ///< never entered
        Victory, ///< never entered
        Lose,
    };
    enum class eCameraType {
        InitialShowBoss,
        Minigame_1,
        From_1_To_2,
        Minigame_2,
        From_2_To_3,
        Minigame_3,
        From_3_To_4,
        Minigame_4,
        BossKill,
        SilentMoveAway,
    };
    struct BlocksData {
        Ref<SceneObject> Block01, Block02, Block03; ///< shown as stages 2, 3 and 4 begin
    };
    struct FailYellowMarkerData {
        float DelayToRestart = 2; ///< seconds from the fail text to the yard
        std::string FailText;
    };

    using StateProgressionUpdatedEvent = Event<StealthMaster&, eStateProgression>;
    /// Raised by every write of the step, also of the one it holds.
    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;

    Ref<CharacterStealthMasterPlayer> m_Player;
    Ref<StealthMasterBoss> m_Boss;
    std::vector<Ref<CharacterStealthMasterEnemy>> m_Stage1Enemies, m_Stage2Enemies, m_Stage3Enemies, m_Stage4Enemies;
    Ref<PlayerMoveController> m_PlayerMoveController;
    std::vector<Ref<SceneObject>> m_CheckPoints; ///< where each stage starts
    Ref<VirtualCamera> m_ShowBossCamera, m_Minigame_1, m_From_1_to_2, m_Minigame_2, m_From_2_to_3, m_Minigame_3,
        m_From_3_to_4, m_Minigame_4, m_BossKillCamera, m_SilentMoveAwayCamera;
    float m_InitialDelay = 0.5f; ///< seconds before the boss is shown
    float m_DelayBeforeShowingKillBadGutScreen = 0.5f; ///< seconds
    float m_DelayBeforeShowingDontGetCaughtScreen = 1; ///< seconds
    float m_DelayToLose = 1; ///< seconds
    float m_DelayToVictory = 4; ///< seconds
    bool m_IsShowTutorial = false; ///< allows the introduction
    float m_TransitionFromStatesDuration = 3; ///< seconds of the pause between stages
    Ref<SceneObject> m_EnemyExitPoint;
    BlocksData m_BlocksData;
    FailYellowMarkerData m_FailYellowMarker;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::StealthMaster; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    const std::vector<Ref<CharacterStealthMasterEnemy>>& StageEnemies(int i_Stage) const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override { MiniGameBase::nextStateDebugCallback(); }

private:
    void setStateProgression(eStateProgression i_Progression);
    void activateCamera(eCameraType i_Type);
    void setInput(bool i_IsOn);
    Routine introduction();
    Routine dontGetCaught();
    Routine loseYellowMarker();
    void onInfoScreenClosed();
    void onTriggerEnemyArea();
    void bossKilled();
    void bossAreaTriggered();
    void claimCompletedCallback();
    void resetGameAndLoadYard();

    eStateProgression m_StateProgression = eStateProgression::None;
};

} // namespace Cellblock
