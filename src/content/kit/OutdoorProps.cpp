/*
 * Builds outdoor scenery, from a bush to a watchtower, out of simple shapes added to the caller's
 * model. Heights count up from the ground at y = 0, and what has a front faces -z. Four of the
 * props mark one low part Solid, such as a trunk or a pole, while the tower uses a Block.
 */
#include "content/kit/Props.h"

namespace Cellblock::Props {

using namespace Palette;

void Tree(Model i_Model) {
    i_Model.Cone({0, 0.9f, 0}, 0.24f, 0.14f, 1.8f, k_WoodDark).Sides(8).Solid();
    i_Model.Ball({0, 2.7f, 0}, 1.1f, k_Grass).FadeDown(k_Leaf).Sides(12);
    for (const Vec3& at : {Vec3(-0.75f, 2.05f, -0.2f), Vec3(0.75f, 2.15f, -0.3f), Vec3(0.1f, 2.1f, 0.75f)})
        i_Model.Ball(at, 0.72f, k_Leaf).FadeDown(Shade(k_Leaf, 0.8f)).Sides(10);
}

void Bush(Model i_Model) {
    i_Model.Ball({0, 0.36f, 0}, 0.52f, k_Leaf).FadeDown(Shade(k_Leaf, 0.75f)).Sides(10).Solid();
    for (const float x : {-0.5f, 0.48f}) i_Model.Ball({x, 0.22f, -0.1f}, 0.36f, Shade(k_Leaf, 1.12f)).Sides(8);
}

void LampPost(Model i_Model) {
    i_Model.Cone({0, 0.25f, 0}, 0.18f, 0.11f, 0.5f, k_SteelDark).Sides(10).Solid();
    i_Model.Pipe({{0, 0.4f, 0}, {0, 3.6f, 0}, {0, 3.9f, -0.3f}, {0, 3.9f, -0.8f}}, 0.059f, k_Steel);
    i_Model.Cone({0, 3.8f, -0.85f}, 0.32f, 0.1f, 0.24f, k_SteelDark).Sides(12);
    i_Model.Ball({0, 3.66f, -0.85f}, 0.17f, k_Lamp).Sides(8).Glow();
}

void BasketballHoop(Model i_Model) {
    i_Model.Cylinder({0, 1.5f, 0}, 0.08f, 3, k_Steel).Solid();
    i_Model.Box({0, 3.05f, -0.12f}, {1.5f, 1, 0.08f}, k_White);
    // The board's front lies at z = -0.12 - 0.04 = -0.16. The panels sit 3 mm and 7 mm before it,
    // so that no two surfaces share a plane, and the smaller white one leaves a red rim 0.06 wide.
    i_Model.Panel({0, 2.95f, -0.163f}, {0.62f, 0.48f}, k_Danger);
    i_Model.Panel({0, 2.95f, -0.167f}, {0.5f, 0.36f}, k_White);
    i_Model.Torus({0, 2.72f, -0.45f}, 0.27f, 0.025f, k_Prisoner).Sides(12);
    // Each strand ends about 0.16 from the ring's axis and some 40 degrees round, so the net
    // narrows and slants.
    for (int i = 0; i < 8; ++i)
        i_Model.At({0, 2.7f, -0.45f}, 45.f * float(i))
            .Tube({0.27f, 0, 0}, {0.12f, -0.4f, 0.1f}, 0.012f, k_White)
            .Sides(4);
}

void Watchtower(Model i_Model) {
    // A quarter turn carries one corner leg, one pair of crossed braces and one window post to the
    // next side.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Model side = i_Model.At({}, yaw);
        side.Tube({1.2f, 0, -1.2f}, {0.9f, 4.2f, -0.9f}, 0.11f, k_Steel).Sides(6);
        for (const float x : {-1.f, 1.f})
            side.Tube({1.15f * x, 0.7f, -1.15f}, {-0.93f * x, 3.8f, -0.93f}, 0.05f, k_Steel).Sides(4);
        side.Box({1.1f, 5.6f, -1.1f}, {0.16f, 1, 0.16f}, k_Wall).Round(0);
    }
    i_Model.Box({0, 4.65f, 0}, {2.5f, 1, 2.5f}, k_WallLower).Round(0.06f);
    i_Model.Box({0, 5.6f, 0}, {2.2f, 1, 2.2f}, k_Sky).Round(0).Glow(0.5f);
    i_Model.Cutout({0, 6.1f, 0}, {{-1.6f, 0}, {1.6f, 0}, {1.6f, 0.12f}, {0, 0.95f}, {-1.6f, 0.12f}}, 3, k_Danger);
    i_Model.Cone({0.6f, 5.3f, -1.45f}, 0.28f, 0.18f, 0.4f, k_SteelDark).Turn({65, 0, 0}).Sides(10);
    i_Model.Ball({0.6f, 5.23f, -1.6f}, 0.2f, k_Lamp).Sides(8).Glow();
    // Spans the feet of the legs, which are not Solid themselves, up to height 4.
    i_Model.Block({0, 2, 0}, {2.4f, 4, 2.4f});
}

} // namespace Cellblock::Props
