#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterPlayerRun;
class Exam;
class Marker;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;

/// Day four's exam: the player walks from his cell to the classroom and sits the exam, whose result is the level's.
/// A retry starts at the desk.
class Day04GoodMannersExam final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToExam, MiniGame, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };

    struct GoodMannersExamData {
        Ref<Cellblock::Exam> Exam;
        Ref<Cellblock::Marker> Marker; ///< on the classroom floor
    };

    static inline Global<Event<Day04GoodMannersExam&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    GoodMannersExamData m_GoodMannersExamData;
    Ref<UniversalMainCameraController> m_Camera;
    float m_DelayToFail = 1; ///< seconds
    float m_DelayToCompleted = 1; ///< seconds
    Ref<SceneObject> m_CheckPointPosition01; ///< where a retry puts the player, by the desk

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day04GoodMannersExam;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetState(eState i_State) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine resumeAtDesk();
    void hintClosedCallback();
    void markerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void markerEntered();
    void examCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    eStateProgression m_StateProgression = eStateProgression::WalkToExam;
};

} // namespace Cellblock
