/*
 * Makes the particle effects and trails, with their pictures painted in code rather than loaded. A
 * shape is described by signed distances, which become a soft-edged texture that is painted once
 * and shared by the materials made for that shape. The effects are settings handed to one common
 * function, which creates the child object, tilts it upwards and gives it its material. Richer
 * effects hang further systems under the first and return that first one, so the caller handles a
 * single system.
 */
#include "content/kit/Effects.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr int k_TextureSide = 64; // texels

/// Covers where the distance to a shape's edge is negative, with a soft rim.
float inside(float i_Distance) {
    // The rim is 3/64 wide, or 1.5 texels, as the picture spans 2 units: full cover at -0.023,
    // half at 0, none at 0.023. The product is a float before it is divided, so 64 / 3 is not
    // truncated.
    return Clamp01(0.5f - i_Distance * k_TextureSide / 3);
}

float toSegment(Vec2 i_Point, Vec2 i_From, Vec2 i_To) {
    const Vec2 way = i_To - i_From;
    // Clamping keeps the nearest point between the ends, which rounds the stroke's caps. The two
    // ends must differ, or this divides by zero.
    return Distance(i_Point, i_From + way * Clamp01(Dot(i_Point - i_From, way) / Dot(way, way)));
}

float toStar(Vec2 i_Point) {
    // Folds the five arms onto half of one. The angle is measured from +y, wrapped into a 72
    // degree sector around the nearest tip, then mirrored: 60 degrees becomes -12, then 12. One
    // straight edge is then enough for the whole star.
    const float sector = 2 * k_Pi / 5,
                angle = std::abs(Repeat(std::atan2(i_Point.x, i_Point.y) + sector / 2, sector) - sector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(i_Point);
    // Signed distance to the line through the tip at 0.97, with a normal of nearly unit length. It
    // is -0.45 at the centre, and crosses zero at a radius of about 0.5 in the notches.
    return Dot(folded - Vec2(0, 0.97f), Vec2(0.89f, 0.46f));
}

/// The point runs from -1 to 1 on each axis.
Color paint(eParticleShape i_Shape, Vec2 i_Point) {
    const float radius = Length(i_Point);
    // Blue is lifted 30% of the way to full, so darker parts turn cool rather than grey: a tone of
    // 0.84 gets a blue of 0.89.
    const auto shaded = [](float i_Tone, float i_Alpha) {
        return Color{i_Tone, i_Tone, Lerp(i_Tone, 1, 0.3f), i_Alpha};
    };
    // Shading for round shapes, darker by up to about 0.16 away from a light spot at the upper
    // right.
    const float lit = 1 - 0.16f * SmoothStep(0.75f, 1.05f, Distance(i_Point, {0.18f, 0.28f}));
    switch (i_Shape) {
    case eParticleShape::Glow: return k_White.WithAlpha(SmoothStep(1, 0, radius));
    case eParticleShape::Puff: {
        // The absolute sine repeats every 72 degrees, giving five lobes whose edge runs between
        // radius 0.76 and 0.95. It has the same value at -180 and 180 degrees, so no seam shows.
        const float lobes = std::abs(std::sin(2.5f * std::atan2(i_Point.x, i_Point.y)));
        return shaded(lit, inside(radius - 0.76f - 0.19f * lobes));
    }
    case eParticleShape::Drop: return shaded(lit, inside(radius - 0.92f));
    case eParticleShape::Bubble: {
        // The gleam is a small solid spot. Taking the larger value lets it show through the faint
        // middle, and the outer factor cuts both off at the edge.
        const float gleam = inside(Distance(i_Point, {0.35f, 0.38f}) - 0.17f);
        return k_White.WithAlpha(inside(radius - 0.94f) *
                                 std::max(gleam, 0.3f + 0.7f * SmoothStep(0.6f, 0.92f, radius)));
    }
    case eParticleShape::Star:
        // Adding 0.09 pulls the edge inwards, so the star keeps a border at 0.8 brightness around
        // a full white middle. White lets the particle's colour tint it.
        return k_White.Shaded(0.8f + 0.2f * inside(toStar(i_Point) + 0.09f)).WithAlpha(inside(toStar(i_Point)));
    case eParticleShape::Twinkle:
        // Powers below 1 bend the sides inwards: the points reach 1 along the axes, while on the
        // diagonal the edge is at just 0.31 on both.
        return k_White.WithAlpha(
            inside((std::pow(std::abs(i_Point.x), 0.6f) + std::pow(std::abs(i_Point.y), 0.6f) - 1) / 2));
    // A band from radius 0.78 to 0.94.
    case eParticleShape::Ring: return k_White.WithAlpha(inside(std::abs(radius - 0.86f) - 0.08f));
    case eParticleShape::Zed: {
        // The letter is symmetric about the centre, so negating these two points gives its lower
        // bar, and the diagonal joins b to -b.
        const Vec2 a(-0.5f, 0.6f), b(0.5f, 0.6f);
        const float stroke =
            std::min({toSegment(i_Point, a, b), toSegment(i_Point, b, -b), toSegment(i_Point, -b, -a)});
        // One distance serves twice: the white stroke is 0.17 to each side, and the ink goes on to
        // 0.3, leaving an outline of 0.13.
        return Lerp(k_Ink, k_White, inside(stroke - 0.17f)).WithAlpha(inside(stroke - 0.3f));
    }
    case eParticleShape::Bolt: {
        const Vec2 top(0.3f, 0.95f), knee(-0.2f, 0.05f), elbow(0.22f, -0.02f), tip(-0.25f, -0.95f);
        const float stroke =
            std::min({toSegment(i_Point, top, knee), toSegment(i_Point, knee, elbow), toSegment(i_Point, elbow, tip)});
        return Lerp(k_Ink, k_White, inside(stroke - 0.1f)).WithAlpha(inside(stroke - 0.19f));
    }
    // Square comes here: a plain quad, coloured by the particle alone.
    default: return k_White;
    }
}

/// A further system that plays with its parent, and points the same way.
void addLayer(ParticleSystem& io_Parent, eParticleShape i_Shape, ParticleSettings i_Settings) {
    // AddParticles tilts what it creates by -90 degrees. Under a parent that is already tilted
    // this would add up to -180, so the layer's own turn is cleared.
    AddParticles(io_Parent.Object(), "Layer", {}, i_Shape, std::move(i_Settings)).Object().SetLocalEuler({});
}

} // namespace

// The texture is kept for the rest of the run, one for a shape, but the material is new on each
// call, so changing one system's material leaves the others as they are.
std::shared_ptr<Material> ParticleMaterial(eParticleShape i_Shape) {
    static std::map<eParticleShape, std::shared_ptr<Texture>> s_Textures;
    std::shared_ptr<Texture>& texture = s_Textures[i_Shape];
    if (!texture)
        texture = Texture::Paint(k_TextureSide, k_TextureSide,
                                 [=](Vec2 i_UV) { return paint(i_Shape, i_UV * 2.f - 1.f); }, {.HasMipmaps = true});
    auto material = Material::Unlit();
    material->SetMainTexture(texture);
    return material;
}

ParticleSystem& AddParticles(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, eParticleShape i_Shape,
                             ParticleSettings i_Settings) {
    // The tilt points the system's forward axis, and with it the cone, straight up. Boxes in the
    // settings are turned too: their z is height.
    auto& system = i_Parent.AddChild(std::move(i_Name), i_Position, {-90, 0, 0}).Add<ParticleSystem>();
    system.m_Settings = std::move(i_Settings);
    system.SetMaterial(ParticleMaterial(i_Shape));
    return system;
}

// Throws 140 pieces in two bursts, 0.15 s apart. Designated initialisers must follow the order in
// which ParticleSettings declares its fields, here and in the effects below.
ParticleSystem& AddConfetti(SceneObject& i_Parent, Vec3 i_Position) {
    return AddParticles(i_Parent, "Confetti", i_Position, eParticleShape::Square,
                        {.Bursts = {{0, 90}, {0.15f, 50}},
                         .ConeAngle = 42,
                         .Radius = 0.2f,
                         .Lifetime = {1.8f, 2.8f},
                         .Speed = {5, 13},
                         .Size = {0.12f, 0.2f},
                         .Proportions = {0.65f, 1},
                         .Rotation = {0, 360},
                         .Spin = {-300, 300},
                         .Colors = {k_Go, k_Reward, k_Danger, k_Water, k_Pink, k_Purple, k_Prisoner},
                         .Gravity = 6,
                         .Drag = 3,
                         .Flutter = 2,
                         .FadeOut = 0.15f});
}

// Made to hide a character: the box spreads the 18 clouds over 0.9 m of height, and the full cone
// sends them to all sides. Strong drag soon stops them, and the negative gravity lets them rise.
ParticleSystem& AddPuff(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "Puff", i_Position, eParticleShape::Puff,
                        {.Duration = 0.1f,
                         .Bursts = {{0, 18}},
                         .ConeAngle = 180,
                         .Radius = 0.2f,
                         .Box = {0, 0, 0.9f},
                         .Lifetime = {0.45f, 0.8f},
                         .Speed = {2, 4.5f},
                         .Size = {0.7f, 1.15f},
                         .Rotation = {-25, 25},
                         .StartColor = i_Color,
                         .Gravity = -2,
                         .Drag = 6,
                         .EndSize = 0.1f,
                         .GrowIn = 0.12f,
                         .FadeOut = 0.1f});
}

// Listing the colour twice makes it twice as likely as white; the sparks do the same.
ParticleSystem& AddSparkleBurst(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "SparkleBurst", i_Position, eParticleShape::Twinkle,
                        {.Duration = 0.1f,
                         .Bursts = {{0, 18}},
                         .ConeAngle = 180,
                         .Lifetime = {0.5f, 0.9f},
                         .Speed = {2, 5},
                         .Size = {0.3f, 0.55f},
                         .Colors = {i_Color, i_Color, k_White},
                         .Drag = 4.5f,
                         .EndSize = 0,
                         .GrowIn = 0.1f,
                         .FadeOut = 0});
}

ParticleSystem& AddHitEffect(SceneObject& i_Parent, Vec3 i_Position) {
    ParticleSystem& stars = AddParticles(i_Parent, "Hit", i_Position, eParticleShape::Star,
                                         {.Duration = 0.1f,
                                          .Bursts = {{0, 8}},
                                          .ConeAngle = 110,
                                          .Lifetime = {0.5f, 0.75f},
                                          .Speed = {3.5f, 6},
                                          .Size = {0.3f, 0.48f},
                                          .Rotation = {0, 72},
                                          .Spin = {-400, 400},
                                          .StartColor = k_Reward,
                                          .Gravity = 5,
                                          .Drag = 4,
                                          .EndSize = 0.3f,
                                          .FadeOut = 0.15f});
    // Draws the stars in front of the ring and the puffs added below, which keep the default
    // order.
    stars.m_SortingOrder = 1;
    // A single shock wave: it stands still and grows to 4.5 times its size, from 0.4 to 1.8 m, in
    // a quarter of a second.
    addLayer(stars, eParticleShape::Ring,
             {.Duration = 0.1f,
              .Bursts = {{0, 1}},
              .Lifetime = 0.25f,
              .Speed = 0,
              .Size = 0.4f,
              .EndSize = 4.5f,
              .FadeOut = 0.7f});
    addLayer(stars, eParticleShape::Puff,
             {.Duration = 0.1f,
              .Bursts = {{0, 6}},
              .ConeAngle = 180,
              .Lifetime = {0.3f, 0.45f},
              .Speed = {2, 3},
              .Size = {0.4f, 0.6f},
              .Drag = 6,
              .EndSize = 0.1f,
              .GrowIn = 0.1f,
              .FadeOut = 0.1f});
    return stars;
}

// The second burst, at 0.08 s, has to stay within the 0.15 s duration. Stretch draws the fast
// drops out into streaks.
ParticleSystem& AddSparks(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "Sparks", i_Position, eParticleShape::Drop,
                        {.Duration = 0.15f,
                         .Bursts = {{0, 16}, {0.08f, 10}},
                         .ConeAngle = 120,
                         .Lifetime = {0.25f, 0.5f},
                         .Speed = {2, 5},
                         .Size = {0.04f, 0.07f},
                         .Colors = {i_Color, i_Color, k_White},
                         .Gravity = 9,
                         .Drag = 2,
                         .Stretch = 0.06f,
                         .EndSize = 0.3f});
}

// At 8 a second and up to 1.8 s of life, about 10 to 14 puffs are in the air. They start tiny and
// swell 4.5 times as they thin out, which makes separate puffs read as one plume.
ParticleSystem& AddSmoke(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "Smoke", i_Position, eParticleShape::Puff,
                        {.Loops = true,
                         .Rate = 8,
                         .ConeAngle = 20,
                         .Lifetime = {1.2f, 1.8f},
                         .Speed = {0.2f, 0.4f},
                         .Size = {0.08f, 0.13f},
                         .Rotation = {-30, 30},
                         .Spin = {-30, 30},
                         .StartColor = i_Color.WithAlpha(0.85f),
                         .Gravity = -0.9f,
                         .Drag = 1,
                         .EndSize = 4.5f,
                         .GrowIn = 0.1f,
                         .FadeOut = 0.6f});
}

// Sparkles appear anywhere in a 1 m cube around the position and barely drift; about 6 to 10 are
// alive at a time.
ParticleSystem& AddSparkles(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "Sparkles", i_Position, eParticleShape::Twinkle,
                        {.Loops = true,
                         .Rate = 10,
                         .Box = Vec3(1),
                         .Lifetime = {0.6f, 1},
                         .Speed = {0.1f, 0.4f},
                         .Size = {0.4f, 0.7f},
                         .Colors = {i_Color, k_White},
                         .EndSize = 0,
                         .GrowIn = 0.4f,
                         .FadeOut = 0});
}

// Between 21 and 42 drops are alive at once. A second, brighter shade of the given colour keeps
// them from merging into one patch.
ParticleSystem& AddSplash(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    return AddParticles(i_Parent, "Splash", i_Position, eParticleShape::Drop,
                        {.Loops = true,
                         .Rate = 70,
                         .ConeAngle = 60,
                         .Radius = 0.06f,
                         .Lifetime = {0.3f, 0.6f},
                         .Speed = {1.5f, 3.2f},
                         .Size = {0.06f, 0.15f},
                         .Colors = {i_Color, Shade(i_Color, 1.6f)},
                         .Gravity = 9,
                         .Stretch = 0.02f,
                         .EndSize = 0.4f,
                         .FadeOut = 0.15f});
}

// The loop's length sets the pace: one letter every 0.6 s. As a letter lives for 2 s, three or
// four hang in a row, growing from 0.2 to 0.52 m.
ParticleSystem& AddSnores(SceneObject& i_Parent, Vec3 i_Position) {
    return AddParticles(i_Parent, "Snores", i_Position, eParticleShape::Zed,
                        {.Duration = 0.6f,
                         .Loops = true,
                         .Bursts = {{0, 1}},
                         .ConeAngle = 25,
                         .Lifetime = 2,
                         .Speed = 0.65f,
                         .Size = 0.2f,
                         .Rotation = {-18, 18},
                         .EndSize = 2.6f,
                         .GrowIn = 0.1f});
}

// The flicker comes from the very short lives: despite 40 bolts a second, some 3 to 6 are visible
// at once, each at a new angle.
ParticleSystem& AddLightning(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    ParticleSystem& bolts = AddParticles(i_Parent, "Lightning", i_Position, eParticleShape::Bolt,
                                         {.Loops = true,
                                          .Rate = 40,
                                          .ConeAngle = 180,
                                          .Radius = 0.25f,
                                          .Lifetime = {0.08f, 0.16f},
                                          .Speed = {0.5f, 1.5f},
                                          .Size = {0.28f, 0.55f},
                                          .Rotation = {-60, 60},
                                          .Colors = {i_Color, k_White, Shade(i_Color, 1.2f)},
                                          .EndSize = 1.2f,
                                          .FadeOut = 0.2f});
    // A soft light behind the bolts. It loops like its parent, and at this rate one or two glows
    // overlap, so the light trembles too.
    addLayer(bolts, eParticleShape::Glow,
             {.Loops = true,
              .Rate = 14,
              .ConeAngle = 180,
              .Lifetime = {0.06f, 0.12f},
              .Speed = 0,
              .Size = {0.8f, 1.2f},
              .StartColor = i_Color.WithAlpha(0.55f),
              .FadeOut = 0.5f});
    return bolts;
}

TrailRenderer& AddTrail(SceneObject& i_Parent, Color i_Color, float i_Width, float i_Seconds) {
    auto& trail = i_Parent.AddChild("Trail").Add<TrailRenderer>();
    // The trail narrows to nothing and fades to a clear version of the same colour, so its tail
    // does not shift towards another hue.
    trail.m_Style = {i_Width, 0, i_Color, i_Color.WithAlpha(0)};
    trail.SetTime(i_Seconds);
    return trail;
}

} // namespace Cellblock
