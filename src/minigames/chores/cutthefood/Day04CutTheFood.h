#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class CharacterPlayerRun;
class CutTheFood;
class Marker;
class MiniGameYellowCompletedController;
class PlayerMoveController;
class TriggerGameObject;

/// Day four's kitchen: the player walks to the conveyor and cuts the food, then leaves by the kitchen door. Launched
/// from a yellow marker it starts at the conveyor and ends through the marker's end sequence; from a green one it
/// ends as soon as the food is cut.
class Day04CutTheFood final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToTable, AnimationToMiniGame, MiniGame, GotoExit, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };
    struct CutTheFoodData {
        Ref<Cellblock::CutTheFood> CutTheFood;
        Ref<Cellblock::Marker> Marker; ///< before the conveyor
    };
    struct CamerasData {
        Ref<CameraAnimation> Default, YellowDefault; ///< follow poses of a day mission and of a marker's launch
    };
    struct ExitData {
        Ref<Cellblock::Marker> Marker;
        Ref<Engine::Animator> Door;
        Ref<SceneObject> Arrow;
    };

    static inline Global<Event<Day04CutTheFood&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    CutTheFoodData m_CutTheFoodData;
    CamerasData m_CamerasData;
    float m_CompletedDelay = 1.5f; ///< seconds
    float m_FailDelay = 1.5f; ///< seconds
    ExitData m_ExitData;
    Ref<MiniGameYellowCompletedController> m_MiniGameYellowCompletedController;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day04CutTheFood; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine startAtTable();
    void tableMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void tableReached();
    void cutTheFoodCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);
    void exitMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);

    eStateProgression m_StateProgression = eStateProgression::WalkToTable;
};

} // namespace Cellblock
