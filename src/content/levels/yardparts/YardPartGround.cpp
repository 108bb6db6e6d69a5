/*
 * Adds a yard level of the given kind to the root, builds the yard and a player at the gym's door,
 * wires the camera zones and the mover into the level, and returns yard and player together.
 */
#include "content/levels/yardparts/YardPartGround.h"

#include "content/kit/Palette.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/yard/YardPartLevel.h"

namespace Cellblock {

YardPartGround BuildYardPartGround(SceneObject& i_Root, GameConstants::eMiniGameType i_Kind) {
    auto& level = i_Root.Add<YardPartLevel>();
    level.m_MiniGameType = i_Kind;
    level.m_BackgroundColorData = {.IsWork = true, .Color = Palette::k_Sky};
    const Yard yard = BuildYard(i_Root);
    const auto player = AddPlayer(i_Root, Yard::k_AtGymDoor);
    level.m_UniversalMainCameraController = yard.Zones;
    level.m_PlayerMoveController = player.Mover;
    return {yard, player};
}

} // namespace Cellblock
