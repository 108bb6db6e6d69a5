#pragma once

#include "minigame/cameras/CameraAnimation.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class Marker;
class PlayerMoveController;
class PoisonTheFood;
class TriggerGameObject;

/// Day four's lunch: the player walks to the serving counter's marker and serves the line, whose result is the
/// level's. A retry after the serving has begun starts at the counter.
class Day04PoisonFood final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToTable, AnimationToMiniGame, MiniGame, GotoExit, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };

    struct PoisonTheFoodData {
        Ref<Cellblock::PoisonTheFood> PoisonTheFood;
        Ref<Cellblock::Marker> Marker; ///< before the counter
    };

    struct CamerasData {
        Ref<CameraAnimation> Default; ///< follows the player
    };

    static inline Global<Event<Day04PoisonFood&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    PoisonTheFoodData m_PoisonTheFood;
    CamerasData m_CamerasData;
    float m_CompletedDelay = 1.5f; ///< seconds
    float m_FailDelay = 1.5f; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day04PoisonFood; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetState(eState i_State) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine resumeAtCounter();
    void markerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void poisonTheFoodCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    eStateProgression m_StateProgression = eStateProgression::WalkToTable;
};

} // namespace Cellblock
