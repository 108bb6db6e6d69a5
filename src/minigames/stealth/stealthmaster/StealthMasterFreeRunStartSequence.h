#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"

namespace Cellblock {

class CameraAnimation;
class CharacterBase;
class CharacterMoveController;
class FreeRunMarkerType;
class SimpleShowHIdeObject;
class UniversalMainCameraController;

/// The way into the sneak from the free-run yard: the boss jeers at the player and runs off, the player sets off after
/// him, and the yard hands over to the sneak by a game reset. It never reports back; the reset ends it.
class StealthMasterFreeRunStartSequence final : public Day6MiniGamePartBase {
public:
    struct BossData {
        Ref<Cellblock::CharacterMoveController> CharacterMoveController;
        Ref<Cellblock::CharacterBase> CharacterBase; ///< whose animator jeers
        Ref<SceneObject> ExitPath;
        Ref<SimpleShowHIdeObject> TextBuble;
        Vec3 DefaultPosition{}; ///< where he stood when the part was first set up
        Quat DefaultRotation{};
        bool WasInit = false;
    };
    struct CamerasData {
        Ref<CameraAnimation> ToBoss;
        Ref<CameraAnimation> BossExit;
    };

    BossData m_BossData;
    CamerasData m_CamerasData;
    Ref<SceneObject> m_PlayerPath; ///< his walk before the hand-over
    // Real seconds, each from the step before.
    float m_DelayToActivateBossCamera = 0;
    float m_DelayToActivateBoss = 0.85f; ///< from the boss's pose reached to the jeer
    float m_DelayToBossExit = 2.5f; ///< of jeering
    float m_DelayToActivatePlayer = 4; ///< from the boss's exit to the player's walk
    Ref<UniversalMainCameraController> m_UniversalMainCameraController; ///< its default pose follows the player
    Ref<FreeRunMarkerType> m_FreeRunMarkerType; ///< optional: how the sneak is loaded, else as a yellow marker's

    /// Puts the boss back where he first stood, with his bubble hidden.
    void ReInit() override;
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;

protected:
    void OnStart() override;

private:
    void turnToBoss();
    void taunt();
    void bossExit();
    void sendPlayer();
    void launch();
};

/// The sneak as a part of the free-run yard, which adds nothing of its own: a marker that starts it only hands it the
/// player.
class StealthMasterV2 final : public Day6MiniGamePartBase {};

} // namespace Cellblock
