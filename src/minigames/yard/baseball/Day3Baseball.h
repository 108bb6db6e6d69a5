/*
 * Declares a level that wraps one baseball round in a walk to the plate. The progression value
 * tells which part of that is running and is broadcast on each change, while the inherited state
 * carries the win or loss.
 */
#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"
#include "minigames/yard/FollowPlayerData.h"

namespace Cellblock {

class Baseball;
class CharacterPlayerRun;
class Marker;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;

/// Day three's batting practice: the player walks to the plate and plays one round, whose result is the level's. A
/// retry starts at the plate.
class Day3Baseball final : public MiniGameBase {
public:
    // Normally passed through in this order: free walk, led walk to the plate, round. A resume at
    // the checkpoint goes from GotoMarker straight to MiniGame.
    enum class eStateProgression { GotoMarker, GotoMiniGame, MiniGame };

    struct PlayerData {
        using FollowPlayerData = Cellblock::FollowPlayerData;

        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        std::vector<FollowPlayerData> FollowPlayerDatas;
    };

    // Static, so one listener hears every instance. The initial GotoMarker is a member's starting
    // value and is not raised.
    static inline Global<Event<Day3Baseball&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    Ref<Marker> m_BaseballMarker;
    Ref<Cellblock::Baseball> m_Baseball;
    float m_DelayToVictory = 1.5f; ///< seconds
    float m_DelayToFail = 1; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::YardBaseball; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetState(eState i_State) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    // Takes the place of the walk when the checkpoint is set, and ends in startBaseball as the
    // walk does.
    Routine resumeAtPlate();
    void markerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void arrivedCallback();
    void startBaseball();
    void baseballCompletedCallback(MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_CompletedType);

    eStateProgression m_StateProgression = eStateProgression::GotoMarker;
};

} // namespace Cellblock
