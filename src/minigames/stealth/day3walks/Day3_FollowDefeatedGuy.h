#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterStealthMasterPlayer;
class Marker;
class PlayerMoveController;

/// A step of the stealth level that only places the player and the camera: on a retry from its check point he stands
/// where the marker leads, otherwise he walks.
class Day3_FollowDefeatedGuy final : public MiniGameBase {
public:
    enum class eStateProgression { WaitForDialog, Dialog, GoToMarker };

    struct CamerasData {
        Ref<CameraAnimation> Movement;
        Ref<CameraAnimation> MiniGame;
    };

    static inline Global<Event<Day3_FollowDefeatedGuy&, eStateProgression>> OnStateProgressionUpdated;

    Ref<CharacterStealthMasterPlayer> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Marker> m_Marker;
    CamerasData m_CamerasData;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::StealthMaster; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same; waiting for the dialogue is a check point.
    void SetStateProgression(eStateProgression i_Progression);

protected:
    void OnStart() override;

private:
    eStateProgression m_StateProgression = eStateProgression::WaitForDialog;
};

} // namespace Cellblock
