/*
 * Moves the player out of sight in three steps: cover, place, uncover. The fade takes time, so the
 * placement belongs in the callback given to Cover; Place itself acts at once and does not check
 * that the screen is covered.
 */
#include "minigame/markers/Teleport.h"

#include "framework/config/FadeData.h"
#include "framework/config/GameConfig.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "ui/screens/CanvasFade.h"

namespace Cellblock {
namespace {

void fade(float i_Opacity, float i_Seconds, Action i_OnComplete) {
    if (auto* canvas = Scene::Find<CanvasFade>())
        canvas->Fade(i_Opacity, i_Seconds, GameConfig::Instance().Fade.Color(), std::move(i_OnComplete));
}

} // namespace

void Teleport::Cover(float i_Seconds, Action i_OnCovered) {
    fade(1, i_Seconds, std::move(i_OnCovered));
}

void Teleport::Place(PlayerMoveController& i_Player, const SceneObject& i_Place) {
    i_Player.Object().SetWorldPose(i_Place.WorldPose());
    // The rig takes just the position, while the player takes the whole pose.
    CameraRoot::Instance().Object().SetPosition(i_Place.Position());
}

void Teleport::Uncover() {
    constexpr float k_UncoverTime = 0.15f;
    fade(0, k_UncoverTime, {});
}

} // namespace Cellblock
