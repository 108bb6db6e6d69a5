#pragma once

#include "framework/Game.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

class ArcadeMachineButton;
class ArcadeMachineHealthIcon;
class FormattedText;

/// The arcade cabinet's display: four panels in the 3D scene, one shown at a time, whose buttons are found by a ray.
class ArcadeMachineMainScreen final : public Component {
public:
    struct ScreenBaseData {
        Ref<SceneObject> Root;

        bool IsOpen() const { return Root->IsActiveSelf(); }
        void Show() const { Root->SetActive(true); }
        void Hide() const { Root->SetActive(false); }
    };
    /// The notice that stands in for the menu until the cabinet's day has come.
    struct ScreenReachDay5Data : ScreenBaseData {
        Ref<ArcadeMachineButton> Exit;
    };
    struct ScreenMainMenuData : ScreenBaseData {
        Ref<ArcadeMachineButton> PlayCoin;
        Ref<ArcadeMachineButton> PlayRV;
        Ref<ArcadeMachineButton> Exit;
    };
    struct ScreenGameOverData : ScreenBaseData {
        Ref<SceneObject> SimpleRoot;
        Ref<SceneObject> HightscoreRoot; ///< shown in place of the other for a new record
        std::vector<Ref<FormattedText>> Score;
        std::vector<Ref<FormattedText>> Hightscore;
    };
    struct ScreenGameplayData : ScreenBaseData {
        Ref<FormattedText> Score;
        Ref<FormattedText> Heart;
        Ref<ArcadeMachineButton> Exit;
        std::vector<Ref<ArcadeMachineHealthIcon>> HealthIcons;
    };

    Event<> OnDownExit;
    /// A game has been paid for.
    Event<> OnDownPlay;

    ScreenReachDay5Data m_ScreenReachDay5;
    ScreenMainMenuData m_ScreenMainMenuData;
    ScreenGameOverData m_ScreenGameOverData;
    ScreenGameplayData m_ScreenGameplay;

    /// Whether the play buttons work. An idle cabinet shows them too, and must not take payment.
    void SetCanPlay(bool i_CanPlay) { m_CanPlay = i_CanPlay; }

    /// The main menu, or the notice. The video is offered only to a player who is short of coins.
    void ShowMenuScreen();
    void ShowGameScreen(int i_HeartCount);
    void SetScore(int i_Score);
    void SetHeartCount(int i_Count);
    /// Stores the score if it is a new record.
    void ShowGameOver(int i_Score);

protected:
    void OnEnable() override;
    void OnStart() override { ShowMenuScreen(); }

private:
    void hideAll();
    /// False if the collider is not that of a working button.
    bool press(const Collider* i_Collider);
    void tapDownCallback(Vec2 i_Position);

    bool m_CanPlay = false;
};

} // namespace Cellblock
