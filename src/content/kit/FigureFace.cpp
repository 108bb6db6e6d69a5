/*
 * Builds the head into a shared sculptor: skull and nose first, then the mouth, then an ear and an
 * eye for each side. A shape begins with On, which sets the bone and colour for the Patch, Stroke,
 * Ellipsoid or Lathe that follows, so the two have to stay in that order. Places on the head come
 * from HeadAt and FaceAt, mostly with a small lift or sink against the surface. Eyes, pupils,
 * brows, jaw and mouth corners are bound to detail bones, so an expression can move them apart
 * from the head.
 */
#include "content/kit/FigureFace.h"

#include "content/kit/FigureSculptor.h"

namespace Cellblock {
namespace {

using namespace FigureRig;

constexpr float k_FaceGlow = 0.14f; // keeps the chin out of the gloom
constexpr Color k_Blush = Color::Hex(0xf0705f);
constexpr Color k_Throat = Color::Hex(0x4a1f28);
constexpr Color k_Tongue = Color::Hex(0xf07080);

void addSkull(FigureSculptor& i_Sculptor) {
    const Color skin = i_Sculptor.Worn().Skin;
    std::vector<Vertex>& vertices = i_Sculptor.On(eBone::Head, skin).SetGlow(k_FaceGlow).Vertices();
    // The mesh may already hold the trunk and the limbs, so the tinting below has to start at the
    // skull's own first vertex.
    const std::size_t first = vertices.size();
    i_Sculptor.Patch(FigureSculptor::k_HeadSides, 12,
                     [&](float i_U, float i_V) { return i_Sculptor.HeadAt(360 * i_U, Lerp(-90.f, 90.f, i_V)); });
    for (std::size_t i = first; i < vertices.size(); ++i) {
        const Vec3& at = vertices[i].Position;
        // Taking the absolute x folds both halves of the face together, so one cheek centre
        // blushes both sides. The tint is strongest within 0.02 of it and gone at 0.12; halfway,
        // at 0.07, the share of blush is 0.15.
        const float fromCheek = Distance(WithX(at, std::abs(at.x)), Vec3(0.185f, 1.4f, 0.235f));
        vertices[i].Tint = Lerp(skin, k_Blush, 0.3f * InverseLerp(0.12f, 0.02f, fromCheek));
    }

    const float nose = 1 + 0.55f * i_Sculptor.Worn().Build.Nose;
    i_Sculptor.On(eBone::Head, Lerp(skin, k_Blush, 0.3f))
        .SetGlow(k_FaceGlow)
        .At(i_Sculptor.FaceAt(0, 1.435f, 0.012f).Position)
        .Ellipsoid(Vec3(0.095f, 0.08f, 0.095f) * nose, 8);
}

void addEar(FigureSculptor& i_Sculptor, float i_Side) {
    i_Sculptor.On(eBone::Head, Lerp(i_Sculptor.Worn().Skin, k_Blush, 0.1f))
        .At(i_Sculptor.HeadAt(i_Side * 90, -4, 0.012f).Position, {0, i_Side * 20, 0})
        .Ellipsoid({0.11f, 0.14f, 0.065f}, 8);
}

void addLid(FigureSculptor& i_Sculptor, Vec3 i_Eye, float i_Side) {
    const Outfit& outfit = i_Sculptor.Worn();
    i_Sculptor.On(eDetailBone::Eyes, Palette::Shade(outfit.Skin, 0.9f))
        .At(i_Eye, {0, i_Side * 19, i_Side * 8}, {0.082f, 0.094f, 0.05f});
    i_Sculptor.Patch(6, 3, [&](float i_U, float i_V) -> FigureSculptor::SurfacePoint {
        // The lid is part of a unit sphere that At scales to the eye, from its lower edge up to
        // the pole. Lids at 1 puts that edge level with the eye's middle, 0.5 puts it at 22.5
        // degrees above.
        const Vec3 point =
            Euler(-Lerp(45 * (1 - outfit.Build.Lids), 90.f, i_V), Lerp(-110.f, 110.f, i_U), 0) * k_Forward;
        return {point, point};
    });
}

void addEye(FigureSculptor& i_Sculptor, float i_Side) {
    const float x = i_Side * 0.115f;
    const Vec3 centre = i_Sculptor.FaceAt(x, k_EyeHeight, -0.004f).Position;
    // Turned so that the axis of each ball faces out, which keeps its outline round with few rings.
    const Vec3 angles{90, i_Side * 19, 0};
    const Vec3 out = Euler(angles) * k_Up;
    // i_Radii is width, height and depth as seen from the front. The lathe turns about its own y
    // axis, which the angles point out of the face, hence the swap of y and z.
    const auto dome = [&](eDetailBone i_Bone, Color i_Color, Vec3 i_At, Vec3 i_Radii, int i_Sides, float i_Glow) {
        i_Sculptor.On(i_Bone, i_Color)
            .SetGlow(i_Glow)
            .At(i_At, angles, {i_Radii.x, i_Radii.z, i_Radii.y})
            .Lathe({{1, -0.3f}, {0.94f, 0.35f}, {0.6f, 0.8f}, {0, 1}}, i_Sides);
    };
    dome(eDetailBone::Eyes, Palette::k_White, centre, {0.072f, 0.084f, 0.03f}, 14, 0.55f);
    // The pupil sits in front of the white and a little towards the nose, whichever side the eye
    // is on.
    const Vec3 pupil = centre + out * 0.024f + Vec3(-i_Side * 0.012f, -0.002f, 0.003f);
    dome(eDetailBone::Pupils, Palette::k_Ink, pupil, {0.046f, 0.056f, 0.016f}, 12, 0);
    // In the turned frame y points out of the face and negative z points up, so this highlight
    // lies above the pupil's middle. Its x is not mirrored, which puts it on the same side in both
    // eyes.
    dome(eDetailBone::Pupils, Palette::k_White, pupil + Euler(angles) * Vec3(0.014f, 0.014f, -0.021f),
         {0.014f, 0.014f, 0.005f}, 6, 1);
    if (i_Sculptor.Worn().Build.Lids > 0) addLid(i_Sculptor, centre, i_Side);

    // i_Across counts away from the nose on either side, so one list of points draws both eyes.
    const auto on = [&](float i_Across, float i_Y, float i_Lift) {
        return i_Sculptor.FaceAt(x + i_Side * i_Across, i_Y, i_Lift).Position;
    };
    i_Sculptor.On(eBone::Head, Palette::k_Ink);
    i_Sculptor.Stroke({on(-0.048f, 1.51f, -0.002f), on(-0.02f, 1.492f, -0.001f), on(0.02f, 1.492f, -0.001f),
                       on(0.048f, 1.51f, -0.002f)},
                      0.0105f);

    i_Sculptor.On(i_Side < 0 ? eDetailBone::LeftBrow : eDetailBone::RightBrow, i_Sculptor.Worn().Hair);
    i_Sculptor.Stroke({on(-0.052f, k_Brow.y - 0.006f, 0.012f), on(0.004f, k_Brow.y + 0.004f, 0.012f),
                       on(0.06f, k_Brow.y - 0.01f, 0.012f)},
                      0.019f * (1 + 0.6f * i_Sculptor.Worn().Build.Brows));
}

/// Shut, the mouth is a line. The jaw draws its lower rows down, which unfolds the teeth and the tongue.
void addMouth(FigureSculptor& i_Sculptor) {
    constexpr int k_Columns = 8;
    constexpr float k_HalfWidth = 0.092f, k_Lip = 0.009f, k_Fold = 0.00002f;
    struct Row {
        float Y, Jaw;
    };
    const auto strip = [&](Color i_Color, Row i_Bottom, Row i_Top) {
        MeshBuilder& builder = i_Sculptor.On(eBone::Head, i_Color).SetGlow(0.3f);
        const std::size_t first = builder.Vertices().size();
        const auto roundness = [](float i_Across) { return std::sqrt(1 - i_Across * i_Across); };
        // The cosine crowds the columns towards the corners. The factor 0.99 keeps the ends short
        // of 1, where the roundness would be 0 and the strip would shrink to a point.
        const auto across = [](float i_U) { return -0.99f * std::cos(i_U * k_Pi); };
        i_Sculptor.Patch(k_Columns, 1, [&](float i_U, float i_V) {
            const float y = Lerp(i_Bottom.Y, i_Top.Y, i_V) * std::sqrt(roundness(across(i_U)));
            return i_Sculptor.FaceAt(across(i_U) * k_HalfWidth, k_Mouth.y + y, 0.011f);
        });
        // This relies on Patch having added two rows of nine vertices, the bottom row first; other
        // counts or another order would give the weights to the wrong vertices.
        for (int i = 0; i < 2 * (k_Columns + 1); ++i) {
            const float side = across(float(i % (k_Columns + 1)) / k_Columns);
            // Corner, jaw and head weights add up to 1, and the small constants keep the first two
            // above 0. In the middle of a row with Jaw 1 they are about 0.001, 0.989 and 0.01; at
            // its ends the corner takes 0.834.
            const float corner = 0.001f + 0.85f * side * side;
            const float jaw = 0.0001f + 0.99f * (1 - corner) * (i <= k_Columns ? i_Bottom : i_Top).Jaw;
            builder.Weights()[first + i] = {
                {std::uint8_t(eBone::Head), std::uint8_t(eDetailBone::Jaw), std::uint8_t(eDetailBone::MouthCorners)},
                {1 - jaw - corner, jaw, corner}};
        }
    };
    // Neighbouring strips share a row, so no gap opens between them. Of the opening, about 24
    // parts in 100 show teeth, 46 throat and 30 tongue, from the steps 0, 0.24, 0.7 and 1.
    const Row lip{k_Lip, 0}, gum{k_Fold, 0}, teeth{0, 0.24f}, throat{-k_Fold, 0.7f}, tongue{-2 * k_Fold, 1};
    strip(k_Throat, gum, lip);
    strip(Palette::k_White, teeth, gum);
    strip(k_Throat, throat, teeth);
    strip(k_Tongue, tongue, throat);
    strip(k_Throat, {-k_Lip, 1}, tongue);
}

} // namespace

void SculptHead(FigureSculptor& i_Sculptor) {
    addSkull(i_Sculptor);
    addMouth(i_Sculptor);
    for (const float side : {-1.f, 1.f}) {
        addEar(i_Sculptor, side);
        addEye(i_Sculptor, side);
    }
}

} // namespace Cellblock
