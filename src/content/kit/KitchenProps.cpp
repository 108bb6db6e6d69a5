/*
 * Builds kitchen furniture, utensils and food out of simple shapes added to the Model passed in,
 * with fronts towards -z. Furniture and food stand on y = 0, while the hood starts at its lower
 * edge and the rail's utensils hang down from its origin. Details on a surface sit a few
 * millimetres in front of it, so that the two do not flicker through each other. Measures such as
 * k_CounterHeight and the food lengths are shared constants, and the shapes are derived from them.
 */
#include "content/kit/KitchenProps.h"

namespace Cellblock::Props {

using namespace Palette;

namespace {

constexpr Color k_Carrot = Color::Hex(0xff8a1f), k_Tomato = Color::Hex(0xe8402f), k_Cucumber = Color::Hex(0x3f9a45);
constexpr Color k_Stalk = Color::Hex(0x3d8a3a), k_Enamel = Color::Hex(0xf2f5f7);

} // namespace

void SteelCounter(Model i_Model, Vec2 i_Size) {
    const float top = k_CounterHeight;
    i_Model.Box({0, top - 0.025f, 0}, {i_Size.x, 0.05f, i_Size.y}, k_Chrome).Round(0.015f).Solid();
    // The height and centre are chosen so that the cabinet's top ends at top - 0.05, right at the
    // underside of the slab.
    i_Model.Box({0, (top - 0.05f) / 2 + 0.08f, 0.02f}, {i_Size.x - 0.06f, top - 0.21f, i_Size.y - 0.08f}, k_Steel)
        .Round(0.02f);
    i_Model.Box({0, 0.04f, 0.04f}, {i_Size.x - 0.1f, 0.08f, i_Size.y - 0.16f}, k_SteelDark).Round(0);
    // One door for each full 0.55 of width, and at least one. A counter 1.8 wide gets 3, each
    // about 0.573 wide, with the first centred at x = -0.573.
    const int doors = std::max(1, int(i_Size.x / 0.55f));
    const float width = (i_Size.x - 0.08f) / float(doors);
    for (int i = 0; i < doors; ++i) {
        const float x = -i_Size.x / 2 + 0.04f + width * (float(i) + 0.5f);
        i_Model.Box({x, 0.48f, -i_Size.y / 2 + 0.045f}, {width - 0.04f, 0.66f, 0.02f}, Shade(k_Chrome, 0.92f))
            .Round(0.01f);
        // The handle sits on the door's right and ends 0.0125 behind the slab's front edge, so it
        // does not stick out from under the worktop.
        i_Model.Box({x + width * 0.32f, 0.62f, -i_Size.y / 2 + 0.025f}, {0.025f, 0.16f, 0.025f}, k_SteelDark).Round(0);
    }
}

void Fridge(Model i_Model) {
    i_Model.Box({0, 1, 0}, {0.9f, 2, 0.7f}, k_Enamel).Round(0.06f).Solid();
    i_Model.Panel({0, 1.32f, -0.352f}, {0.86f, 0.012f}, Shade(k_Enamel, 0.7f));
    for (const float y : {0.75f, 1.62f}) i_Model.Box({0.34f, y, -0.37f}, {0.05f, 0.42f, 0.05f}, k_Chrome).Round(0.02f);
    i_Model.Box({-0.2f, 1.72f, -0.36f}, {0.12f, 0.09f, 0.02f}, k_Danger).Round(0.01f);
    i_Model.Box({0.05f, 1.56f, -0.36f}, {0.1f, 0.1f, 0.02f}, k_Reward).Round(0.01f);
    i_Model.Panel({-0.1f, 1.1f, -0.353f}, {0.2f, 0.26f}, k_Paper).Turn({0, 0, 4});
    i_Model.Box({0, 0.04f, -0.33f}, {0.8f, 0.08f, 0.04f}, k_SteelDark).Round(0);
}

void Stove(Model i_Model) {
    const float top = k_CounterHeight;
    i_Model.Box({0, top / 2, 0}, {1.2f, top, 0.7f}, k_SteelDark).Round(0.03f).Solid();
    i_Model.Box({0, top + 0.01f, 0}, {1.22f, 0.03f, 0.72f}, k_Ink).Round(0.01f);
    // Two by two burners, matched by the four knobs on the front. The glowing disc lies just above
    // the hob's surface, which ends at top + 0.025, and the ring goes round it.
    for (const float x : {-0.3f, 0.3f})
        for (const float z : {-0.15f, 0.17f}) {
            i_Model.Torus({x, top + 0.035f, z}, 0.11f, 0.014f, k_Steel).Sides(14);
            i_Model.Disc({x, top + 0.03f, z}, 0.05f, k_Danger).Glow(0.4f);
        }
    i_Model.Box({0, 0.42f, -0.355f}, {0.96f, 0.5f, 0.02f}, k_Steel).Round(0.02f);
    i_Model.Panel({0, 0.44f, -0.368f}, {0.6f, 0.28f}, Color::Hex(0x1c2030));
    i_Model.Tube({-0.38f, 0.72f, -0.4f}, {0.38f, 0.72f, -0.4f}, 0.018f, k_Chrome);
    // Knobs at x = -0.4, -0.13, 0.14 and 0.41, tipped by 90 degrees so that their round faces look
    // ahead, and partly sunk into the front.
    for (int i = 0; i < 4; ++i)
        i_Model.Cylinder({-0.4f + 0.27f * float(i), 0.84f, -0.36f}, 0.035f, 0.04f, k_Chrome).Turn({90, 0, 0});
}

void Pot(Model i_Model, float i_Radius, Color i_Color) {
    // Body and handles follow the radius: 0.15 gives a height of 0.195, with the handles at 0.156.
    // The lid's thickness and its knob keep their size, so they look heavier on a small pot.
    const float height = i_Radius * 1.3f;
    i_Model.Cylinder({0, height / 2, 0}, i_Radius, height, i_Color).Round(0.02f);
    i_Model.Cylinder({0, height + 0.012f, 0}, i_Radius + 0.01f, 0.025f, Shade(i_Color, 0.85f)).Round(0.01f);
    i_Model.Ball({0, height + 0.04f, 0}, 0.025f, k_Ink);
    for (const float x : {-1.f, 1.f})
        i_Model.Box({x * (i_Radius + 0.03f), height * 0.8f, 0}, {0.07f, 0.025f, 0.06f}, k_Ink).Round(0.01f);
}

void CookerHood(Model i_Model) {
    // Four sides turn the cone into a pyramid, and the 45 degrees bring a flat side to the front
    // instead of a corner. It ends at y = 0.5, where the duct begins.
    i_Model.Cone({0, 0.25f, 0}, 0.75f, 0.3f, 0.5f, k_Chrome).Sides(4).Turn({0, 45, 0}).Scale({1.2f, 1, 0.75f});
    i_Model.Box({0, 1.2f, 0.1f}, {0.36f, 1.4f, 0.3f}, k_Chrome).Round(0.02f);
    i_Model.Panel({0, 0.03f, -0.1f}, {0.9f, 0.06f}, Shade(k_Chrome, 0.7f));
}

void PillBottle(Model i_Model) {
    i_Model.Cylinder({0, 0.07f, 0}, 0.055f, 0.14f, Color::Hex(0xf08a1c).WithAlpha(0.9f)).Round(0.015f);
    i_Model.Cylinder({0, 0.165f, 0}, 0.06f, 0.05f, k_White).Round(0.01f);
    // The label is a sleeve 0.002 wider than the bottle, and the text stands 0.003 before it.
    i_Model.Cylinder({0, 0.07f, 0}, 0.057f, 0.07f, k_Paper).Round(0);
    i_Model.Text("Zz", {0, 0.07f, -0.06f}, 0.04f, k_Purple);
}

void UtensilRail(Model i_Model) {
    i_Model.Tube({-0.7f, 0, -0.05f}, {0.7f, 0, -0.05f}, 0.015f, k_Chrome);
    // One hook for each utensil below. Their x values are repeated there, so a hook and what hangs
    // from it must be moved together.
    for (const float x : {-0.55f, -0.3f, 0.1f, 0.35f, 0.6f})
        i_Model.Tube({x, 0, -0.05f}, {x, -0.06f, -0.05f}, 0.006f, k_Steel);
    i_Model.Box({-0.55f, -0.22f, -0.05f}, {0.08f, 0.26f, 0.008f}, k_Chrome).Round(0.004f);
    i_Model.Box({-0.55f, -0.04f, -0.05f}, {0.03f, 0.1f, 0.02f}, k_Ink).Round(0.01f);
    i_Model.Rod({-0.3f, -0.06f, -0.05f}, {-0.3f, -0.34f, -0.05f}, 0.01f, k_Chrome);
    i_Model.Ball({-0.3f, -0.4f, -0.06f}, 0.06f, k_Chrome).Scale({1, 0.5f, 1});
    i_Model.Disc({0.1f, -0.28f, -0.06f}, 0.2f, k_Ink).Turn({-90, 0, 0});
    i_Model.Rod({0.1f, -0.06f, -0.06f}, {0.1f, -0.1f, -0.06f}, 0.015f, k_WoodDark);
    i_Model.Box({0.35f, -0.2f, -0.05f}, {0.04f, 0.3f, 0.008f}, k_Chrome).Round(0.004f);
    i_Model.Rod({0.6f, -0.06f, -0.05f}, {0.6f, -0.32f, -0.05f}, 0.012f, k_Wood);
}

void Carrot(Model i_Model) {
    const float half = k_CarrotLength / 2;
    // Turned to lie along z, with the thin end at exactly +half. For a length of 0.5 the cone
    // would be 0.38 long, from -0.13 to 0.25; the ball rounds off its thick end, and the leaves
    // take up the space behind.
    i_Model.Cone({0, 0.065f, 0.06f}, 0.065f, 0.012f, k_CarrotLength - 0.12f, k_Carrot).Turn({90, 0, 0});
    i_Model.Ball({0, 0.065f, -half + 0.125f}, 0.065f, k_Carrot);
    i_Model.Egg({0, 0.1f, -half + 0.04f}, {0.05f, 0.08f, 0.14f}, k_Stalk).Turn({-30, 0, 0});
    i_Model.Egg({0.03f, 0.08f, -half + 0.04f}, {0.05f, 0.06f, 0.12f}, k_Leaf).Turn({-10, 30, 0});
}

void Tomato(Model i_Model) {
    i_Model.Egg({0, 0.1f, 0}, {0.22f, 0.19f, k_TomatoLength}, k_Tomato);
    i_Model.Egg({0, 0.19f, 0}, {0.09f, 0.03f, 0.09f}, k_Stalk);
}

void Cucumber(Model i_Model) {
    // The centre's height is half the thickness, so it rests on y = 0.
    i_Model.Egg({0, 0.06f, 0}, {0.12f, 0.12f, k_CucumberLength}, k_Cucumber);
    for (const float z : {-0.16f, 0.f, 0.15f}) i_Model.Ball({0.035f, 0.105f, z}, 0.012f, Shade(k_Cucumber, 1.4f));
}

void TinCan(Model i_Model) {
    i_Model.Cylinder({0, 0.1f, 0}, 0.1f, k_TinLength - 0.02f, k_Chrome).Turn({90, 0, 0});
    i_Model.Cylinder({0, 0.1f, 0}, 0.102f, k_TinLength * 0.6f, k_Danger).Round(0).Turn({90, 0, 0});
    // The rims' middles are set in by their own thickness of 0.01, so the can with its rims
    // measures k_TinLength from end to end.
    for (const float z : {-1.f, 1.f})
        i_Model.Torus({0, 0.1f, z * (k_TinLength / 2 - 0.01f)}, 0.095f, 0.01f, k_Chrome).Turn({90, 0, 0});
}

} // namespace Cellblock::Props
