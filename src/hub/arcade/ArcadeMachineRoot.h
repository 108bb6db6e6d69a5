#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"
#include "hub/arcade/ArcadeMachineFighterController.h"

namespace Cellblock {

class ArcadeMachineEnemy;
class ArcadeMachineEnemySpawner;
class ArcadeMachineHitEffect;
class ArcadeMachineHitText;
class ArcadeMachineMainScreen;
class ArcadeMachinePlayerController;

/// The arcade cabinet in the cell: its menu, and a brawler in which a tap on either half of the screen strikes to that
/// side. Its right axis must point along the world's +x.
class ArcadeMachineRoot final : public Component {
public:
    enum class eState {
        Wait, ///< nobody is at the cabinet
        Menu,
        Game,
        GameOver,
        Completed, ///< the score has been shown; the menu follows at once
    };

    struct PrefabsData {
        Template<ArcadeMachineHitText> HitText;
    };
    struct GameOverData {
        float DelayToScore = 1; ///< seconds
        float TimeScore = 2; ///< seconds
    };
    /// The two buttons on the deck, which take the trigger "Press".
    struct ButtonsData {
        Ref<Animator> Left;
        Ref<Animator> Right;
    };
    struct HapticsData {
        HapticDataV2 PlayerHit; ///< the player hits someone
        HapticDataV2 EnemyHit; ///< someone hits the player
    };

    /// Raised whenever the state is set, changed or not.
    static inline Global<Event<ArcadeMachineRoot&, eState>> OnStateUpdated;
    /// The player leaves the cabinet.
    Event<> OnExit;

    Ref<ArcadeMachineMainScreen> m_ArcadeMachineMainScreen;
    Ref<ArcadeMachinePlayerController> m_PlayerController;
    Ref<ArcadeMachineEnemySpawner> m_ArcadeMachineEnemySpawner;
    PrefabsData m_PrefabsData;
    float m_DelayToSpawnEnemy = 0; ///< seconds from the start of a game to its first wave
    GameOverData m_GameOverData;
    ButtonsData m_ButtonsData;
    Ref<ArcadeMachineHitEffect> m_ArcadeMachineHitEffect;
    HapticsData m_HapticsData;
    Ref<SceneObject> m_Camera;

    eState State() const { return m_StateV1; }
    void SetState(eState i_State);
    int Score() const { return m_Score; }

    /// The player has stepped up: switches to the cabinet's camera and its menu.
    void ShowMenu();

protected:
    void OnEnable() override;
    void OnStart() override { m_Camera->SetActive(false); }

private:
    using AnimationEventData = ArcadeMachineFighterController::AnimationEventData;

    void showHitText(const Animator& i_Striker, const AnimationEventData& i_Event);
    void gameOver();
    void showScore();
    void playCallback();
    void exitCallback();
    void tapDownCallback(Vec2 i_Position);
    void playerHitCallback(ArcadeMachinePlayerController& i_Player, const AnimationEventData& i_Event);
    void enemyHitCallback(ArcadeMachineEnemy& i_Enemy, const AnimationEventData& i_Event);

    int m_Score = 0;
    eState m_StateV1 = eState::Wait;
};

} // namespace Cellblock
