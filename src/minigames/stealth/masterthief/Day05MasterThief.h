#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class MasterThief;
class MasterThiefPlayer;
class PlayerMoveController;
class SimpleDoor;

/// Day five's night in the records basement: it starts the theft with the player and the check point, and takes the
/// theft's end for its own.
class Day05MasterThief final : public MiniGameBase {
public:
    /// The mission stays in `Wait`: its steps are the theft's.
    enum class eStateProgression { Wait, MiniGame, Completed };

    struct PlayerData {
        Ref<CharacterPlayerRun> CharacterPlayer;
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::MasterThiefPlayer> MasterThiefPlayer;
    };

    struct ExitData {
        Ref<SceneObject> Path;
        Ref<SimpleDoor> Door;
    };

    static constexpr int k_FramesToStart = 2;

    static inline Global<Event<Day05MasterThief&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    Ref<MasterThief> m_MasterThief;
    ExitData m_ExitData; ///< unused: the theft opens its own door
    float m_DelayToFail = 0.2f; ///< seconds
    float m_DelayToVictory = 1.2f; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day05MasterThief;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnStart() override;

private:
    Routine startTheft();
    void theftCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    eStateProgression m_StateProgression = eStateProgression::Wait;
};

} // namespace Cellblock
