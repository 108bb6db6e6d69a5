/*
 * Models a cigarette with its smoke and defines the upper-body clips that go with it. LightUp and
 * Puff vary one base pose, atLips, and place events named after an enum on their timelines at the
 * moments when the cigarette changes place. ActInnocent starts from a pose of its own and sends no
 * events. Each clip sits in a function's static, so it is built on the first call and returned
 * again on later ones.
 */
#include "content/kit/Smoking.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "framework/config/GameConstants.h"
#include "minigame/world/NewParentAnimation.h"

namespace Cellblock {
namespace {

using enum GameConstants::eAnimatorDangerousSmokingEvents;

constexpr float k_Length = 0.34f, k_Radius = 0.028f; ///< metres: a cartoon's, to be seen from across a room
constexpr Vec3 k_Slant{-8, 55, 0}; ///< degrees, so that it shows its length from the front

// The slant goes on the child "Stick", not on the root, so the root's own axes stay free to line
// up with an anchor. The smoke hangs on the stick at its full length and so stays at the burning
// end, whatever the slant.
void buildCigarette(SceneObject& i_Root) {
    const Model model;
    // Takes both ends as fractions of the length. From -0.1 to 0.25 gives a piece 0.119 long
    // centred at z = 0.0255. The quarter turn about x lays the upright cylinder along z.
    const auto band = [&](float i_From, float i_To, Color i_Color) -> ModelShape& {
        return model.Cylinder({0, 0, k_Length * (i_From + i_To) / 2}, k_Radius, k_Length * (i_To - i_From), i_Color)
            .Turn({90, 0, 0})
            .Round(0)
            .NoShadow();
    };
    // The filter starts 0.034 behind the origin, so lips or fingers placed at the origin overlap
    // it and do not just touch its end.
    band(-0.1f, 0.25f, Color::Hex(0xe8a04c)).Glow(0.3f);
    band(0.25f, 0.92f, Palette::k_White).Glow(0.5f);
    // Slightly wider than the paper and centred just past its end at 0.92, so the ember bulges out
    // all round.
    model.Ball({0, 0, k_Length * 0.93f}, k_Radius * 1.05f, Color::Hex(0xff5a2a)).Glow().NoShadow();
    SceneObject& stick = model.Build(i_Root, "Stick");
    stick.SetLocalEuler(k_Slant);

    auto& cigarette = i_Root.Add<Cigarette>();
    cigarette.NewParentAnimation = i_Root.Add<NewParentAnimation>();
    cigarette.m_SmokeParticles = AddSmoke(stick, {0, 0, k_Length});
    ParticleSettings& smoke = cigarette.m_SmokeParticles->m_Settings;
    smoke.Rate = 14;
    smoke.Speed = {0.45f, 0.65f}; // clear of the face before it swells
    smoke.Size = {0.05f, 0.08f};
    smoke.EndSize = 6;
}

// The resting pose between moves. LightUp starts and ends on it and Puff starts on it, so a change
// here shifts all those keys together and the two clips still join.
FigurePose atLips() {
    return FigurePose()
        .Hand(eHand::Right, {0.15f, 1.25f, 0.37f})
        .Elbow(eHand::Right, {1, -1, 0})
        .Hand(eHand::Left, {-0.3f, 0.74f, 0.05f})
        .Elbow(eHand::Left, {1, 0, -0.3f})
        .Face({.Smile = 0.2f, .Mouth = 0.15f, .Eyes = 0.6f});
}

} // namespace

Template<Cigarette> CigaretteTemplate() {
    return Template<Cigarette>("Cigarette", buildCigarette);
}

ClipPtr SmokingClips::LightUp() {
    // A const pose: each call on it below yields a changed copy, so the keys can vary one detail
    // and leave the rest alike.
    const FigurePose cupped = atLips().Bend(8).Head(8).Hand(eHand::Left, {0.02f, 1.2f, 0.5f}).Face(Faces::k_Focused);
    // The left hand dips 0.08 at 0.42 and is back at 0.5, like the flick of a lighter. The smoke
    // event shares that moment with the happy face, so both answer the flame.
    static const ClipPtr s_Clip = FigureClip(0.8f)
                                      .Key(0, atLips())
                                      .Event(0.15f, EnumName(CigaretteMouth))
                                      .Key(0.3f, cupped)
                                      .Key(0.42f, cupped.Hand(eHand::Left, {0.02f, 1.12f, 0.5f}))
                                      .Key(0.5f, cupped.Face(Faces::k_Happy), eEase::OutBack)
                                      .Event(0.5f, EnumName(CigaretteSmoke))
                                      .Key(0.8f, atLips());
    return s_Clip;
}

ClipPtr SmokingClips::Puff() {
    const FigurePose drag = atLips()
                                .Bend(-9)
                                .Head(-6)
                                .Hand(eHand::Right, {0.17f, 1.3f, 0.27f})
                                .Face({.Smile = 0, .Mouth = 0.15f, .Eyes = 1.25f, .BrowLift = 1});
    const FigurePose bliss = atLips()
                                 .Bend(-4, 8, -5)
                                 .Head(-16, -12, -8)
                                 .Hand(eHand::Right, {0.5f, 1.2f, 0.28f})
                                 .Face({.Smile = 1, .Mouth = 0.55f, .Eyes = 0, .BrowLift = 0.7f, .Frown = -0.5f});
    // Wait takes a time on the clip's clock, not a length: the drag reached at 0.9 is held until
    // 1. The hand event at 1 thus fires while the fist is still at the mouth, before it moves
    // aside to reach bliss at 1.3.
    static const ClipPtr s_Clip = FigureClip(2.2f, eClipWrap::Loop)
                                      .Key(0, atLips())
                                      .Event(0.12f, EnumName(CigaretteMouth))
                                      .Key(0.9f, drag)
                                      .Event(1, EnumName(CigaretteHand))
                                      .Wait(1)
                                      .Key(1.3f, bliss)
                                      .Key(1.85f, bliss.Bend(2, 8, 3).Head(-10, -12, 6));
    return s_Clip;
}

ClipPtr SmokingClips::ActInnocent() {
    const FigurePose whistling =
        FigurePose()
            .Hand(eHand::Right, {0.1f, 0.76f, 0.27f})
            .Hand(eHand::Left, {-0.07f, 0.8f, 0.3f})
            .Face({.Smile = -0.2f, .Mouth = 0.3f, .Eyes = 1.1f, .BrowLift = 1, .Frown = -0.6f});
    // Made from whistling, so the hands stay put and only back, head, eyes and face change.
    const FigurePose glance = whistling.Bend(2, 10).Head(0, 32).Gaze(1).Face(Faces::k_Worried);
    // The second glance mirrors the first by flipping the signs of the sideways bend, head turn
    // and gaze. Each look is held for half a second, 0.8 to 1.3 and 2.1 to 2.6, and the last 0.4
    // seconds are left for the way back to the first key.
    static const ClipPtr s_Clip = FigureClip(3, eClipWrap::Loop)
                                      .Key(0, whistling.Bend(-4, 0, 4).Head(-14, 0, 8).Gaze(0.5f, 1))
                                      .Key(0.5f, whistling.Bend(-4, 0, -4).Head(-14, 0, -8).Gaze(-0.5f, 1))
                                      .Key(0.8f, glance)
                                      .Wait(1.3f)
                                      .Key(1.7f, whistling.Bend(-4, 0, 4).Head(-14, 0, 8).Gaze(0.5f, 1))
                                      .Key(2.1f, glance.Bend(2, -10).Head(0, -32).Gaze(-1))
                                      .Wait(2.6f);
    return s_Clip;
}

} // namespace Cellblock
