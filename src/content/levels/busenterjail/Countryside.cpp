/*
 * Models the scenery around the level and hangs it under a parent as a few objects. The model
 * functions add shapes to a Model that the caller owns, and nothing enters the scene until that
 * Model is built. AddHorizon merges sky, city and hills into a single mesh and gives the clouds an
 * object of their own. AddRoad does the same for the ground, then gathers trees, fence, cows, sign
 * and traffic light in a second Model. Places come from fixed seeds and index arithmetic.
 */
#include "content/levels/busenterjail/Countryside.h"

#include "content/kit/Building.h"
#include "content/kit/Motions.h"
#include "content/kit/Props.h"
#include "content/levels/busenterjail/ArrivalLayout.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Cellblock {
namespace {

using namespace ArrivalLayout;
using namespace Palette;

constexpr float k_SkyRadius = 210; ///< metres
constexpr float k_RoadEnd = -170;
constexpr Color k_Haze = Color::Hex(0xfff1d6), k_HighSky = Color::Hex(0x4fb4f7);

/// One mesh, however far it spreads.
SceneObject& buildBackdrop(SceneObject& i_Parent, std::string i_Name, const Model& i_Model) {
    SceneObject& object = i_Parent.AddChild(std::move(i_Name));
    // Backdrop meshes throw no shadows, so the ground and the far scenery cost nothing there.
    AddMesh(object, i_Model.ToMesh()).m_CastsShadows = false;
    return object;
}

// Three rings stacked without a gap: y from -4 to 34 at radius 210, then up to 130 while narrowing
// to 147, then a cap that closes at 160. Neighbours share an edge and its colour, so the haze runs
// into the sky, and the sky into the high blue, with no visible seam.
void modelSky(const Model& i_Far) {
    const auto band = [&](std::vector<Vec2> i_Profile, Color i_Top, Color i_Bottom) {
        i_Far.Lathe({}, std::move(i_Profile), i_Top).FadeDown(i_Bottom).Sides(16).Glow();
    };
    band({{k_SkyRadius, 34}, {k_SkyRadius, -4}}, k_Sky, k_Haze);
    band({{k_SkyRadius * 0.7f, 130}, {k_SkyRadius, 34}}, k_HighSky, k_Sky);
    band({{0, 160}, {k_SkyRadius * 0.7f, 130}}, k_HighSky, k_HighSky);
}

void modelTower(const Model& i_At, Vec2 i_Size, Color i_Color, bool i_HasSpire) {
    i_At.Box({0, i_Size.y / 2, 0}, {i_Size.x, i_Size.y, 5}, i_Color)
        .Round(0)
        .FadeDown(Lerp(i_Color, k_Haze, 0.55f))
        .Glow(0.75f);
    if (i_HasSpire) i_At.Cone({0, i_Size.y + 3, 0}, i_Size.x * 0.4f, 0, 6, i_Color).Sides(4).Glow(0.75f);
    // Window rows start 2 m below the roof and step down by 2.8 while above 4: a tower 15 m high
    // has them at 13, 10.2, 7.4 and 4.6, and one of 6 m or less has none. They lie on the -z side,
    // which modelCity turns towards the middle of the scene.
    for (float y = i_Size.y - 2; y > 4; y -= 2.8f)
        for (const float x : {-0.27f, 0.f, 0.27f})
            i_At.Panel({x * i_Size.x, y, -2.8f}, {i_Size.x * 0.15f, 1.4f}, Shade(i_Color, 1.6f)).Glow();
}

void modelCity(const Model& i_Far) {
    const Color tints[] = {Color::Hex(0x8d9be0), Color::Hex(0xe79ab5), Color::Hex(0x6fb9d6), Color::Hex(0xb596dd),
                           Color::Hex(0xf2b48a)};
    RandomGenerator scatter(7);
    for (int i = 0; i < 30; ++i) {
        // Bearings run from 172 to 232.9 degrees. The downtown factor peaks near 203 and falls to
        // about 0.26 at the near end, which shapes the skyline. Even towers stand farther out and
        // taller than odd ones, so the back row shows above the front row.
        const float bearing = 172 + 2.1f * float(i), downtown = 1 - std::abs(bearing - 203) / 42;
        const Vec3 at = Euler(0, bearing, 0) * Vec3(0, 0, i % 2 ? 172 : 184);
        // The braces fix the order of the draws, width before height. Swapping them, or drawing
        // once more, changes the whole city.
        const Vec2 size{scatter.Range(6.f, 9.f), (i % 2 ? 24.f : 38.f) * downtown * scatter.Range(0.65f, 1.15f) + 3};
        modelTower(i_Far.At(at, bearing), size, tints[i % 5], i % 4 == 2);
    }
}

void modelHills(const Model& i_Far) {
    for (int i = 0; i < 17; ++i) {
        // Seventeen hills at steps of 17.5 degrees go from 240 through 360 round to 160, leaving
        // open the arc where the city stands. The remainder cycles through 0 to 3, giving heights
        // of 30, 39, 48 and 57.
        const float bearing = 240 + 17.5f * float(i), height = 30 + 9 * float(i * 5 % 4);
        const Color green = i % 2 ? Color::Hex(0x8fd39a) : Color::Hex(0x77c48f);
        i_Far.At({}, bearing).Egg({0, 0, i % 2 ? 190 : 175}, {84, height, 40}, green).Sides(14).Glow(0.6f);
    }
}

void addClouds(SceneObject& i_Horizon) {
    const Model clouds;
    for (int i = 0; i < 16; ++i) {
        const Model cloud =
            clouds.At({}, 22.5f * float(i)).At({0, 36 + 13 * float(i * 3 % 4), 150}, 0, i % 3 ? 1 : 1.3f);
        // x and y place a puff; z is its size, not a depth.
        for (const Vec3& puff : {Vec3(0, 1.2f, 10), Vec3(-6.5f, 0, 7), Vec3(6.5f, -0.2f, 6.5f)})
            cloud.Egg({puff.x, puff.y, 0}, {puff.z * 1.35f, puff.z * 0.85f, 5}, k_White).Sides(10).Glow(0.85f);
    }
    // The clouds need their own object: a spin on the horizon itself would turn the city and the
    // hills too.
    buildBackdrop(i_Horizon, "Clouds", clouds).Add<Wobble>().m_Spin = {0, 0.5f, 0};
}

void modelTarmac(const Model& i_Land) {
    constexpr float k_Left = k_RoadX - k_RoadHalfWidth, k_Right = k_RoadX + k_RoadHalfWidth, k_Verge = 0.7f;
    constexpr float k_Far = 260;
    const auto lay = [&](float i_Left, float i_Right, Color i_Color) {
        i_Land.Patch({(i_Left + i_Right) / 2, 0, -k_Far / 2}, {i_Right - i_Left, k_Far}, i_Color);
    };
    // The five strips meet edge to edge at y = 0 and must not overlap, since patches in one plane
    // flicker. They cover z from -260 to 0. For positive z the grass below starts at the yard's
    // edge, and the forecourt paves the inside.
    lay(-k_Far, k_Left - k_Verge, k_Grass);
    lay(k_Left - k_Verge, k_Left, k_Sand);
    lay(k_Left, k_Right, k_Asphalt);
    lay(k_Right, k_Right + k_Verge, k_Sand);
    lay(k_Right + k_Verge, k_Far, k_Grass);
    for (const float side : {-1.f, 1.f}) {
        i_Land.Patch({side * (k_Far + k_YardHalfWidth) / 2, 0, k_Far / 2}, {k_Far - k_YardHalfWidth, k_Far}, k_Grass);
        i_Land.Patch({k_RoadX + side * (k_RoadHalfWidth - 0.3f), 0.01f, k_RoadEnd / 2}, {0.14f, -k_RoadEnd}, k_Paper);
    }
    // Dashes 2 m long, one every 4 m, the first from z = -2 to -4. Like the edge lines they lie
    // 0.01 above the asphalt.
    for (float z = -3; z > k_RoadEnd; z -= 4) i_Land.Patch({k_RoadX, 0.01f, z}, {0.18f, 2}, k_Reward);
}

/// Tufts and flowers, which show the speed.
void modelMeadow(const Model& i_Land) {
    RandomGenerator scatter(3);
    const Color petals[] = {k_White, k_Reward, k_Pink};
    for (int i = 0; i < 420; ++i) {
        // Two spots in three go to the right of the road, in a narrower band, so that side is
        // denser.
        const float x = k_RoadX + (i % 3 ? scatter.Range(4.3f, 8.f) : -scatter.Range(4.3f, 13.f));
        const Model spot = i_Land.At({x, 0, scatter.Range(-72.f, -2.f)}, 37.f * float(i));
        // This test also keeps the index into the three petal colours within range.
        if (i % 5 < 3) {
            spot.Disc({0, 0.05f, 0}, 0.11f, petals[i % 5]).Sides(6).Glow(0.5f);
            spot.Disc({0, 0.07f, 0}, 0.04f, k_Prisoner).Sides(4);
        } else {
            for (const float lean : {-28.f, 0.f, 28.f})
                spot.At({}, {0, 0, lean}).Cone({0, 0.12f, 0}, 0.045f, 0, 0.26f, k_Leaf).Round(0).Sides(3);
        }
    }
}

void modelRoadSign(const Model& i_At, std::string i_Text, Color i_Color) {
    for (const float x : {-1.1f, 1.1f}) i_At.Tube({x, 0, 0.1f}, {x, 2.6f, 0.1f}, 0.07f, k_Steel).Sides(6);
    i_At.Box({0, 2.7f, 0}, {3.4f, 1.7f, 0.12f}, k_Paper).Round(0.06f);
    i_At.Panel({0, 2.7f, -0.07f}, {3.2f, 1.5f}, i_Color).Glow(0.5f);
    i_At.Text(std::move(i_Text), {0, 2.7f, -0.09f}, 0.5f, k_White);
}

void modelCow(const Model& i_At) {
    i_At.Box({0, 0.95f, 0}, {1.7f, 0.95f, 0.95f}, k_White).Round(0.3f);
    i_At.Box({1, 1.4f, 0}, {0.65f, 0.65f, 0.6f}, k_White).Round(0.2f);
    i_At.Egg({1.32f, 1.28f, 0}, {0.36f, 0.38f, 0.52f}, k_Pink).Sides(8);
    for (const float side : {-1.f, 1.f}) {
        // The patches are deeper than the body, 1.08 against 0.95, so they show on both flanks.
        i_At.Egg({side * 0.3f, 1.05f + side * 0.1f, 0}, {0.55f, 0.5f, 1.08f}, k_Ink).Sides(8);
        i_At.Ball({1.2f, 1.56f, side * 0.24f}, 0.06f, k_Ink).Sides(5);
        i_At.Cone({0.95f, 1.82f, side * 0.2f}, 0.06f, 0, 0.25f, k_Sand).Sides(4);
        for (const float x : {-0.55f, 0.55f}) i_At.Tube({x, 0, side * 0.28f}, {x, 0.6f, side * 0.28f}, 0.11f, k_Paper);
    }
}

void modelRoadside(const Model& i_Road) {
    // The second number is z. It is negative throughout the list, so the remainder below stays
    // within 0 to 2: z = -68 gives 2 and a scale of 1.35.
    for (const Vec2& at :
         {Vec2(-7.5f, -60), Vec2(-12, -68), Vec2(7, -72), Vec2(-8, -82), Vec2(-9, -45), Vec2(-13, -38),
          Vec2(-7.5f, -27), Vec2(-12, -19), Vec2(-12, -8), Vec2(9, -8), Vec2(-22, -56), Vec2(-23, -31)})
        Props::Tree(i_Road.At({at.x, 0, at.y}, 40 * at.y, 1.15f + 0.1f * float(int(-at.y) % 3)));
    for (float z = -78; z < -4; z += 3) {
        i_Road.Box({-5, 0.5f, z}, {0.16f, 1, 0.16f}, k_Paper).Round(0);
        for (const float y : {0.4f, 0.8f}) i_Road.Box({-5, y, z + 1.5f}, {0.07f, 0.12f, 3}, k_Paper).Round(0);
    }
    modelCow(i_Road.At({-7.5f, 0, -36}, 20));
    modelCow(i_Road.At({-9.5f, 0, -53}, -40));
    modelRoadSign(i_Road.At({-5.9f, 0, -12}, -12), "LAST EXIT\n25 YEARS", k_Leaf);
}

void addTrafficLight(SceneObject& i_Road, const Model& i_Roadside) {
    constexpr Vec3 k_Head{-3.9f, 4.1f, k_BusStart.z + 1.5f};
    i_Roadside.Tube(WithY(k_Head, 0), k_Head, 0.08f, k_Steel).Sides(8);
    i_Roadside.Box(k_Head, {0.62f, 1.25f, 0.4f}, k_Reward).Round(0.14f);
    // The dark egg joins the roadside mesh, while the lamp is an object that a clip can switch by
    // name. The lamp is slightly larger and hides the dark egg until it is switched off.
    const auto addLamp = [&](const char* i_Name, float i_Y, Color i_Color) {
        i_Roadside.Egg(k_Head + Vec3(0, i_Y, 0), {0.44f, 0.44f, 0.62f}, k_SteelDark).Sides(10);
        const Model lamp;
        lamp.Egg({}, {0.48f, 0.48f, 0.72f}, i_Color).Sides(10).Glow().NoShadow();
        lamp.Build(i_Road, i_Name, k_Head + Vec3(0, i_Y, 0));
    };
    addLamp("RedLight", 0.28f, Color::Hex(0xff4a45));
    addLamp("GreenLight", -0.28f, k_Go);
}

} // namespace

void AddHorizon(SceneObject& i_Parent) {
    const Model far;
    modelSky(far);
    modelCity(far);
    modelHills(far);
    SceneObject& horizon = buildBackdrop(i_Parent, "Horizon", far);
    // The bearings and radii of the sky, city, hills and clouds count from this point.
    horizon.SetLocalPosition({k_RoadX, 0, -25});
    addClouds(horizon);
}

SceneObject& AddRoad(SceneObject& i_Parent) {
    const Model land;
    modelTarmac(land);
    modelMeadow(land);
    SceneObject& road = buildBackdrop(i_Parent, "Road", land);
    SceneObject& side = road.AddChild("Roadside", k_Gate);
    const Model roadside;
    modelRoadside(roadside);
    // Must come before BuildOn, because it still adds the post and the housing to the roadside
    // model.
    addTrafficLight(side, roadside);
    roadside.BuildOn(side);
    return side;
}

} // namespace Cellblock
