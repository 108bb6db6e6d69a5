/*
 * Each function returns a closure that adds its piece to a figure when it is run on a sculptor.
 * Colours and digits are captured by value, because the closure outlives the call that made it,
 * while the wearer's skin is read from the sculptor only at that moment. Panels are given as two
 * rows, each with a height and its two x limits, and studs and bands are lathed from pairs of
 * radius and height. Small lifts and layer numbers keep the pieces clear of the clothes and of
 * each other.
 */
#include "content/kit/Bodywear.h"

#include "content/kit/FigureSculptor.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eFacing = FigureSculptor::eFacing;
using SurfacePoint = FigureSculptor::SurfacePoint;

/// A low dome lying on a surface.
void addStud(FigureSculptor& i_Sculptor, eBone i_Bone, Color i_Color, const SurfacePoint& i_At, float i_Radius,
             int i_Sides = 6) {
    // The profile is drawn for a radius of 1 and turned so that its axis follows the surface
    // normal. It begins at -0.1, below the surface, so the rim shows no gap where the body curves
    // away. With a radius of 0.048 the dome stands about 0.017 high.
    i_Sculptor.On(i_Bone, i_Color)
        .SetTransform(Compose(i_At.Position, FromToRotation(k_Up, i_At.Normal), Vec3(i_Radius)))
        .Lathe({{1, -0.1f}, {0.75f, 0.25f}, {0, 0.35f}}, i_Sides);
}

void addChestStud(FigureSculptor& i_Sculptor, Color i_Color, Vec2 i_At, float i_Radius, int i_Sides = 6) {
    addStud(i_Sculptor, eBone::Spine, i_Color, FigureSculptor::ChestAt(i_At.x, i_At.y, 0.012f), i_Radius, i_Sides);
}

// Both arms get the same profile, spun about a vertical axis through each shoulder. The arms are
// therefore modelled hanging straight down, and the profile's heights are heights on the whole
// figure, not distances along the arm.
void addArmBands(FigureSculptor& i_Sculptor, bool i_IsUpper, Color i_Color, const FigureSculptor::Profile& i_Profile) {
    const eBone left = i_IsUpper ? eBone::LeftUpperArm : eBone::LeftLowerArm;
    const eBone right = i_IsUpper ? eBone::RightUpperArm : eBone::RightLowerArm;
    i_Sculptor.On(left, i_Color).At({-FigureRig::k_Shoulder.x, 0, 0}).Lathe(i_Profile, 10);
    i_Sculptor.On(right, i_Color).At({FigureRig::k_Shoulder.x, 0, 0}).Lathe(i_Profile, 10);
}

/// Draws digits out of seven bars each. On both facings x grows to the reader's left.
void addDigits(FigureSculptor& i_Sculptor, const std::string& i_Digits, Vec2 i_Centre, float i_Height,
               eFacing i_Facing) {
    // Bit n of a digit's entry switches on `k_Bars[n]`, so the order of the two tables must change
    // together. The bars are bare lines on a grid from -1 to 1, which get their thickness from the
    // pen below.
    constexpr unsigned k_BarsOfDigit[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    constexpr Rect k_Bars[] = {{{-1, 1}, {1, 1}}, {{-1, 0}, {-1, 1}}, {{-1, -1}, {-1, 0}}, {{-1, -1}, {1, -1}},
                               {{1, -1}, {1, 0}}, {{1, 0}, {1, 1}},   {{-1, 0}, {1, 0}}};
    const Vec2 half = Vec2(0.21f, 0.42f) * i_Height;
    const float pen = 0.1f * i_Height, pitch = 0.78f * i_Height;
    // The first digit belongs at the reader's left, which is the largest x, and each later one
    // steps down by the pitch. Three digits with a height of 0.125 have a pitch of 0.0975, so the
    // first is centred 0.0975 above the middle x.
    Vec2 centre = i_Centre + Vec2(pitch * float(i_Digits.size() - 1) / 2, 0);
    for (const char digit : i_Digits) {
        for (int bar = 0; bar < 7; ++bar) {
            // The clamp keeps the table index in range for any character: a space is drawn as 0
            // and a letter as 9.
            if (!(k_BarsOfDigit[std::clamp(digit - '0', 0, 9)] >> bar & 1)) continue;
            // The pen widens the line on all sides, so at a height of 0.125 a bar is 0.025 thick
            // and neighbouring bars overlap at their corners.
            const Vec2 low = centre + k_Bars[bar].Min * half - pen, high = centre + k_Bars[bar].Max * half + pen;
            i_Sculptor.Panel(k_Ink, {low.y, low.x, high.x}, {high.y, low.x, high.x}, 1, i_Facing);
        }
        centre.x -= pitch;
    }
}

} // namespace

Accessory Bodywear::Collar(Color i_Collar, Color i_Inside) {
    return [=](FigureSculptor& i_Sculptor) {
        // The lower row has equal limits, so the panel narrows to a point there and forms the V.
        i_Sculptor.Panel(i_Inside, {1.03f, 0, 0}, {1.19f, -0.085f, 0.085f});
        i_Sculptor.Panel(i_Collar, {1.06f, 0.085f, 0.095f}, {1.18f, 0.05f, 0.145f}, 2);
        // The mirrored flap negates the limits and also swaps them, so that the smaller x still
        // comes first in each row.
        i_Sculptor.Panel(i_Collar, {1.06f, -0.095f, -0.085f}, {1.18f, -0.145f, -0.05f}, 2);
        i_Sculptor.TrunkBand(i_Collar, 1.17f, 1.21f, 0.025f);
    };
}

Accessory Bodywear::VestNeck() {
    return [](FigureSculptor& i_Sculptor) {
        // The openings are not cut but covered with skin-coloured patches that lie 0.011 above the
        // trunk. `On` sets the bone and colour for the `Patch` calls that follow.
        i_Sculptor.On(eBone::Spine, i_Sculptor.Worn().Skin);
        // Each entry holds the yaw of the middle, half the width in degrees and the lowest height.
        // The front neckline thus spans -36 to 36 degrees and dips to 1.05.
        for (const Vec3& hole : {Vec3(0, 36, 1.05f), Vec3(180, 36, 1.09f), Vec3(90, 36, 0.92f), Vec3(270, 36, 0.92f)})
            i_Sculptor.Patch(6, 5, [&](float i_U, float i_V) {
                const float across = 2 * i_U - 1;
                // The power gives a flat bottom with steep sides. For the front neckline the edge
                // lies at 1.05 in the middle, about 1.07 halfway out and 1.17 at the ends.
                const float bottom = Lerp(hole.z, 1.17f, std::pow(std::abs(across), 2.5f));
                return FigureSculptor::TrunkAt(hole.x + hole.y * across, Lerp(bottom, 1.21f, i_V), 0.011f);
            });
    };
}

Accessory Bodywear::OpenFront(Color i_Shirt, Color i_Lapels) {
    return [=](FigureSculptor& i_Sculptor) {
        i_Sculptor.Panel(i_Shirt, {0.68f, -0.055f, 0.055f}, {1.19f, -0.095f, 0.095f});
        i_Sculptor.Panel(i_Lapels, {0.68f, 0.05f, 0.07f}, {1.17f, 0.085f, 0.15f}, 1);
        i_Sculptor.Panel(i_Lapels, {0.68f, -0.07f, -0.05f}, {1.17f, -0.15f, -0.085f}, 1);
    };
}

Accessory Bodywear::Hood(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        i_Sculptor.On(eBone::Spine, i_Color).At({0, 1.12f, -0.18f}, {20, 0, 0}).Ellipsoid({0.38f, 0.24f, 0.2f}, 10);
        i_Sculptor.TrunkBand(i_Color, 1.16f, 1.21f, 0.035f);
    };
}

Accessory Bodywear::Buttons(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        for (const float y : {0.78f, 0.88f, 0.98f}) addChestStud(i_Sculptor, i_Color, {0, y}, 0.018f);
    };
}

Accessory Bodywear::Tie(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        i_Sculptor.Panel(i_Color, {0.84f, 0, 0}, {0.89f, -0.042f, 0.042f}, 1);
        i_Sculptor.Panel(i_Color, {0.89f, -0.042f, 0.042f}, {1.12f, -0.016f, 0.016f}, 1);
        addChestStud(i_Sculptor, i_Color, {0, 1.125f}, 0.032f);
    };
}

Accessory Bodywear::Belt(Color i_Color, std::optional<Color> i_Buckle) {
    return [=](FigureSculptor& i_Sculptor) {
        i_Sculptor.TrunkBand(i_Color, 0.655f, 0.715f, 0.014f);
        if (i_Buckle) i_Sculptor.On(eBone::Spine, *i_Buckle).At({0, 0.685f, 0.205f}).Box({0.1f, 0.075f, 0.025f});
    };
}

Accessory Bodywear::Number(std::string i_Digits, Color i_Patch) {
    return [digits = std::move(i_Digits), i_Patch](FigureSculptor& i_Sculptor) {
        // Each number is centred on its patch by hand: this one spans x -0.175 to -0.055 and y
        // 0.93 to 1.01, hence the centre (-0.115, 0.97) below. Moving a patch means moving its
        // digits too.
        i_Sculptor.Panel(i_Patch, {0.93f, -0.175f, -0.055f}, {1.01f, -0.175f, -0.055f});
        addDigits(i_Sculptor, digits, {-0.115f, 0.97f}, 0.052f, eFacing::Front);
        i_Sculptor.Panel(i_Patch, {0.86f, -0.125f, 0.125f}, {1.05f, -0.125f, 0.125f}, 0, eFacing::Back);
        addDigits(i_Sculptor, digits, {0, 0.955f}, 0.125f, eFacing::Back);
    };
}

Accessory Bodywear::Insignia() {
    return [](FigureSculptor& i_Sculptor) {
        addChestStud(i_Sculptor, k_Reward, {-0.13f, 0.98f}, 0.048f, 5);
        i_Sculptor.Panel(Shade(k_Guard, 0.8f), {0.91f, 0.08f, 0.17f}, {1.01f, 0.08f, 0.17f});
        // The epaulettes belong to the upper arms, so they move with the arms and not with the
        // chest. Multiplying the offset and the tilt by the side mirrors them.
        for (const float side : {-1.f, 1.f})
            i_Sculptor.On(side < 0 ? eBone::LeftUpperArm : eBone::RightUpperArm, k_GuardDark)
                .At({side * 0.285f, 1.14f, 0}, {0, 0, -side * 14})
                .Ellipsoid({0.15f, 0.05f, 0.1f}, 6);
        i_Sculptor.On(eBone::Spine, k_Ink);
        i_Sculptor.Stroke({{-0.235f, 0.76f, -0.1f}, {-0.26f, 0.6f, -0.15f}, {-0.28f, 0.42f, -0.2f}}, 0.03f);
    };
}

Accessory Bodywear::Necklace(Color i_Beads, bool i_HasMedallion) {
    return [=](FigureSculptor& i_Sculptor) {
        // Nine beads follow an arc that is lowest in the middle, at 1.02, and rises to about 1.14
        // at x ±0.12. The medallion's centre at 0.95 and radius of 0.06 bring its top up to the
        // middle bead.
        for (int i = -4; i <= 4; ++i) {
            const float angle = float(i) * 0.33f;
            addChestStud(i_Sculptor, i_Beads, {0.125f * std::sin(angle), 1.18f - 0.16f * std::cos(angle)}, 0.026f);
        }
        if (i_HasMedallion) addChestStud(i_Sculptor, i_Beads, {0, 0.95f}, 0.06f, 10);
    };
}

Accessory Bodywear::Apron(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        i_Sculptor.Panel(i_Color, {0.6f, -0.18f, 0.18f}, {0.8f, -0.2f, 0.2f});
        // This panel starts on the very row where the one below ends, so the bib and the skirt of
        // the apron meet without a step.
        i_Sculptor.Panel(i_Color, {0.8f, -0.2f, 0.2f}, {1.06f, -0.11f, 0.11f});
        i_Sculptor.Panel(i_Color, {1.06f, 0.07f, 0.11f}, {1.19f, 0.07f, 0.11f});
        i_Sculptor.Panel(i_Color, {1.06f, -0.11f, -0.07f}, {1.19f, -0.11f, -0.07f});
        i_Sculptor.TrunkBand(i_Color, 0.76f, 0.8f, 0.01f);
    };
}

Accessory Bodywear::Skirt(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        MeshBuilder& builder = i_Sculptor.On(eBone::Hips, i_Color).At({}, {}, {1, 1, 0.82f});
        // The builder may already hold vertices of other pieces, so only those from this index on
        // get new weights.
        const std::size_t first = builder.Vertices().size();
        builder.Lathe({{0.32f, 0.33f}, {0.3f, 0.45f}, {0.275f, 0.58f}, {0.25f, 0.7f}}, 16);
        // The hem swings with the thighs, so that they do not poke through.
        for (std::size_t i = first; i < builder.Vertices().size(); ++i) {
            const Vec3& at = builder.Vertices()[i].Position;
            // The pull of the legs grows from the waist down, and the next line splits it between
            // the two thighs by x. At height 0.45 and x 0 the legs take 0.79, so the hips keep
            // 0.21 and each thigh gets 0.395; the three always add up to 1.
            const float legs = Lerp(0.02f, 0.9f, InverseLerp(0.66f, 0.42f, at.y));
            const float right = Lerp(0.02f, 0.98f, InverseLerp(-0.12f, 0.12f, at.x));
            builder.Weights()[i] = {
                {std::uint8_t(eBone::Hips), std::uint8_t(eBone::LeftUpperLeg), std::uint8_t(eBone::RightUpperLeg)},
                {1 - legs, legs * (1 - right), legs * right}};
        }
    };
}

Accessory Bodywear::Wristbands(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        // The profile begins and ends at a smaller radius, which closes the band's edges against
        // the arm.
        addArmBands(i_Sculptor, false, i_Color, {{0.05f, 0.615f}, {0.074f, 0.62f}, {0.078f, 0.68f}, {0.055f, 0.69f}});
    };
}

Accessory Bodywear::Tattoos() {
    return [](FigureSculptor& i_Sculptor) {
        // A quarter of the wearer's skin is mixed in, so the ink differs from figure to figure.
        const Color ink = Lerp(i_Sculptor.Worn().Skin, k_GuardDark, 0.75f);
        addArmBands(i_Sculptor, true, ink, {{0.092f, 0.94f}, {0.095f, 0.98f}});
        addArmBands(i_Sculptor, true, ink, {{0.089f, 0.9f}, {0.09f, 0.915f}});
    };
}

Accessory Bodywear::BareChest() {
    return [](FigureSculptor& i_Sculptor) {
        const Color mark = Lerp(i_Sculptor.Worn().Skin, k_WoodDark, 0.45f);
        for (const Vec2& at : {Vec2(-0.11f, 1), Vec2(0.11f, 1), Vec2(0, 0.77f)})
            addStud(i_Sculptor, eBone::Spine, mark, FigureSculptor::ChestAt(at.x, at.y), 0.018f);
    };
}

Accessory Bodywear::PolkaDots(Color i_Color) {
    return [=](FigureSculptor& i_Sculptor) {
        for (int i = 0; i < 8; ++i)
            addStud(i_Sculptor, eBone::Spine, i_Color, FigureSculptor::TrunkAt(45.f * float(i), 0.61f), 0.032f);
        for (const float side : {-1.f, 1.f})
            for (const float yaw : {5.f, 90.f, 175.f}) {
                // Multiplying the yaw by the side mirrors it, so on both thighs the dots face the
                // front, the outside and the back. The inner side, where the thighs meet, gets
                // none.
                const Vec3 out = Euler(0, side * yaw, 0) * k_Forward;
                addStud(i_Sculptor, side < 0 ? eBone::LeftUpperLeg : eBone::RightUpperLeg, i_Color,
                        {Vec3(side * FigureRig::k_HipJoint.x, 0.515f, 0) + out * 0.108f, out}, 0.03f);
            }
    };
}

} // namespace Cellblock
