#include "content/levels/yardshop/YardShopLevel.h"

#include "content/levels/yardparts/YardPartGround.h"
#include "content/levels/yardshop/YardStall.h"

namespace Cellblock {
namespace {

constexpr Vec3 k_Stall{1.5f, 0, 6.5f}; ///< clear of the court, the picnic tables and the ring

} // namespace

void BuildYardShop(SceneObject& i_Root) {
    const YardPartGround ground = BuildYardPartGround(i_Root, GameConstants::eMiniGameType::YardShop);
    const YardStall stall = AddYardStall(ground.Yard.Root, k_Stall);
    AddYardShopVisit(stall, {-1.9f, 0, -1.6f});
    AddYardShopMission(i_Root, stall, {1.2f, 0, -2.4f}, ground.Player.Mover);
}

} // namespace Cellblock
