/*
 * Builds the yard for the arcade fight as one set and places the cameras that film it. The sky,
 * wall and yard functions all add to the same model through shifted copies of it, so the single
 * Build has to come after them. The stage's origin is the player's spot, with enemies coming along
 * x and the scenery behind at greater z.
 */
#include "content/arcade/ArcadeStage.h"

#include "content/arcade/ArcadeFighters.h"
#include "content/kit/Building.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/render/Camera.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr Vec3 k_OutOfSight{0, 40, -60}; ///< from the cabinet: above and behind every camera of the cell
constexpr Color k_Dusk = Color::Hex(0x5a3fb0), k_Sunset = Color::Hex(0xff9a6b), k_Brick = Color::Hex(0xc9645a);

void addSky(const Model& i_Set) {
    const Model sky = i_Set.At({0, 0, 9}).Shadowless();
    sky.Panel({0, 5, 0}, {16, 6.5f}, k_Dusk).FadeDown(k_Sunset).Glow();
    sky.Egg({-1.4f, 3.2f, -0.1f}, {3.4f, 3.4f, 0.02f}, k_Lamp).FadeDown(k_Reward).Glow();
    // Clouds lie nearer than the sun and the sun nearer than the sky, a tenth of a metre apart, so
    // they overlap in that order.
    for (const Vec3& cloud : {Vec3(-4.2f, 4.5f, -0.2f), Vec3(0.6f, 4.1f, -0.2f), Vec3(2.6f, 5.2f, -0.2f)}) {
        sky.Egg(cloud, {2.4f, 0.42f, 0.02f}, k_Pink).Glow();
        sky.Egg(cloud + Vec3(0.3f, 0.22f, 0), {1.2f, 0.5f, 0.02f}, k_Pink).Glow();
    }
    Props::Watchtower(i_Set.At({3.7f, 0, 6}, 15, 0.72f).Shadowless());
}

void addWall(const Model& i_Set) {
    const Model wall = i_Set.At({0, 0, 3}).Shadowless();
    wall.Panel({0, 1.15f, 0}, {11, 2.3f}, Shade(k_Brick, 0.8f)).Glow(0.5f);
    for (int row = 0; row < 5; ++row)
        for (int column = -5; column <= 5; ++column) {
            const float x = float(column) + (row % 2 ? 0.5f : 0);
            // A fixed pattern in place of chance: the remainder 0 to 3 gives tones from 0.94 to
            // 1.09. Row 0 begins 0.94, 1.09, 1.04, 0.99, so neighbours in a row always differ.
            const float tone = 0.94f + 0.05f * float((7 * row + 3 * (column + 5)) % 4);
            wall.Panel({x, 0.23f + 0.46f * float(row), -0.01f}, {0.93f, 0.39f}, Shade(k_Brick, tone)).Glow(0.5f);
        }
    wall.Box({0, 2.38f, 0}, {11, 0.18f, 0.4f}, k_Wall).Glow(0.3f);
    for (int coil = -12; coil <= 12; ++coil)
        wall.Torus({0.4f * float(coil), 2.72f, 0}, 0.27f, 0.022f, k_SteelDark).Turn({90, 35, 0}).Sides(10);
}

void addYard(const Model& i_Set) {
    i_Set.Block({0, -0.5f, 0}, {40, 1, 12});
    i_Set.Patch({0, 0, -1.5f}, {12, 9}, k_Sand).Glow(0.3f);
    // The ring shows how far the player reaches.
    i_Set.Disc({0, 0.005f, 0}, k_ArcadeReach, Shade(k_Reward, 1.25f)).Glow(0.4f);
    // The discs are raised by 0.005 and 0.01 to keep them from flickering against the ground and
    // each other.
    i_Set.Disc({0, 0.01f, 0}, k_ArcadeReach, k_White, k_ArcadeReach - 0.12f).Glow(0.7f);
    Props::Barrel(i_Set.At({-3.5f, 0, 2.4f}), k_WallLower);
    Props::Crate(i_Set.At({-2.6f, 0, 2.45f}, 12), 0.7f);
    Props::Bin(i_Set.At({3.4f, 0, 2.4f}));
    Props::TrafficCone(i_Set.At({2.6f, 0, 2.2f}));
    Props::Dumbbell(i_Set.At({-2, 0, -2.4f}, 30));
    Props::Drain(i_Set.At({1.9f, 0, -2.5f}));
}

} // namespace

SceneObject& AddArcadeStage(SceneObject& i_Cabinet) {
    const Model set;
    addSky(set);
    addWall(set);
    addYard(set);
    return set.Build(i_Cabinet, "ArcadeStage", k_OutOfSight);
}

void AddArcadeStageCamera(SceneObject& i_Parent, const SceneObject& i_Stage, std::shared_ptr<Texture> i_Picture) {
    SceneObject& eye = i_Parent.AddChild("StageCamera");
    // Placed by the stage's points although it hangs on the panel, so the panel decides when it
    // films and the stage what it sees.
    eye.SetPosition(i_Stage.TransformPoint({0, 3.2f, -9.6f}));
    eye.LookAt(i_Stage.TransformPoint({0, 1.55f, 0}));

    auto& camera = eye.Add<Camera>();
    camera.m_IsMain = false;
    camera.m_Target = std::move(i_Picture);
    // Reaches past the sky, 18.6 metres ahead of the eye, but not as far as the cell, some 70
    // metres off.
    camera.m_FarPlane = 25;
    camera.SetFieldOfView(40);
    camera.SetBackgroundColor(k_Dusk);
}

} // namespace Cellblock
