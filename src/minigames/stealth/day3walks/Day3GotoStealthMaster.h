#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class CharacterBase;
class CharacterController;
class CharacterMoveController;
class Marker;
class PlayerMoveController;
class SimpleShowHIdeObject;
class TriggerGameObject;
class UniversalMainCameraController;
class YardCrowdController;

/// The lead-in to the sneak: the yard claps, the boss taunts the player from afar and runs off, the guards walk to
/// their posts, and the player walks to a marker, from which he is led into the way out.
class Day3GotoStealthMaster final : public MiniGameBase {
public:
    enum class eStateProgression { StartAnimation, MoveToMarker, AnimationMarker, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::Marker> Marker;
    };

    struct BossData {
        Ref<Cellblock::CharacterMoveController> CharacterMoveController;
        Ref<Cellblock::CharacterBase> CharacterBase;
        Ref<SceneObject> ExitPath;
        Ref<SimpleShowHIdeObject> TextBuble;
    };

    struct CamerasData {
        Ref<CameraAnimation> Start;
        Ref<CameraAnimation> ToBoss;
        Ref<CameraAnimation> BossExit;
    };

    struct CopData {
        Ref<CharacterMoveController> CopMove;
        Ref<CharacterController> Character;
        Ref<SceneObject> Path;
    };

    static inline Global<Event<Day3GotoStealthMaster&, eStateProgression>> OnStateProgressionUpdated;

    Ref<UniversalMainCameraController> m_UniversalMainCameraController; ///< its default pose follows the player
    PlayerData m_PlayerData;
    BossData m_BossData;
    Ref<TriggerGameObject> m_ExitToStealth; ///< across the walk from the marker
    CamerasData m_CamerasData;
    // Real seconds, each from the step before.
    float m_DelayToActivateBossCamera = 0;
    float m_DelayToActivateBoss = 0.85f; ///< from the boss's pose reached to the taunt
    float m_DelayToBossExit = 2.5f; ///< of taunting
    float m_DelayToActivatePlayer = 4; ///< from the boss's exit to the guards' walk
    Ref<YardCrowdController> m_YardCrowdController;
    Ref<SceneObject> m_Arrow; ///< shown as the boss leaves
    std::vector<CopData> m_CopsData;

    GameConstants::eMiniGameType MiniGameType() const override {
        return GameConstants::eMiniGameType::Day3GotoStealthMaster;
    }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event even when the step stays the same.
    void SetStateProgression(eStateProgression i_Progression);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine startClaps();
    void turnToBoss();
    void taunt();
    void bossExit();
    void sendCops();
    void freePlayer();
    void markerCallback();
    void exitCallback();

    eStateProgression m_StateProgression = eStateProgression::StartAnimation;
};

} // namespace Cellblock
