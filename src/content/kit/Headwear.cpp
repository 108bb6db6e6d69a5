/*
 * Makes the things a figure wears on its head as closures: a returned Accessory draws nothing
 * until it is called with a FigureSculptor, and then adds its shapes to the head bone. Colours
 * passed in are captured by value, while hair and skin are read from the sculptor's Worn() during
 * that call, so one accessory can serve outfits with different hair. Close-fitting pieces go
 * through addShell, which wraps a patch round the skull between two lines of pitch. Tufts, balls
 * and drawn lines are added to that, placed by yaw and pitch or by coordinates of the head. On()
 * sets bone and colour, so it precedes the shapes it applies to.
 */
#include "content/kit/Headwear.h"

#include "content/kit/FigureSculptor.h"

#include <array>

namespace Cellblock {
namespace {

using namespace Palette;
using FigureRig::k_EyeHeight;
using FigureRig::k_HeadCentre;
using FigureRig::k_HeadRadii;

/// Pitches in degrees at every 18 degrees of yaw, from the middle of the forehead round to the nape.
using Hairline = std::array<float, FigureSculptor::k_HeadSides / 2 + 1>;

// Entry i belongs to i * 18 degrees on both sides of the head. The line falls from 34 at 54
// degrees to 6 at 72, which brings the hair down just ahead of the ear.
constexpr Hairline k_CommonHairline{47, 46, 43, 34, 6, 12, 2, -20, -31, -35, -36};
// Stretches a round lathe along z by the head's depth over its width, so that a hat's circle fits
// the oval skull.
constexpr Vec3 k_OvalOfHead{1, 1, k_HeadRadii.z / k_HeadRadii.x};

constexpr Hairline level(float i_Front, float i_Back) {
    Hairline line{};
    // Dividing by 10 relies on the line's eleven entries, so the last one is exactly i_Back.
    // level(44, 22) gives 37.4 at entry 3.
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = i_Front + (i_Back - i_Front) * float(i) / 10;
    return line;
}

/// Covers the head between two lines, from the yaw of one column on the right round the back to its mirror image (or
/// round the front, from a negative one). Its edges are tucked in.
void addShell(FigureSculptor& i_Sculptor, Color i_Color, const Hairline& i_Lower, const Hairline& i_Upper,
              float i_Thickness, int i_Rows = 5, int i_FirstColumn = 0) {
    constexpr int k_Sides = FigureSculptor::k_HeadSides;
    // With 20 sides, a first column of 0 gives all 20 columns, 3 gives 14 from column 3 round the
    // back to 17, and -5 gives 10 across the face from -5 to 5.
    const int columns = i_FirstColumn < 0 ? -2 * i_FirstColumn : k_Sides - 2 * i_FirstColumn;
    // Only the entry at the forehead decides this, so an upper line that is to close at the crown
    // must start at 90.
    const bool isOpenAbove = i_Upper.front() < 90;
    // The extra rows are the tucked edges: row -1 below, and row i_Rows + 1 above when the shell
    // is open there. Clamping the share puts them on the lower and upper line themselves.
    const int rows = i_Rows + (isOpenAbove ? 2 : 1);
    i_Sculptor.On(eBone::Head, i_Color);
    i_Sculptor.Patch(columns, rows, [&](float i_U, float i_V) {
        const int step = RoundToInt(i_U * float(columns)), column = i_FirstColumn + step;
        const int row = RoundToInt(i_V * float(rows)) - 1;
        // Folds a column onto the half circle that a Hairline describes: both 17 and -3 read entry
        // 3.
        const int at = std::min(std::abs(column), k_Sides - std::abs(column));
        const float share = Clamp01(float(row) / float(i_Rows));
        const bool isEnd = i_FirstColumn != 0 && (step == 0 || step == columns);
        const bool isTucked = row < 0 || row > i_Rows || isEnd;
        // Raised rows stand a few degrees inside the lines while tucked ones lie on them, so the
        // edge slopes down to the skin instead of ending in an open gap. A thickness of 0.025
        // gives 2 degrees, and from 0.05 up it stays at 4.
        const float inset = isTucked ? 0 : std::min(i_Thickness * 80, 4.f);
        const float pitch = Lerp(i_Lower[at] + inset, i_Upper[at] - (isOpenAbove ? inset : 0), share);
        return i_Sculptor.HeadAt(360.f * float(column) / k_Sides, pitch, isTucked ? 0.001f : i_Thickness);
    });
}

void addHair(FigureSculptor& i_Sculptor, const Hairline& i_Line, float i_Thickness) {
    addShell(i_Sculptor, i_Sculptor.Worn().Hair, i_Line, level(90, 90), i_Thickness);
}

/// A pointed lock of hair rooted on the head, its tip turned from straight up by the angles.
void addTuft(FigureSculptor& i_Sculptor, float i_Yaw, float i_Pitch, Vec3 i_Angles, float i_Radius, float i_Length) {
    // The profile is in units of radius and length and starts 0.35 lengths below the root, so the
    // blunt end is sunk in the head even when the lock leans. A length of 0.2 buries 0.07.
    i_Sculptor.On(eBone::Head, i_Sculptor.Worn().Hair)
        .At(i_Sculptor.HeadAt(i_Yaw, i_Pitch, 0.01f).Position, i_Angles, {i_Radius, i_Length, i_Radius})
        .Lathe({{0.6f, -0.35f}, {1, 0.05f}, {0.85f, 0.45f}, {0.42f, 0.82f}, {0, 1}}, 7);
}

void addBall(FigureSculptor& i_Sculptor, Color i_Color, Vec3 i_At, Vec3 i_Size, int i_Sides = 8, Vec3 i_Angles = {}) {
    i_Sculptor.On(eBone::Head, i_Color).At(i_At, i_Angles).Ellipsoid(i_Size, i_Sides);
}

/// A line drawn on the head through (yaw, pitch) points.
void addLine(FigureSculptor& i_Sculptor, Color i_Color, const std::vector<Vec2>& i_Way, float i_Lift, float i_Radius) {
    std::vector<Vec3> points;
    // The lift applies to the middle of the stroke, so its outer side stands at lift plus radius.
    for (const Vec2& step : i_Way) points.push_back(i_Sculptor.HeadAt(step.x, step.y, i_Lift).Position);
    i_Sculptor.On(eBone::Head, i_Color);
    i_Sculptor.Stroke(points, i_Radius);
}

// The point in front of an eye where a lens sits, with -1 and 1 for the two sides. Spectacles and
// Sunglasses both use it, so their lenses line up with the same frames.
Vec3 beforeEye(const FigureSculptor& i_Sculptor, float i_Side) {
    return i_Sculptor.FaceAt(i_Side * 0.115f, k_EyeHeight, 0.036f).Position;
}

void addFrames(FigureSculptor& i_Sculptor, Color i_Color) {
    // The bridge between the lenses; the loop below adds an arm on each side, from the lens's
    // outer edge back to yaw 88, about where the ear is.
    addLine(i_Sculptor, i_Color, {{-7, 8}, {0, 10}, {7, 8}}, 0.045f, 0.012f);
    for (const float side : {-1.f, 1.f})
        addLine(i_Sculptor, i_Color, {{side * 39, 9}, {side * 62, 10}, {side * 88, 10}}, 0.026f, 0.012f);
}

} // namespace

Accessory Headwear::ShortHair() {
    return [](FigureSculptor& i_Sculptor) { addHair(i_Sculptor, k_CommonHairline, 0.025f); };
}

Accessory Headwear::Quiff() {
    return [](FigureSculptor& i_Sculptor) {
        addHair(i_Sculptor, k_CommonHairline, 0.032f);
        addTuft(i_Sculptor, 32, 57, {52, 25, 0}, 0.085f, 0.15f);
        addTuft(i_Sculptor, 0, 60, {42, -22, 0}, 0.1f, 0.2f);
        addTuft(i_Sculptor, -34, 57, {52, -55, 0}, 0.085f, 0.17f);
        addTuft(i_Sculptor, 170, 62, {-40, -15, 0}, 0.04f, 0.13f);
    };
}

Accessory Headwear::Fringe() {
    return [](FigureSculptor& i_Sculptor) {
        // Starting at column 3 leaves the forehead bare up to 54 degrees of yaw on both sides, and
        // the upper line keeps the crown bare.
        addShell(i_Sculptor, i_Sculptor.Worn().Hair, k_CommonHairline, level(44, 22), 0.028f, 3, 3);
    };
}

Accessory Headwear::SlickedBack() {
    return [](FigureSculptor& i_Sculptor) {
        addHair(i_Sculptor, {46, 54, 56, 38, 4, 12, 2, -20, -31, -35, -36}, 0.036f);
        addBall(i_Sculptor, i_Sculptor.Worn().Hair, {0, 1.765f, 0.04f}, {0.3f, 0.15f, 0.42f}, 10, {6, 0, 0});
        // Chrome streaks along the sides. Their middle lies at 0.03, under the hair's 0.036, but
        // the radius of 0.024 lets them show.
        for (const float side : {-1.f, 1.f})
            addLine(i_Sculptor, k_Chrome, {{side * 66, 34}, {side * 90, 27}, {side * 116, 18}, {side * 135, 8}}, 0.03f,
                    0.024f);
    };
}

Accessory Headwear::Mohawk() {
    return [](FigureSculptor& i_Sculptor) {
        // Angles from the crown along the middle of the head, positive to the front. 35 becomes
        // yaw 0 and pitch 55, and -37 becomes yaw 180 and pitch 53; each lock leans by 0.85 of its
        // angle, so they fan out.
        for (const float angle : {35.f, 11.f, -13.f, -37.f, -61.f, -85.f})
            addTuft(i_Sculptor, angle < 0 ? 180 : 0, 90 - std::abs(angle), {angle * 0.85f, 0, 0}, 0.078f, 0.23f);
    };
}

Accessory Headwear::Afro() {
    return [](FigureSculptor& i_Sculptor) {
        const Color hair = i_Sculptor.Worn().Hair;
        addBall(i_Sculptor, hair, {0, 1.69f, -0.1f}, {0.82f, 0.6f, 0.7f}, 14, {-25, 0, 0});
        // Smaller balls break up the big one's outline over the forehead: 60 lands at yaw 72 and
        // pitch 41.4, 22 at yaw 26.4 and pitch 55.08.
        for (const float yaw : {-60.f, -22.f, 22.f, 60.f})
            addBall(i_Sculptor, hair, i_Sculptor.HeadAt(yaw * 1.2f, 63 - std::abs(yaw) * 0.36f, 0.05f).Position,
                    Vec3(0.25f));
    };
}

Accessory Headwear::Bun() {
    return [](FigureSculptor& i_Sculptor) {
        addHair(i_Sculptor, {60, 46, 37, 22, 2, 6, -10, -26, -34, -37, -38}, 0.045f);
        addBall(i_Sculptor, i_Sculptor.Worn().Hair, {0, 1.86f, -0.1f}, {0.3f, 0.25f, 0.28f}, 10);
        i_Sculptor.On(eBone::Head, k_Reward);
        i_Sculptor.Stroke({{-0.22f, 1.85f, -0.08f}, {0.23f, 1.95f, -0.1f}}, 0.018f);
    };
}

Accessory Headwear::Stubble() {
    return [](FigureSculptor& i_Sculptor) {
        const Color shadow = Lerp(i_Sculptor.Worn().Skin, i_Sculptor.Worn().Hair, 0.3f);
        // Ten columns from -5 to 5 read only entries 0 to 5, so the upper line can leave the
        // others at zero. The same holds for Beard.
        addShell(i_Sculptor, shadow, level(-75, -75), {-14, -15, -24, -22, -14, -14}, 0.005f, 5, -5);
    };
}

Accessory Headwear::Beard() {
    return [](FigureSculptor& i_Sculptor) {
        const Color hair = i_Sculptor.Worn().Hair;
        addShell(i_Sculptor, hair, level(-80, -60), {-36, -32, -20, -12, 4, -10}, 0.03f, 4, -5);
        // 142 degrees from straight up turns this lock downwards and forwards, off the chin.
        addTuft(i_Sculptor, 0, -52, {142, 0, 0}, 0.11f, 0.19f);
    };
}

Accessory Headwear::Moustache(float i_Droop) {
    return [i_Droop](FigureSculptor& i_Sculptor) {
        for (const float side : {-1.f, 1.f}) {
            const Vec3 root = i_Sculptor.FaceAt(side * 0.04f, 1.392f, 0.02f).Position;
            // Turning by 90 degrees lays the lock level with its tip outwards. A droop of 0.5
            // makes that 105, so the tip points 15 degrees below level, and -1 makes it 60, 30
            // above.
            i_Sculptor.On(eBone::Head, i_Sculptor.Worn().Hair)
                .At(root, {0, side * 16, -side * (90 + 30 * i_Droop)}, {0.034f, 0.12f, 0.028f})
                .Lathe({{0, -0.45f}, {0.85f, -0.25f}, {1, 0.2f}, {0.6f, 0.7f}, {0, 1}}, 6);
        }
    };
}

Accessory Headwear::PeakedCap(Color i_Color) {
    return [i_Color](FigureSculptor& i_Sculptor) {
        // Band and crown share this transform, so they tilt and stretch together. The crown starts
        // at the band's upper height but slightly inside it, at 0.305 against 0.31, which leaves
        // no slit.
        const Mat4 cap = Compose({0, 1.65f, -0.005f}, Euler(-13, 0, 0), k_OvalOfHead);
        i_Sculptor.On(eBone::Head, k_Ink)
            .SetTransform(cap)
            .Lathe({{0.285f, -0.01f}, {0.315f, -0.01f}, {0.31f, 0.06f}}, 16);
        i_Sculptor.On(eBone::Head, i_Color)
            .SetTransform(cap)
            .Lathe({{0.305f, 0.06f}, {0.365f, 0.13f}, {0.368f, 0.16f}, {0.335f, 0.19f}, {0.2f, 0.22f}, {0, 0.23f}}, 16);
        addBall(i_Sculptor, k_Ink, {0, 1.722f, 0.25f}, {0.46f, 0.045f, 0.3f}, 12, {12, 0, 0});
        addBall(i_Sculptor, k_Reward, {0, 1.82f, 0.285f}, {0.1f, 0.115f, 0.05f}, 6);
    };
}

Accessory Headwear::Beanie(Color i_Color) {
    return [i_Color](FigureSculptor& i_Sculptor) {
        addShell(i_Sculptor, i_Color, level(52, 5), level(90, 90), 0.05f, 4);
        // The brim is thicker than the cap and overlaps its lower edge, which it hides: at the
        // forehead it spans 38 to 62 while the cap begins at 52.
        addShell(i_Sculptor, Shade(i_Color, 0.82f), level(38, -12), level(62, 14), 0.066f, 1);
        addBall(i_Sculptor, k_Paper, {0, 1.86f, -0.05f}, Vec3(0.15f));
    };
}

Accessory Headwear::Headband(Color i_Color) {
    return [i_Color](FigureSculptor& i_Sculptor) {
        addShell(i_Sculptor, i_Color, level(37, 2), level(57, 24), 0.058f, 1);
    };
}

Accessory Headwear::ChefHat() {
    return [](FigureSculptor& i_Sculptor) {
        i_Sculptor.On(eBone::Head, k_White)
            .At({0, 1.66f, -0.01f}, {-10, 0, 0}, k_OvalOfHead)
            .Lathe({{0.29f, 0}, {0.27f, 0.17f}}, 14);
        // Five puffs in a ring, 72 degrees apart. The yaw is applied before the tilt of -10, so
        // the ring leans back just as the band does.
        for (const float yaw : {0.f, 72.f, 144.f, 216.f, 288.f})
            addBall(i_Sculptor, k_White,
                    Vec3(0, 1.92f, -0.05f) + Euler(-10, 0, 0) * Euler(0, yaw, 0) * k_Forward * 0.15f,
                    {0.36f, 0.3f, 0.36f});
    };
}

Accessory Headwear::Spectacles(Color i_Frame) {
    return [i_Frame](FigureSculptor& i_Sculptor) {
        addFrames(i_Sculptor, i_Frame);
        // The 90 degrees turn the lathe's axis from up to ahead, so the rim faces forwards, and
        // the 14 follow the curve of the face.
        for (const float side : {-1.f, 1.f})
            i_Sculptor.On(eBone::Head, i_Frame)
                .At(beforeEye(i_Sculptor, side), {90, side * 14, 0})
                .Lathe({{0.102f, -0.015f}, {0.102f, 0.008f}, {0.082f, 0.008f}, {0.082f, -0.015f}}, 14);
    };
}

Accessory Headwear::Sunglasses() {
    return [](FigureSculptor& i_Sculptor) {
        addFrames(i_Sculptor, k_Reward);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 lens = beforeEye(i_Sculptor, side);
            addBall(i_Sculptor, k_Ink, lens, {0.21f, 0.05f, 0.195f}, 12, {90, side * 14, 0});
            i_Sculptor.On(eBone::Head, k_Sky);
            // A glint on the lens's front, about half its thickness of 0.05 ahead of its middle.
            // The side term follows the lens's turn: 0.04 across at 14 degrees changes the depth
            // by about 0.01.
            i_Sculptor.Stroke({lens + Vec3(0.04f, 0.01f, 0.024f - side * 0.01f), lens + Vec3(0, 0.05f, 0.022f)}, 0.01f);
        }
    };
}

Accessory Headwear::EyePatch() {
    return [](FigureSculptor& i_Sculptor) {
        addBall(i_Sculptor, k_Ink, i_Sculptor.FaceAt(-0.115f, k_EyeHeight, 0.018f).Position, {0.175f, 0.075f, 0.2f}, 10,
                {90, -19, 0});
        // The strap runs from beside the ear across the patch and up over the other side of the
        // forehead.
        addLine(i_Sculptor, k_Ink, {{-90, -8}, {-65, -5}, {-42, 0}, {-20, 10}, {0, 26}, {22, 44}, {50, 52}}, 0.004f,
                0.014f);
    };
}

Accessory Headwear::Scar() {
    return [](FigureSculptor& i_Sculptor) {
        const Color scar = Lerp(i_Sculptor.Worn().Skin, k_Danger, 0.6f);
        addLine(i_Sculptor, scar, {{30, 68}, {36, 57}, {41, 46}, {45, 36}}, 0, 0.012f);
        // The two cross strokes are centred on the scar's own path, so they have to move with it.
        for (const Vec2& at : {Vec2(35, 59), Vec2(41, 46)})
            addLine(i_Sculptor, scar, {at - Vec2(9, 2), at + Vec2(9, 2)}, 0.001f, 0.011f);
    };
}

Accessory Headwear::Earring() {
    return [](FigureSculptor& i_Sculptor) {
        // Repeating the first point at the end closes the profile into a solid ring.
        i_Sculptor.On(eBone::Head, k_Reward)
            .At({k_HeadRadii.x + 0.04f, k_HeadCentre.y - 0.11f, 0}, {90, 20, 0})
            .Lathe({{0.04f, -0.01f}, {0.04f, 0.01f}, {0.022f, 0.01f}, {0.022f, -0.01f}, {0.04f, -0.01f}}, 8);
    };
}

Accessory Headwear::Cigar() {
    return [](FigureSculptor& i_Sculptor) {
        const Vec3 lips = FigureRig::k_Mouth + Vec3(-0.055f, 0.005f, -0.01f), way{-0.16f, -0.02f, 0.12f};
        i_Sculptor.On(eBone::Head, Shade(k_WoodDark, 0.75f));
        i_Sculptor.Stroke({lips, lips + way * 0.5f, lips + way}, 0.028f);
        // The ember sits 4% beyond the end and is thinner than the cigar, so only its tip glows
        // out.
        i_Sculptor.On(eBone::Head, k_Prisoner).SetGlow(1).At(lips + way * 1.04f).Ball(0.023f, 6);
    };
}

} // namespace Cellblock
