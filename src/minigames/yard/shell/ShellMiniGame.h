#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/yard/MiniGameRoundData.h"

#include <algorithm>
#include <optional>

namespace Cellblock {

class CameraAnimation;
class CharacterController;
class Marker;
class PlayerMoveController;
class ShellCup;
class ShellDollarSequence;
class TriggerGameObject;

/// The shell game at a table in the yard: the dealer shows the ball under a cup, swaps the cups in pairs, and the
/// player taps the cup that hides it. Played freely from the table's own marker, a bid a round until the player leaves,
/// or as a green mission of a fixed number of free rounds that is won when the wins are at least the losses.
class ShellMiniGame final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression {
        CheckFirstMarker,
        WaitMarker,
        AnimationMarker,
        Question,
        QuestionGreen,
        AnimationToPrepare,
        Bid,
        SortCups,
        SelectCup,
        CupSelected,
        Completed,
        Vicotry,
    };
    /// The dealer's: the bool `Talk`, and the triggers `Defeat` (he lost) and `Victory` (he won).
    CELLBLOCK_NESTED_ENUM(eShellerAnimatorParameters, Talk, Defeat, Victory)

    /// The green rounds, each played for the same free bid.
    struct GreenMissionData : MiniGameRoundData {
        int Bid = 10; ///< coins
    };
    struct SortCupsData {
        float DelayToShowStartCup = 1; ///< seconds
        float StartCupShowTime = 1.5f; ///< seconds
        float DelayToStartSort = 2; ///< seconds
        float DelayPerSort = 0.35f; ///< seconds
    };
    struct ShowCupProgressionData {
        float ShowTime = 0.5f; ///< real seconds from the tap to the result
        float FailTime = 2; ///< real seconds
        float VictoryTime = 2; ///< real seconds
    };
    struct CamerasData {
        Ref<CameraAnimation> Start;
        Ref<CameraAnimation> MiniGame;
    };
    struct HapticData {
        HapticDataV2 Bid, SortCup, SelectCup, Victory, Fail;
    };
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
    };

    static inline Global<Event<ShellMiniGame&, eStateProgression>> OnStateProgressionUpdated;
    /// The number of green rounds.
    static inline Global<Event<int>> OnGreenMissionInit;
    /// Whether the chosen cup held the ball.
    static inline Global<Event<bool>> OnGreenMissionProgression;

    Ref<Cellblock::Marker> m_Marker;
    Ref<CharacterController> m_Sheller;
    std::vector<Ref<ShellCup>> m_Cups; ///< at least two
    SortCupsData m_SortCups;
    CamerasData m_CamerasData;
    Ref<TriggerGameObject> m_ExitTrigger; ///< about the table; leaving it sets the table up again
    ShowCupProgressionData m_ShowCupProgressionData;
    HapticData m_HapticData;
    Ref<Cellblock::ShellDollarSequence> m_ShellDollarSequence;
    bool m_IsCanRestart = false;
    int m_Bid = 0; ///< coins
    std::optional<CameraRoot::TransformData> m_DefaultCameraTransformData; ///< as it was when he stepped up
    GreenMissionData m_GreenMissionData;
    PlayerData m_PlayerData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetStateProgression(eStateProgression i_State);

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    /// Takes the record, but keeps whether a green mission runs.
    void SetGreenMissionData(const GreenMissionData& i_Data);

protected:
    void OnEnable() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void markerTriggerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void exitZoneTriggerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void tapDownCallback(Vec2 i_Position);
    void shellQuestionAnswerCallback(bool i_Yes);
    void questionGreenAnswerCallback();
    void bidChooseCompletedCallback(int i_Bid);
    void closeDownCallback();
    void claimCompletedCallback();

    void steppedOn(SceneObject& i_Target);
    void arrivedCallback();
    void prepare(bool i_Announce);
    void nextGreenRound();
    void revealed(Ref<ShellCup> i_Cup);
    void greenContinuation();
    Routine sortCups();

    eStateProgression m_StateProgression = eStateProgression::CheckFirstMarker;
};

} // namespace Cellblock
