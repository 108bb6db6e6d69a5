#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class Marker;
class MasterThiefEnemy;
class MasterThiefPlayer;
class SimpleDoor;
class TriggerGameObject;

/// The night theft in the records basement. Two tutorials, then the player slips past the patrols to the bin and burns
/// the papers, which sounds the alarm: every guard runs at him while he runs for the loading door. Reaching it wins, a
/// guard's hands on him lose, and any guard who sees him sounds the alarm early. A retry resumes after the tutorials,
/// or at the bin once the papers have burnt.
class MasterThief final : public MiniGamePartBase {
public:
    enum class eStateProgression {
        WaitStart,
        AnimationToTutorialAvoid,
        TutorialAvoid,
        AnimationToTutorialDestroy,
        TutorialDestroy,
        AnimationToMinigame,
        DestroyPapers,
        GotoExit,
        Completed,
    };

    struct CamerasData {
        Ref<VirtualCamera> MiniGame; ///< the view of play
        Ref<VirtualCamera> MiniGameAttention; ///< the view once the alarm sounds
        Ref<VirtualCamera> TutorialAvoid, TutorialDestroy;
        float DelayToTutorialAvoid = 1; ///< real seconds from the start to the first tutorial's view
    };

    struct ExitData {
        Ref<Cellblock::Marker> Marker; ///< its walk target is where he runs out
        Ref<SimpleDoor> Door;
    };

    struct HapticsData {
        HapticDataV2 EnemyView, PaperDestroyed, PlayerDied;
    };

    using StateProgressionUpdatedEvent = Event<MasterThief&, eStateProgression>;
    /// Raised by every write of the step, also of the one it holds.
    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;

    CamerasData m_CamerasData;
    Ref<Marker> m_DestroyMarker; ///< where the papers are burnt
    ExitData m_ExitData;
    Ref<SceneObject> m_Fire; ///< the burning papers
    Ref<SceneObject> m_AttentionLights;
    std::vector<Ref<MasterThiefEnemy>> m_Enemies;
    HapticsData m_HapticsData;
    Ref<SceneObject> m_CheckpointPosition02; ///< where he starts once the papers have burnt
    Ref<MasterThiefPlayer> m_MasterThiefPlayer;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetStateProgression(eStateProgression i_Progression);
    bool IsMiniGameState() const {
        return m_StateProgression == eStateProgression::DestroyPapers ||
               m_StateProgression == eStateProgression::GotoExit;
    }
    /// Gathers every guard below the part, as the template does once it is built.
    void initRefs();
    /// Begins with the tutorials, or resumes at the check point.
    void StartMiniGame(MasterThiefPlayer& i_MasterThiefPlayer, MiniGameBase::eCheckPoint i_CheckPoint,
                       CompletedEvent i_Completed);

protected:
    void OnStart() override;
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void showTutorialAvoid();
    void tutorialAvoidClosedCallback();
    void tutorialDestroyClosedCallback();
    void startPlay();
    void destroyMarkerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void exitMarkerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void enemyViewCallback(MasterThiefEnemy& i_Enemy);
    void enemyAttackCallback(MasterThiefEnemy& i_Enemy);
    void startAttention();
    void setInput(bool i_IsOn) const;

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
