/*
 * Builds the props of the yard's trade out of simple shapes. Each function adds its shapes to the
 * model it is given, in that model's own space, and keeps no state, so they can be called in any
 * order. Fine details are set a little proud of the surface behind them, since faces at the same
 * depth would flicker.
 */
#include "content/kit/TradeProps.h"

#include <cmath>
#include <string>

namespace Cellblock::Props {

using namespace Palette;

void Cup(Model i_Model, Color i_Color) {
    i_Model.Cone({0, 0, 0}, k_CupRadius, k_CupRadius * 0.62f, k_CupHeight, i_Color).Sides(16);
    // Centred on the cup's upper end, so half of its 0.012 thickness shows above as a raised base.
    i_Model.Cylinder({0, k_CupHeight, 0}, k_CupRadius * 0.62f, 0.012f, Shade(i_Color, 0.8f)).Sides(16);
    i_Model.Torus({0, 0.008f, 0}, k_CupRadius - 0.004f, 0.01f, k_White).Sides(16);
    // At 0.55 of the height the wall has narrowed to 1 - 0.38 * 0.55, about 0.79 of the mouth's
    // radius. A ring at 0.8 therefore just hugs it; a change to the taper or the height needs a
    // new factor.
    i_Model.Torus({0, k_CupHeight * 0.55f, 0}, k_CupRadius * 0.8f, 0.007f, k_White).Sides(16);
}

void ShellBall(Model i_Model, float i_Radius, Color i_Color) {
    i_Model.Ball({0, i_Radius, 0}, i_Radius, i_Color).Sides(12).Glow(0.3f);
}

void Bill(Model i_Model, int i_Value, Color i_Color) {
    // The layers climb in tiny steps: paper up to 0.006, the paler field up to 0.007, the disc at
    // 0.0075 and the figures at 0.008. The order of these heights keeps each one visible.
    i_Model.Box({0, 0.003f, 0}, {k_BillSize.x, 0.006f, k_BillSize.y}, i_Color).Round(0);
    i_Model.Box({0, 0.0065f, 0}, {k_BillSize.x * 0.86f, 0.001f, k_BillSize.y * 0.74f}, Shade(i_Color, 1.25f)).Round(0);
    i_Model.Disc({0, 0.0075f, 0}, k_BillSize.y * 0.3f, Shade(i_Color, 0.7f), k_BillSize.y * 0.22f);
    // Text faces -z, so the quarter turn about x makes it face up.
    i_Model.At({0, 0.008f, 0}, {90, 0, 0}).Text(std::to_string(i_Value), {}, 0.045f, Shade(i_Color, 0.45f));
}

void CardTable(Model i_Model, Vec2 i_Size, Color i_Top) {
    const float top = 0.6f;
    i_Model.Box({0, top - 0.02f, 0}, {i_Size.x, 0.04f, i_Size.y}, i_Top).Round(0.02f).Solid();
    i_Model.Box({0, top - 0.05f, 0}, {i_Size.x - 0.04f, 0.03f, i_Size.y - 0.04f}, k_WoodDark).Round(0);
    // The feet stand 0.02 further in along x than the leg tops: 0.47 against 0.49 for a table 1.1
    // wide. The tops end at 0.55, in the middle of the dark frame, which hides the joint.
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            i_Model
                .Tube({x * (i_Size.x / 2 - 0.08f), 0, z * (i_Size.y / 2 - 0.06f)},
                      {x * (i_Size.x / 2 - 0.06f), top - 0.05f, z * (i_Size.y / 2 - 0.05f)}, 0.02f, k_Steel)
                .Sides(5);
}

void Awning(Model i_Model, float i_Width, float i_Depth, float i_Height) {
    for (const float x : {-i_Width / 2, i_Width / 2}) {
        i_Model.Tube({x, 0, 0}, {x, i_Height, 0}, 0.04f, k_Steel).Sides(6);
        i_Model.Tube({x, 0, i_Depth}, {x, i_Height + 0.35f, i_Depth}, 0.04f, k_Steel).Sides(6);
    }
    // An odd number, so both outer stripes get the same colour.
    const int stripes = 7;
    const float width = i_Width / float(stripes), rise = 0.35f;
    // The canvas spans the slope from front to back posts. With a depth of 1.6 it is about 1.64
    // long and tilted 12.3 degrees; the turn is negative so that the back edge rises.
    const float slope = std::atan2(rise, i_Depth) * 57.2958f, length = std::hypot(rise, i_Depth);
    for (int i = 0; i < stripes; ++i) {
        const float x = -i_Width / 2 + width * (float(i) + 0.5f);
        const Color colour = i % 2 ? k_Paper : k_Danger;
        i_Model.Box({x, i_Height + rise / 2 + 0.03f, i_Depth / 2}, {width, 0.03f, length}, colour)
            .Turn({-slope, 0, 0})
            .Round(0);
        i_Model.Box({x, i_Height - 0.03f, -0.01f}, {width, 0.08f, 0.02f}, colour).Round(0);
        // A ball as wide as its stripe, flattened into the rounded lower edge of the hanging flap.
        i_Model.Ball({x, i_Height - 0.07f, -0.01f}, width / 2, colour).Scale({1, 0.25f, 0.2f});
    }
}

void Counter(Model i_Model, Vec2 i_Size, Color i_Front) {
    // The slab's front edge reaches z = -0.03 and so overhangs the slats below, which end at
    // -0.01.
    i_Model.Box({0, 0.98f, i_Size.y / 2}, {i_Size.x + 0.08f, 0.05f, i_Size.y + 0.06f}, k_Wood).Round(0.02f);
    i_Model.Box({0, 0.48f, i_Size.y / 2}, {i_Size.x, 0.96f, i_Size.y}, i_Front).Round(0.03f).Solid();
    for (float x = -i_Size.x / 2 + 0.2f; x < i_Size.x / 2; x += 0.4f)
        i_Model.Box({x, 0.48f, -0.005f}, {0.03f, 0.9f, 0.01f}, Shade(i_Front, 0.8f)).Round(0);
}

void OpenSuitcase(Model i_Model, Vec2 i_Size, Color i_Color) {
    const float depth = 0.12f, lid = 0.02f;
    i_Model.Box({0, 0.01f, 0}, {i_Size.x, 0.02f, i_Size.y}, i_Color).Round(0.01f);
    i_Model.Box({0, 0.021f, 0}, {i_Size.x - 0.04f, 0.002f, i_Size.y - 0.04f}, k_Purple).Round(0);
    // One loop makes all four walls: side picks left or right for the first box, front or back for
    // the second.
    for (const float side : {-1.f, 1.f}) {
        i_Model.Box({side * i_Size.x / 2, depth / 2, 0}, {0.025f, depth, i_Size.y}, i_Color).Round(0.01f);
        i_Model.Box({0, depth / 2, side * i_Size.y / 2}, {i_Size.x, depth, 0.025f}, i_Color).Round(0.01f);
    }
    // The lid has the floor's measures but stands upright, its lower edge at the height of the
    // walls: 0.55 deep, it spans 0.12 to 0.67.
    i_Model.Box({0, i_Size.y / 2 + depth, i_Size.y / 2 + 0.02f}, {i_Size.x, i_Size.y, lid}, i_Color).Round(0.01f);
    i_Model
        .Box({0, i_Size.y / 2 + depth, i_Size.y / 2 + 0.005f}, {i_Size.x - 0.06f, i_Size.y - 0.06f, 0.005f}, k_Purple)
        .Round(0);
    i_Model.Box({0, depth + 0.02f, -i_Size.y / 2 - 0.02f}, {0.16f, 0.03f, 0.03f}, k_Chrome).Round(0.01f);
    for (const float x : {-0.3f, 0.3f})
        i_Model.Box({x * i_Size.x, depth, -i_Size.y / 2 - 0.015f}, {0.05f, 0.04f, 0.02f}, k_Chrome).Round(0);
}

} // namespace Cellblock::Props
