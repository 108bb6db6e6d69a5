/*
 * Builds each prop from simple shapes, with the floor at y = 0 and boxes placed by their centres,
 * so that a box's top is its y plus half its height. Some props make a visible part solid; the
 * bleachers and the tyres lay separate blocks over their shapes instead. Parts rest on one another
 * by matching numbers alone, so moving one means checking its neighbours.
 */
#include "content/kit/YardProps.h"

#include "content/kit/Props.h"

namespace Cellblock::Props {

using namespace Palette;

void Bleachers(Model i_Model, float i_Length, int i_Rows) {
    const Color seats[] = {k_Guard, k_Paper, k_Prisoner};
    for (int row = 0; row < i_Rows; ++row) {
        const float y = k_BleacherSeat + k_BleacherRise * float(row), z = k_BleacherDepth * float(row);
        // Half the thickness is taken off, which puts the seat's top exactly at y. The colours
        // repeat every three rows; the 3 must match the array's length.
        i_Model.Box({0, y - 0.05f, z}, {i_Length, 0.1f, 0.42f}, seats[row % 3]).Round(0.04f);
        i_Model.Box({0, y - 0.2f, z + 0.3f}, {i_Length, 0.06f, 0.3f}, k_SteelDark).Round(0);
        for (float x = -i_Length / 2 + 0.3f; x < i_Length / 2; x += 2)
            i_Model.Tube({x, 0, z}, {x, y - 0.1f, z}, 0.05f, k_Steel).Sides(6);
    }
    // Measured from the last row, so there must be at least one. Three rows give a rail 2.25 m up
    // and 1.85 m back.
    const float top = k_BleacherSeat + k_BleacherRise * float(i_Rows - 1) + 0.9f;
    const float back = k_BleacherDepth * float(i_Rows - 1) + 0.35f;
    for (const float x : {-i_Length / 2, i_Length / 2}) {
        i_Model.Tube({x, 0, back}, {x, top, back}, 0.05f, k_Steel).Sides(6);
        i_Model.Tube({x, 0, -0.2f}, {x, top, back}, 0.04f, k_Steel).Sides(6);
    }
    i_Model.Tube({-i_Length / 2, top, back}, {i_Length / 2, top, back}, 0.04f, k_Reward).Sides(6);
    // One block a row, from the floor up to the seat. Each is as deep as the rows are apart, so
    // they meet without gaps and form stairs.
    for (int row = 0; row < i_Rows; ++row) {
        const float y = k_BleacherSeat + k_BleacherRise * float(row);
        i_Model.Block({0, y / 2, k_BleacherDepth * float(row)}, {i_Length, y, k_BleacherDepth});
    }
}

void PicnicTable(Model i_Model, float i_Length) {
    i_Model.Box({0, 0.74f, 0}, {i_Length, 0.07f, 0.8f}, k_Wood).Round(0.03f).Solid();
    for (const float side : {-1.f, 1.f}) {
        i_Model.Box({0, 0.44f, side * 0.68f}, {i_Length, 0.06f, 0.3f}, k_WoodDark).Round(0.03f).Solid();
        for (const float x : {-0.38f * i_Length, 0.38f * i_Length}) {
            i_Model.Tube({x, 0, side * 0.8f}, {x, 0.72f, side * 0.1f}, 0.04f, k_Steel).Sides(5);
        }
    }
    // The things on the table keep their places whatever its length; this one and the next need a
    // table at least 1 m long.
    i_Model.Box({-0.2f, 0.8f, 0.05f}, {0.36f, 0.04f, 0.26f}, k_Paper).Round(0.01f);
    i_Model.Box({0.35f, 0.8f, -0.1f}, {0.3f, 0.04f, 0.22f}, k_Guard).Round(0.01f);
}

void GuardBooth(Model i_Model) {
    i_Model.Box({0, 1.25f, 0}, {2, 2.5f, 2}, k_Wall).Round(0.06f).Solid();
    i_Model.Box({0, 0.35f, 0}, {2.04f, 0.7f, 2.04f}, k_WallLower).Round(0.05f);
    i_Model.Box({0, 2.62f, 0}, {2.4f, 0.24f, 2.4f}, k_GuardDark).Round(0.06f);
    i_Model.Box({0.35f, 1.55f, -1.01f}, {1, 0.7f, 0.04f}, k_Sky).Round(0).Glow(0.5f);
    i_Model.Box({0.35f, 1.55f, -1.02f}, {1.12f, 0.82f, 0.02f}, k_White).Round(0);
    i_Model.Box({-0.55f, 1.05f, -1.02f}, {0.6f, 2, 0.04f}, k_Guard).Round(0.02f);
    i_Model.Ball({-0.35f, 1.05f, -1.06f}, 0.04f, k_Reward);
    i_Model.Box({0.35f, 2.25f, -1.04f}, {0.9f, 0.26f, 0.03f}, k_GuardDark).Round(0);
    // Half a centimetre in front of the board, whose face is at z = -1.055, so that the board does
    // not hide the letters.
    i_Model.Text("GUARD", {0.35f, 2.25f, -1.06f}, 0.16f, k_White);
    i_Model.Ball({0.85f, 2.9f, 0.6f}, 0.12f, k_Danger).Glow(0.6f);
}

void WeightBench(Model i_Model) {
    i_Model.Box({0, 0.45f, 0.2f}, {0.34f, 0.1f, 1.2f}, k_Danger).Round(0.04f).Solid();
    i_Model.Tube({0, 0, 0.2f}, {0, 0.42f, 0.2f}, 0.05f, k_SteelDark).Sides(6);
    for (const float x : {-0.5f, 0.5f}) i_Model.Tube({x, 0, -0.3f}, {x, 1.05f, -0.3f}, 0.035f, k_Steel).Sides(6);
    i_Model.Tube({-0.95f, 1.08f, -0.3f}, {0.95f, 1.08f, -0.3f}, 0.022f, k_Chrome).Sides(6);
    for (const float x : {-0.8f, 0.8f}) {
        i_Model.Cylinder({x, 1.08f, -0.3f}, 0.24f, 0.08f, k_Ink).Turn({0, 0, 90}).Round(0.02f);
        // Scaling x moves the smaller disc outwards at either end: 0.8 becomes 0.872, just clear
        // of the larger one and still on the bar, which ends at 0.95.
        i_Model.Cylinder({x * 1.09f, 1.08f, -0.3f}, 0.18f, 0.05f, k_SteelDark).Turn({0, 0, 90}).Round(0.01f);
    }
}

void DumbbellRack(Model i_Model) {
    i_Model.Box({0, 0.55f, 0}, {1.6f, 0.06f, 0.4f}, k_SteelDark).Round(0.02f).Solid();
    i_Model.Box({0, 0.25f, 0}, {1.6f, 0.05f, 0.4f}, k_SteelDark).Round(0.02f);
    for (const float x : {-0.75f, 0.75f}) i_Model.Box({x, 0.3f, 0}, {0.06f, 0.6f, 0.4f}, k_Steel).Round(0.01f);
    for (int i = 0; i < 4; ++i) {
        // Gives -0.54, -0.18, 0.18 and 0.54, which centres the four on the shelf.
        const float x = -0.54f + 0.36f * float(i);
        Dumbbell(i_Model.At({x, 0.63f, 0}, 90));
        Dumbbell(i_Model.At({x, 0.33f, 0}, 90));
    }
}

void Tyres(Model i_Model, int i_Count) {
    for (int i = 0; i < i_Count; ++i)
        i_Model.Torus({0.04f * float(i % 2), 0.13f + 0.22f * float(i), 0}, 0.36f, 0.13f, k_Ink).Sides(14);
    // Three tyres get a block 0.66 m high, though the top one reaches 0.70 m: they are 0.26 m
    // thick but only 0.22 m apart, so they sink into each other.
    i_Model.Block({0, 0.11f * float(i_Count), 0}, {0.95f, 0.22f * float(i_Count), 0.95f});
}

} // namespace Cellblock::Props
