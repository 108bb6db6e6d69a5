#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CameraAnimation;
class CharacterPlayerRun;
class HackFailAnimation;
class Marker;
class MiniGameYellowCompletedController;
class PlayerMoveController;
class SortLetters;
class TriggerGameObject;

/// Day five's mail room: the player walks to the sorting desk and sorts the mail against the clock. A day's loss
/// brings the guards in. Launched from a yellow marker it starts at the desk and ends through the marker's end
/// sequence; from a green one it ends as soon as the mail is sorted or the time is up.
class Day05SortLetters final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToSort, MiniGame, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
    };
    struct SortLetterData {
        Ref<Cellblock::SortLetters> SortLetters;
        Ref<Cellblock::Marker> Marker; ///< before the desk
    };
    struct CamerasData {
        Ref<CameraAnimation> Default, Yellow, Fail;
    };

    /// No one listens to it; the part's own event drives the screen.
    static inline Global<Event<Day05SortLetters&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    SortLetterData m_SortLetterData;
    CamerasData m_CamerasData;
    float m_DelayToFail = 2; ///< seconds of game time from a day's loss to the level's
    float m_DelayToCompleted = 1; ///< seconds of game time
    Ref<HackFailAnimation> m_FailGO;
    Ref<MiniGameYellowCompletedController> m_MiniGameYellowCompletedController;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day5SortLetters; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine startAtDesk();
    void deskMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void deskReached();
    void sortLettersCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    eStateProgression m_StateProgression = eStateProgression::WalkToSort;
};

} // namespace Cellblock
