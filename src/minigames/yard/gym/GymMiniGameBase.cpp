/*
 * Shared steps of the gym's exercises: reporting a run's end, raising the stored buff level
 * together with the skin's muscles, walking the player to a machine, and calling back after a
 * short delay.
 */
#include "minigames/yard/gym/GymMiniGameBase.h"

#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

namespace {

constexpr float k_BuffTime = 0.35f; ///< seconds of the muscles' growth
constexpr float k_DelayToWaitStart = 0.5f; ///< real seconds from the host's callback to a new start

} // namespace

void GymMiniGameBase::completed(eCompletedType i_CompletedType) {
    // Listeners hear of the end before the base class handles it; every result except Victory,
    // FailRV included, is passed as false.
    OnGymCompleted.Raise(*this, i_CompletedType == eCompletedType::Victory);
    MiniGamePartBase::completed(i_CompletedType);
}

void GymMiniGameBase::raiseBuff(CharacterController& io_Player) {
    const SettingsData::BuffData& buff = GameConfig::Instance().Settings.Buff;
    // The level is stored before the skin is touched, so a player without a skin still gains it.
    buff.SetLevelNow(buff.LevelNow() + 1);
    if (io_Player.Skin()) io_Player.Skin()->SetBuff(buff.LevelProgression() * 100, k_BuffTime);
}

void GymMiniGameBase::walkToMachine(PlayerMoveController& io_Mover, const std::vector<Ref<SceneObject>>& i_Paths,
                                    Action i_OnArrived) {
    // Input goes off before the walk begins, and nothing in this function turns it on again.
    io_Mover.SetInputWorks(false);
    io_Mover.StartCloseMove(i_Paths, true, std::move(i_OnArrived), false);
}

void GymMiniGameBase::afterCompleted(Action i_Action) {
    Tweens::After(*this, k_DelayToWaitStart, std::move(i_Action));
}

} // namespace Cellblock
