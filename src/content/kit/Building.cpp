/*
 * Builds floors, walls, fences and doors from points and rectangles on the ground plane, where the
 * y of a `Vec2` is the world's z. Most upright pieces are laid out along a run: `along` moves the
 * model to its start and turns +x towards its end, so the rest of the code works in plain lengths.
 * What is seen and what is solid are mostly separate, with uncoloured blocks doing the stopping.
 * Thin layers on the floor each have their own height, from the tiles at 0 up to the shade below
 * the walls at 0.008, so that they do not flicker.
 */
#include "content/kit/Building.h"

#include "engine/render/MeshBuilder.h"

namespace Cellblock::Building {
namespace {

using namespace Palette;

constexpr float k_DadoHeight = 1.15f, k_DoorHeight = 2.3f, k_SolidHeight = 3; // metres

/// The model with its origin at the start of a run, and +x along it.
Model along(const Model& i_Model, Vec2 i_From, Vec2 i_To) {
    // A positive yaw turns +x towards -z, hence the minus sign: a run towards +z needs a yaw of
    // -90. Local +z then points to the left of someone walking the run.
    return i_Model.At({i_From.x, 0, i_From.y}, -std::atan2(i_To.y - i_From.y, i_To.x - i_From.x) * k_RadToDeg);
}

/// Scatters detail the same way every time, without drawing on the game's generator.
RandomGenerator scatterFor(Vec2 i_A, Vec2 i_B) {
    // The seed comes from the coordinates alone, so the same piece looks the same on each build.
    // The absolute value matters, as converting a negative float to an unsigned integer is
    // undefined.
    return RandomGenerator(std::uint64_t(std::abs(i_A.x * 731 + i_A.y * 197 + i_B.x * 53 + i_B.y * 19)));
}

/// Where a grid of that pitch cuts a range, with the range's own ends.
std::vector<float> cutsOf(float i_From, float i_To, float i_Pitch) {
    std::vector<float> cuts{i_From};
    // The grid is anchored at the world's zero and not at the range, so adjoining floors line up.
    // From -1 to 5 with a pitch of 2 the cuts are -1, 0, 2, 4 and 5. The 0.01 margins stop a grid
    // line that coincides with an end from being added twice and leaving a sliver.
    for (float i = std::floor(i_From / i_Pitch + 0.01f) + 1; i * i_Pitch < i_To - 0.01f; ++i)
        cuts.push_back(i * i_Pitch);
    cuts.push_back(i_To);
    return cuts;
}

// The corners run clockwise as seen from above, which makes the face point up; this relies on the
// minimum being below the maximum on both axes.
void addFlat(MeshBuilder& io_Mesh, Vec2 i_Min, Vec2 i_Max, float i_Height) {
    const std::uint32_t first = io_Mesh.AddVertex({i_Min.x, i_Height, i_Min.y}, k_Up);
    io_Mesh.AddVertex({i_Min.x, i_Height, i_Max.y}, k_Up);
    io_Mesh.AddVertex({i_Max.x, i_Height, i_Max.y}, k_Up);
    io_Mesh.AddVertex({i_Max.x, i_Height, i_Min.y}, k_Up);
    io_Mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

// The block is half a metre thick with its top at height 0, flush with the visible floor.
void addFooting(const Model& i_Model, Rect i_Area) {
    i_Model.Block({i_Area.Center().x, -0.25f, i_Area.Center().y}, {i_Area.Size().x, 0.5f, i_Area.Size().y});
}

/// The upper part of a wall that runs along +x, with its dark cap.
void addUpperWall(const Model& i_Wall, float i_From, float i_To, float i_Bottom, const WallStyle& i_Style) {
    const float middle = (i_From + i_To) / 2, length = i_To - i_From, depth = i_Style.Thickness;
    // A wall that ends at or below this bottom gets no upper part, just the cap.
    if (i_Style.Height > i_Bottom)
        i_Wall
            .Box({middle, (i_Bottom + i_Style.Height) / 2, depth / 2}, {length, i_Style.Height - i_Bottom, depth},
                 i_Style.Upper)
            .Round(0)
            .Glow(0.35f);
    i_Wall.Box({middle, i_Style.Height + 0.03f, depth / 2}, {length + 0.05f, 0.08f, depth + 0.06f}, k_Steel).Round(0);
}

void addBricks(const Model& i_Wall, float i_Length, const WallStyle& i_Style, RandomGenerator i_Scatter) {
    const Vec2 brick(0.42f, 0.19f), patch(1.5f, 1.1f);
    // Only whole patches of 1.5 by 1.1 are used, starting 0.2 above the dado. A wall 3 m high has
    // room for one row, from 1.35 to 2.45.
    for (float y = k_DadoHeight + 0.2f; y + patch.y < i_Style.Height; y += patch.y)
        for (float x = 0.1f; x + patch.x < i_Length + 0.1f; x += patch.x) {
            if (i_Scatter.Value() < 0.4f) continue;
            // These ranges keep a cluster inside its patch: the farthest brick ends at 0.7 + 0.46
            // + 0.21 = 1.37 of 1.5 across, and at 1.025 of 1.1 up.
            const Vec2 at{x + i_Scatter.Range(0.25f, 0.7f), y + i_Scatter.Range(0.1f, 0.7f)};
            for (const Vec2& step : {Vec2(0, 0), Vec2(0.46f, 0), Vec2(0.23f, 0.23f)})
                if (i_Scatter.Value() < 0.85f)
                    i_Wall.Panel({at + step, -0.003f}, brick, Shade(i_Style.Upper, i_Scatter.Range(0.92f, 0.96f)))
                        .Glow(0.35f);
        }
}

void addGrille(const Model& i_Run, float i_Length, float i_Height, Color i_Color) {
    // The end posts stand at the outer edges, so the loop fills only the places between them: a
    // length of 2.8 has 10 gaps and 9 bars. At least two gaps means at least one bar, however
    // short the run.
    const int gaps = std::max(RoundToInt(i_Length / 0.28f), 2);
    for (int i = 1; i < gaps; ++i) {
        const float x = i_Length * float(i) / float(gaps);
        i_Run.Tube({x, 0.08f, 0}, {x, i_Height - 0.04f, 0}, 0.03f, i_Color).Sides(6);
    }
    for (const float y : {0.09f, i_Height - 0.05f}) i_Run.Box({i_Length / 2, y, 0}, {i_Length, 0.1f, 0.1f}, i_Color);
    if (i_Height > 2) i_Run.Box({i_Length / 2, 1.05f, 0}, {i_Length, 0.07f, 0.08f}, i_Color).Round(0);
    for (const float x : {0.f, i_Length})
        i_Run.Box({x, i_Height / 2 + 0.01f, 0}, {0.12f, i_Height + 0.02f, 0.13f}, i_Color);
}

} // namespace

void Floor(Model i_Model, Rect i_Area, const FloorStyle& i_Style) {
    const Vec2 centre = i_Area.Center();
    i_Model
        .Custom(
            {centre.x, 0, centre.y}, i_Style.First,
            [=](MeshBuilder& io_Mesh) {
                const std::vector<float> xs = cutsOf(i_Area.Min.x, i_Area.Max.x, i_Style.Tile);
                const std::vector<float> zs = cutsOf(i_Area.Min.y, i_Area.Max.y, i_Style.Tile);
                RandomGenerator scatter = scatterFor(i_Area.Min, i_Area.Max);
                for (size_t column = 1; column < xs.size(); ++column)
                    for (size_t row = 1; row < zs.size(); ++row) {
                        const Vec2 low(xs[column - 1], zs[row - 1]), high(xs[column], zs[row]);
                        // The colour follows the tile's place on the world grid, taken at its
                        // middle, so tiles cut off at an edge keep the pattern. Below zero the
                        // remainder can be -1, which still counts as odd.
                        const IVec2 square = glm::floor((low + high) / 2.f / i_Style.Tile);
                        const Color color = (square.x + square.y) % 2 ? i_Style.Second : i_Style.First;
                        // The mesh is placed at the centre of the area, so its vertices have to be
                        // relative to that.
                        addFlat(io_Mesh.SetColor(color.Shaded(scatter.Range(0.985f, 1.015f))), low - centre,
                                high - centre, 0);
                    }
                // This is half the width of a joint, and it grows more slowly than the tile: 0.014
                // for a tile of 1 and 0.028 for a tile of 4.
                const float grout = 0.014f * std::sqrt(i_Style.Tile);
                io_Mesh.SetColor(Shade(i_Style.Second, 0.87f));
                for (const float x : xs)
                    addFlat(io_Mesh, Vec2(x - grout, zs.front()) - centre, Vec2(x + grout, zs.back()) - centre, 0.001f);
                for (const float z : zs)
                    addFlat(io_Mesh, Vec2(xs.front(), z - grout) - centre, Vec2(xs.back(), z + grout) - centre, 0.001f);
            })
        .NoShadow();
    addFooting(i_Model, i_Area);
}

void Ground(Model i_Model, Rect i_Area, Color i_Color) {
    DistantGround(i_Model, i_Area, i_Color);
    addFooting(i_Model, i_Area);
}

// Unlike `Ground`, this adds no footing, so it is scenery with nothing solid beneath it.
void DistantGround(Model i_Model, Rect i_Area, Color i_Color) {
    const Vec2 centre = i_Area.Center(), half = i_Area.Size() / 2.f;
    i_Model
        .Custom({centre.x, 0, centre.y}, i_Color,
                [=](MeshBuilder& io_Mesh) {
                    addFlat(io_Mesh, -half, half, 0);
                    RandomGenerator scatter = scatterFor(i_Area.Min, i_Area.Max);
                    // That makes one spot for every two square metres: 50 on an area of 10 by 10,
                    // with the cap of 400 reached at 800 square metres.
                    for (int i = std::min(int(half.x * half.y * 2), 400); i > 0; --i) {
                        const Vec2 at = Vec2{scatter.Range(-1.f, 1.f), scatter.Range(-1.f, 1.f)} * (half - 0.3f);
                        const Vec2 size = Vec2(1, 0.5f) * scatter.Range(0.06f, 0.2f);
                        // Every third spot is lighter and lies a little higher, so where it
                        // overlaps a dark one the two do not share a plane.
                        addFlat(io_Mesh.SetColor(Shade(i_Color, i % 3 ? 0.93f : 1.14f)), at - size, at + size,
                                i % 3 ? 0.001f : 0.002f);
                    }
                })
        .NoShadow();
}

void Stripe(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Width, Color i_Color) {
    const float length = Distance(i_From, i_To);
    // The height clears the grout at 0.001 and the ground's spots at 0.002, and leaves room for
    // the hazard marks at 0.005.
    along(i_Model, i_From, i_To).Patch({length / 2, 0.004f, 0}, {length, i_Width}, i_Color);
}

void HazardStripe(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Width) {
    Stripe(i_Model, i_From, i_To, i_Width);
    const Model run = along(i_Model, i_From, i_To);
    const float half = i_Width / 2;
    // A mark is started only if its full period of two widths still fits. A run of 2 with a width
    // of 0.3 gets marks at 0.15, 0.75 and 1.35. Each is drawn upright and then turned by 90
    // degrees to lie flat.
    for (float x = half; x + 2 * i_Width <= Distance(i_From, i_To); x += 2 * i_Width)
        run.Cutout({x, 0.005f, 0}, {{0, -half}, {i_Width, -half}, {1.6f * i_Width, half}, {0.6f * i_Width, half}},
                   0.002f, k_SteelDark)
            .Turn({90, 0, 0})
            .NoShadow();
}

void Wall(Model i_Model, Vec2 i_From, Vec2 i_To, const WallStyle& i_Style) {
    const Model wall = along(i_Model, i_From, i_To).Shadowless();
    const float length = Distance(i_From, i_To), middle = length / 2, depth = i_Style.Thickness;
    // Even a low wall blocks up to 3 m: one with a height of 1 has a dado of 1 but a solid part of
    // 3.
    const float dado = std::min(k_DadoHeight, i_Style.Height), solid = std::max(i_Style.Height, k_SolidHeight);
    wall.Box({middle, dado / 2, depth / 2}, {length, dado, depth}, i_Style.Lower)
        .Round(0)
        .Glow(0.25f)
        .FadeDown(Shade(i_Style.Lower, 0.88f));
    // The trims are slightly longer and deeper than the wall, so their faces never coincide with
    // its own.
    wall.Box({middle, 0.07f, depth / 2}, {length + 0.01f, 0.14f, depth + 0.05f}, i_Style.Trim).Round(0);
    if (i_Style.Height > dado + 0.1f)
        wall.Box({middle, dado, depth / 2}, {length + 0.01f, 0.09f, depth + 0.05f}, i_Style.Trim).Round(0);
    addUpperWall(wall, 0, length, dado, i_Style);
    addBricks(wall, length, i_Style, scatterFor(i_From, i_To));
    // The wall casts no shadow, so this fading strip on the floor in front darkens its foot
    // instead.
    wall.Patch({middle, 0.008f, -0.3f}, {length, 0.6f}, k_Ink.WithAlpha(0.22f)).FadeDown(k_Ink.WithAlpha(0)).Glow();
    // The run is the wall's front face and the thickness extends to local +z. The order of the two
    // ends thus decides on which side the body lies.
    wall.Block({middle, solid / 2, depth / 2}, {length, solid, depth});
}

void Doorway(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Opening, const WallStyle& i_Style) {
    // The opening is centred: a run of 4 with an opening of 1.2 has walls from 0 to 1.4 and from
    // 2.6 to 4. Nothing solid is put between them.
    const float length = Distance(i_From, i_To), left = (length - i_Opening) / 2, right = length - left;
    if (left > 0.01f) {
        Wall(i_Model, i_From, Lerp(i_From, i_To, left / length), i_Style);
        Wall(i_Model, Lerp(i_From, i_To, right / length), i_To, i_Style);
    }
    const Model wall = along(i_Model, i_From, i_To).Shadowless();
    const float depth = i_Style.Thickness, height = std::min(k_DoorHeight, i_Style.Height + 0.1f);
    for (const float x : {left - 0.05f, right + 0.05f})
        wall.Box({x, height / 2, depth / 2}, {0.16f, height, depth + 0.14f}, k_SteelDark);
    // A wall lower than the door has nothing to carry over the opening, so it gets the two posts
    // and no lintel.
    if (i_Style.Height < k_DoorHeight) return;
    addUpperWall(wall, left, right, k_DoorHeight + 0.05f, i_Style);
    wall.Box({length / 2, k_DoorHeight + 0.06f, depth / 2}, {i_Opening + 0.3f, 0.16f, depth + 0.16f}, k_SteelDark);
}

void Room(Model i_Model, Rect i_Area, const WallStyle& i_Walls, const FloorStyle& i_Floor, unsigned i_Sides) {
    Floor(i_Model, i_Area, i_Floor);
    const Vec2 low = i_Area.Min, high = i_Area.Max, corner(i_Walls.Thickness, 0);
    const auto side = [&](unsigned i_Side, Vec2 i_From, Vec2 i_To) {
        // `i_Sides` is a set of bits. A side without a wall still gets an invisible barrier, so
        // the room is closed all round.
        i_Sides& i_Side ? Wall(i_Model, i_From, i_To, i_Walls) : Barrier(i_Model, i_From, i_To);
    };
    // The sides run clockwise as seen from above, which puts each wall's thickness outside the
    // area. The back and front walls are longer by one thickness at both ends to fill the corners.
    side(k_LeftWall, low, {low.x, high.y});
    side(k_BackWall, Vec2(low.x, high.y) - corner, high + corner);
    side(k_RightWall, high, {high.x, low.y});
    side(k_FrontWall, Vec2(high.x, low.y) + corner, low - corner);
}

void Barrier(Model i_Model, Vec2 i_From, Vec2 i_To) {
    const float length = Distance(i_From, i_To);
    // This block is centred on the run, whereas a wall lies wholly to one side of it.
    along(i_Model, i_From, i_To).Block({length / 2, k_SolidHeight / 2, 0}, {length, k_SolidHeight, 0.16f});
}

void Bars(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Height) {
    addGrille(along(i_Model, i_From, i_To), Distance(i_From, i_To), i_Height, k_Steel);
    Barrier(i_Model, i_From, i_To);
}

void Railing(Model i_Model, Vec2 i_From, Vec2 i_To) {
    const Model run = along(i_Model, i_From, i_To);
    const float length = Distance(i_From, i_To);
    // Posts stand about 1.5 apart, stretched to fit: a run of 4 has 3 spans and 4 posts. The
    // minimum of one span keeps both end posts and avoids a division by zero below.
    const int spans = std::max(RoundToInt(length / 1.5f), 1);
    for (int i = 0; i <= spans; ++i) {
        const float x = length * float(i) / float(spans);
        run.Tube({x, 0, 0}, {x, 0.85f, 0}, 0.04f, k_Steel);
        run.Cylinder({x, 0.02f, 0}, 0.09f, 0.04f, k_SteelDark).Sides(8);
    }
    run.Rod({0, 0.85f, 0}, {length, 0.85f, 0}, 0.055f, k_Reward);
    run.Tube({0, 0.45f, 0}, {length, 0.45f, 0}, 0.03f, k_Steel);
    Barrier(i_Model, i_From, i_To);
}

void Fence(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Height) {
    const Model run = along(i_Model, i_From, i_To);
    const float length = Distance(i_From, i_To);
    const int spans = std::max(RoundToInt(length / 2.5f), 1);
    for (int i = 0; i <= spans; ++i) {
        const float x = length * float(i) / float(spans);
        run.Cylinder({x, i_Height / 2 + 0.1f, 0}, 0.06f, i_Height + 0.2f, k_Steel).Sides(6);
    }
    for (const float y : {0.1f, i_Height}) run.Tube({0, y, 0}, {length, y, 0}, 0.04f, k_Steel).Sides(6);
    // The wires climb at 45 degrees, so they must start up to one height before the run to cover
    // its first corner. Each is clipped to the run: with a height of 2, the one starting at -1.8
    // is drawn from x 0 at 1.8 to x 0.2 at 2. Its mirror image makes the mesh.
    for (float start = 0.2f - i_Height; start < length; start += 0.45f) {
        const float from = std::max(start, 0.f), to = std::min(start + i_Height, length);
        run.Tube({from, from - start, 0}, {to, to - start, 0}, 0.014f, k_Chrome).Sides(3);
        run.Tube({length - from, from - start, 0}, {length - to, to - start, 0}, 0.014f, k_Chrome).Sides(3);
    }
    for (float x = 0.2f; x < length; x += 0.36f)
        run.Lathe({x, i_Height + 0.24f, 0}, {{0.21f, -0.015f}, {0.24f, 0}, {0.21f, 0.015f}, {0.21f, -0.015f}}, k_Chrome)
            .Sides(8)
            .Turn({0, 35, 90});
    Barrier(i_Model, i_From, i_To);
}

void BarredDoor(Model i_Model, float i_Width, float i_Height, bool i_IsLocked) {
    // The end posts are 0.12 wide and centred on the grille's ends, so the inset of 0.06 makes the
    // door exactly `i_Width` wide from the origin.
    addGrille(i_Model.At({0.06f, 0, 0}), i_Width - 0.12f, i_Height, k_SteelDark);
    // The lock sits at 1.05, or lower on a short door: a height of 1.5 puts it at 0.93.
    const Vec3 lock(i_Width - 0.24f, std::min(1.05f, i_Height * 0.62f), 0);
    if (i_IsLocked) {
        i_Model.Box(lock, {0.36f, 0.36f, 0.17f}, k_Reward).Round(0.05f);
        i_Model.Cylinder(lock + Vec3(0, 0.04f, 0), 0.05f, 0.18f, k_Ink).Turn({90, 0, 0});
        i_Model.Box(lock - Vec3(0, 0.04f, 0), {0.045f, 0.14f, 0.18f}, k_Ink).Round(0);
    } else {
        for (const float z : {-0.1f, 0.1f})
            i_Model.Rod(lock + Vec3(0, -0.22f, z), lock + Vec3(0, 0.22f, z), 0.025f, k_Chrome);
    }
    // The solid part has the standard door height whatever `i_Height` is, so a low gate cannot be
    // crossed either.
    i_Model.Block({i_Width / 2, k_DoorHeight / 2, 0}, {i_Width, k_DoorHeight, 0.14f});
}

void SteelDoor(Model i_Model, float i_Width, Color i_Color) {
    const float middle = i_Width / 2;
    i_Model.Box({middle, k_DoorHeight / 2, 0}, {i_Width, k_DoorHeight, 0.1f}, i_Color).Solid();
    i_Model.Box({middle, 0.25f, 0}, {i_Width - 0.2f, 0.3f, 0.12f}, k_Chrome);
    // The parts of the window share one centre and differ in depth: frame 0.14, pane 0.15 and bars
    // 0.17. Each thus stands out from the one before on both faces of the door.
    i_Model.Box({middle, 1.65f, 0}, {0.66f, 0.56f, 0.14f}, k_SteelDark).Round(0.05f);
    i_Model.Box({middle, 1.65f, 0}, {0.52f, 0.42f, 0.15f}, k_Sky).Round(0).Glow(0.6f);
    for (const float x : {-0.1f, 0.1f})
        i_Model.Box({middle + x, 1.65f, 0}, {0.035f, 0.44f, 0.17f}, k_SteelDark).Round(0);
    i_Model.Box({i_Width - 0.2f, 1.05f, 0}, {0.16f, 0.34f, 0.14f}, k_SteelDark);
    for (const float z : {-0.11f, 0.11f})
        i_Model.Rod({i_Width - 0.2f, 1.1f, z}, {i_Width - 0.42f, 1.1f, z}, 0.03f, k_Reward);
}

} // namespace Cellblock::Building
