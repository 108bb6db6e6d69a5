#include "content/sets/FreeRunJail.h"

#include "content/kit/Building.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_CellSide = 4, k_PanelHeight = 2.6f; // metres

/// A wall with a shut steel door over the front of a hallway cell, with its sign above and its name on the floor.
void addSideDoor(const Model& i_Set, const FreeRunJail::Door& i_Door, std::string i_Name, Color i_Color) {
    const float side = i_Door.Opening.x < 0 ? -1.f : 1.f;
    const Model panel = i_Set.At(i_Door.Opening, side * 90);
    Doorway(panel, {-k_CellSide / 2, -0.06f}, {k_CellSide / 2, -0.06f}, 1.4f,
            {.Height = k_PanelHeight, .Lower = i_Color, .Trim = Shade(i_Color, 0.7f)});
    SteelDoor(panel.At({-0.7f, 0, -0.12f}), 1.4f, Shade(i_Color, 0.85f));
    Props::Sign(panel.At({0, 2.42f, -0.2f}), i_Name, Shade(i_Color, 0.6f), 0.2f);
    // A blade sign out from the wall, which faces down the hallway, where the camera is.
    const Model blade = i_Set.At(i_Door.Opening + Vec3(-side * 0.55f, 2.55f, -0.9f));
    blade.Box({side * 0.3f, 0.22f, 0}, {0.62f, 0.05f, 0.05f}, k_SteelDark).Round(0);
    Props::Sign(blade, i_Name, Shade(i_Color, 0.6f), 0.17f);
    Props::WallLamp(panel.At({1.25f, 2.05f, -0.18f}), k_Reward);
    i_Set.At(i_Door.InFront + Vec3(-side * 0.55f, 0.012f, 0), Vec3(90, 0, 0))
        .Text(i_Name, {}, 0.36f, k_Paper.WithAlpha(0.8f));
}

void addYardGate(const Model& i_Set) {
    const Model end = i_Set.At({0, 0, CellBlock::k_Hallway.Max.y});
    Props::Sign(end.At({0, 2.85f, -0.05f}), "YARD  ☀", k_Go, 0.3f);
    Stripe(i_Set, {0, 18.5f}, {0, 23.6f}, 0.5f, k_Go.WithAlpha(0.5f));
}

} // namespace

FreeRunJail BuildFreeRunJail(SceneObject& i_Parent) {
    const CellBlock block = BuildCellBlock(i_Parent);
    const Model set;
    addSideDoor(set, FreeRunJail::k_Gym, "GYM", k_Guard);
    addSideDoor(set, FreeRunJail::k_Kitchen, "KITCHEN", k_Danger);
    addSideDoor(set, FreeRunJail::k_DayRoom, "DAY ROOM", k_Leaf);
    addSideDoor(set, FreeRunJail::k_MailRoom, "MAIL ROOM", k_Purple);
    addSideDoor(set, FreeRunJail::k_Records, "RECORDS", k_SteelDark);
    addYardGate(set);
    set.Build(block.Root, "SideDoors");
    return {.Block = block, .YardGate = block.ExitDoor};
}

} // namespace Cellblock
