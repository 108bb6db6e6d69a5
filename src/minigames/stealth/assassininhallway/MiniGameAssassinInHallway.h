#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterAssassinInHallwayBase;
class CharacterAssassinInHallwayVictim;
class CharacterPlayerAssassinInHallway;

/// The player sneaks down a crowded hallway: touching the marked victim wins, and touching anyone else loses.
class MiniGameAssassinInHallway final : public MiniGameBase {
public:
    using PlayerFailEvent = Event<MiniGameAssassinInHallway&, CharacterPlayerAssassinInHallway&>;
    using PlayerWinEvent = Event<MiniGameAssassinInHallway&, CharacterPlayerAssassinInHallway&>;

    /// Both are raised at the touch, ahead of the change of state.
    static inline Global<PlayerFailEvent> OnPlayerFail;
    static inline Global<PlayerWinEvent> OnPlayerWin;

    Ref<CharacterPlayerAssassinInHallway> m_CharacterPlayer;
    float m_DelayToCompleted = 0.5f; ///< seconds from the blow
    float m_DelayToFail = 0.5f; ///< seconds from the collision
    Ref<CameraAnimation> m_CameraIdle, m_CameraPlay;

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::AssassinInHallway;
    }
    bool InputWorks() const { return !m_KnifeHitAnimation && !m_FallAnimation && State() == eState::Playing; }

    /// Only the first of these two contacts counts.
    void PlayerTriggerToVictim(CharacterPlayerAssassinInHallway& i_Player, CharacterAssassinInHallwayVictim& i_Victim);
    void PlayerTriggerToObstacle(CharacterPlayerAssassinInHallway& i_Player,
                                 CharacterAssassinInHallwayBase& i_Character);
    void KillCompleted() { setState(eState::Completed, m_DelayToCompleted); }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void hintClosedCallback();
    void tapDownCallback();
    void tapUpCallback();
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position);

    bool m_KnifeHitAnimation = false;
    bool m_FallAnimation = false;
};

} // namespace Cellblock
