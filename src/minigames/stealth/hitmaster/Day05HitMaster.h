#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class HitMaster;
class HitMasterPlayer;
class PlayerMoveController;
class SimpleDoor;

/// Day five's dream: the fight, and on winning it the dreamer walks out of the door at the end of the corridor.
class Day05HitMaster final : public MiniGameBase {
public:
    enum class eStateProgression { Wait, MiniGame, Completed };

    struct PlayerData {
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayer;
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::HitMasterPlayer> HitMasterPlayer;
    };
    struct ExitData {
        Ref<SceneObject> Path; ///< its children are the way out, in order
        Ref<SimpleDoor> Door;
    };

    static inline Global<Event<Day05HitMaster&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    Ref<Cellblock::HitMaster> m_HitMaster;
    ExitData m_ExitData;
    float m_DelayToFail = 0.2f; ///< seconds
    float m_DelayToVictory = 1.2f; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day05HitMaster; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnStart() override;

private:
    Routine startFight();
    void completedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type);

    eStateProgression m_StateProgression = eStateProgression::Wait;
};

} // namespace Cellblock
