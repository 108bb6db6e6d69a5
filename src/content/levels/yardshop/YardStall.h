#pragma once

#include "framework/Game.h"

namespace Cellblock {

class GreenMiniGameController;
class Marker;
class MarkerDay6;
class PlayerMoveController;
class ShopDollar;
class YardShop;
class YardShopItem;

/// The gang's stall: a counter under a striped awning with the goods on it, the seller behind, an open suitcase of
/// bills and the seller's tray. Built below the parent at a place on the ground, the counter's front towards the yaw's
/// -z. `Root` holds what a gang member uses: give it the stall's markers. `GetOut` sends anyone else away.
struct YardStall {
    SceneObject& Object;
    YardShop& Part;
    SceneObject& Root;
    SceneObject& GetOut;
    Vec3 Front; ///< in the parent's space: where a customer stands
};
YardStall AddYardStall(SceneObject& i_Parent, Vec3 i_At, float i_Yaw = 0);

/// The stall's optional visit behind a video, on a yellow marker at `i_Marker` in the stall's space.
MarkerDay6& AddYardShopVisit(const YardStall& i_Stall, Vec3 i_Marker);
/// The mission of the stall: a green marker at `i_Marker` in the stall's space, whose purchases make its rounds. It
/// must be switched on only on the day that plays it, or it tops the coins up at every visit.
GreenMiniGameController& AddYardShopMission(SceneObject& i_Parent, const YardStall& i_Stall, Vec3 i_Marker,
                                            Ref<PlayerMoveController> i_Player, int i_Purchases = 3);

/// The goods' template, one look a thing, with its price tag.
Template<YardShopItem> YardShopItemTemplate();
std::vector<std::string> YardShopItemNames();
/// A bill of the suitcase.
Template<ShopDollar> ShopDollarTemplate();

} // namespace Cellblock
