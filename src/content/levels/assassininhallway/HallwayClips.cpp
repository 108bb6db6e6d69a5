/*
 * Builds the figure animations of the hallway, each from a few FigurePose values keyed at set
 * times or swayed between two extremes. Every public function keeps its result in a local static,
 * so the first call builds it and later calls hand back the same clip or set of walk clips. The
 * helpers lurking, reachingBack and hiding are shared poses, which is how one act can run on into
 * another without a jump. DrawKnife and Bonk also carry named events tied to moments of the
 * movement, so key times and event times have to move together.
 */
#include "content/levels/assassininhallway/HallwayClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGaits.h"

namespace Cellblock {
namespace {

using enum eEase;
constexpr eHand k_LeftHand = eHand::Left, k_RightHand = eHand::Right;

// Laid over whatever pose comes in, so the crouch of Lurk and the stride of Tiptoe survive under
// the stoop. The head's -16 works against the back's 14, which keeps him looking ahead while bent
// over.
FigurePose lurking(const FigurePose& i_Pose) {
    return i_Pose.Bend(14).Head(-16).Arms(38, 34, 100).Face(Faces::k_Sly);
}

// DrawKnife ends on this pose and Bonk starts from it, so the two clips join as long as both take
// it from here.
FigurePose reachingBack() {
    return FigurePose()
        .Crouch(0.05f)
        .Bend(4, 18)
        .Head(-6, -16)
        .Hand(k_RightHand, {0.36f, 1.3f, -0.22f})
        .Elbow(k_RightHand, {1, 0.3f, 0.4f})
        .Face(Faces::k_Sly);
}

// Sets the hands to one fixed place, which overrides any arm swing in the incoming pose. Hide and
// WalkHidden both use it, so what he carries stays put when he starts or stops walking.
FigurePose hiding(const FigurePose& i_Pose) {
    return i_Pose.Hands({0.21f, 0.92f, 0.36f}).Face(Faces::k_Worried);
}

} // namespace

ClipPtr HallwayClips::Lurk() {
    // The second half is the first one mirrored, 0.9 s later. The turns run from 0.6 to 0.9 and
    // from 1.5 to the loop's end at 1.8, so both take 0.3 s and the loop closes evenly.
    const FigurePose right = lurking(FigurePose().Crouch(0.09f)).Head(-14, 38).Gaze(1);
    static const ClipPtr s_Clip = FigureClip(1.8f, eClipWrap::Loop)
                                      .Key(0, right)
                                      .Key(0.6f, right.Breathing(1))
                                      .Key(0.9f, right.Mirrored())
                                      .Key(1.5f, right.Mirrored().Breathing(1));
    return s_Clip;
}

std::vector<ClipPtr> HallwayClips::Tiptoe() {
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
        // One full swing to each walk cycle, with the arms opposed: at phase 0.25 the right arm is
        // at 58 and the left at 26, and at 0.75 they have changed places.
        const float swing = std::sin(2 * k_Pi * i_Phase);
        return lurking(i_Pose)
            .Bend(14, -8 * swing)
            .Arm(k_RightHand, 42 + 16 * swing, 34, 100)
            .Arm(k_LeftHand, 42 - 16 * swing, 34, 100);
    });
    return s_Clips;
}

ClipPtr HallwayClips::DrawKnife() {
    // The event comes 0.05 s after the hand has arrived behind the shoulder and 0.05 s before the
    // end. Earlier, the knife would be equipped while the hand is still on its way.
    static const ClipPtr s_Clip =
        FigureClip(0.55f).Key(0, lurking({})).Key(0.45f, reachingBack()).Event(0.5f, "EquipKnife");
    return s_Clip;
}

ClipPtr HallwayClips::Bonk() {
    static const ClipPtr s_Clip = [] {
        // The later poses of the blow are copies of this one with changes, so an edit here carries
        // through to all of them.
        const FigurePose raised = FigurePose()
                                      .Bend(-10, 14, -8)
                                      .Head(-4, -12)
                                      .Hand(k_RightHand, {0.5f, 1.55f, 0})
                                      .Grip(k_RightHand, {0, 90, 0})
                                      .Arm(k_LeftHand, 60, 30, 40)
                                      .Face(Faces::k_Angry);
        const FigurePose coiled =
            raised.Crouch(0.2f).Hand(k_RightHand, {0.5f, 1.3f, -0.2f}).Grip(k_RightHand, {0, 90, -35});
        // The lifted feet and the negative crouch together make the leap; changing one alone would
        // stretch or fold the legs.
        const FigurePose aloft = raised.Crouch(-0.7f)
                                     .Shift(0, 0.2f)
                                     .Feet({0.16f, 0.85f, 0}, 30)
                                     .Hand(k_RightHand, {0.42f, 2.3f, 0.25f})
                                     .Face(Faces::k_Shouting);
        const FigurePose blow = aloft.Crouch(-0.55f)
                                    .Shift(0, 0.3f)
                                    .Bend(12, -22)
                                    .Feet({0.16f, 0.7f, 0.05f}, 30)
                                    .Hand(k_RightHand, {0.1f, 1.95f, 0.85f})
                                    .Face(Faces::k_Straining);
        // The event shares its time with the blow's key, so both must be moved together. The last
        // two keys start again from the raised pose, which lifts no feet, and so bring him back
        // down to the floor.
        return FigureClip(1.3f)
            .Key(0, reachingBack())
            .Key(0.25f, raised, OutBack)
            .Key(0.55f, coiled)
            .Key(0.75f, aloft, OutQuad)
            .Key(0.85f, blow, InQuad)
            .Event(0.85f, "KnifeHit")
            .Key(1.08f, raised.Crouch(0.16f).Bend(16).Hand(k_RightHand, {0.35f, 0.9f, 0.4f}), InQuad)
            .Key(1.3f, raised.Bend(0).Hand(k_RightHand, {0.45f, 0.85f, 0.15f}).Face(Faces::k_Surprised))
            .Bake();
    }();
    return s_Clip;
}

ClipPtr HallwayClips::WasNotMe() {
    const FigurePose whistle = FigurePose()
                                   .Bend(-6)
                                   .Hands({0.12f, 0.7f, -0.28f})
                                   .Grip(k_RightHand, {0, 90, -40})
                                   .Face({.Smile = 0, .Mouth = 0.35f, .BrowLift = 1})
                                   .Gaze(0.6f, 1);
    // The hands stay behind him in both extremes; only the height of the body and the turn of the
    // head differ.
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.9f, whistle.Shift(0, 0.04f).Head(-16, 50, 6), whistle.Shift(0, -0.03f).Head(-20, 62, -6));
    return s_Clip;
}

std::vector<ClipPtr> HallwayClips::Patrol() {
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
        // The hand drifts between 0.14 and 0.26 to the side, while the grip turns from -32 to 16.
        const float sweep = std::sin(2 * k_Pi * i_Phase);
        return i_Pose.Hand(k_RightHand, {0.2f + 0.06f * sweep, 0.9f, 0.3f})
            .Grip(k_RightHand, {40, 24 * sweep - 8, 0})
            .Face(Faces::k_Angry);
    });
    return s_Clips;
}

ClipPtr HallwayClips::TakeNotes() {
    const FigurePose writing = FigurePose()
                                   .Bend(5)
                                   .Hand(k_LeftHand, {-0.16f, 0.9f, 0.36f})
                                   .Grip(k_LeftHand, {55, 0, 0})
                                   .Face(Faces::k_Focused);
    // The left hand is set once in the shared pose and holds still, while the right one runs 12 cm
    // across it and back.
    static const ClipPtr s_Clip = FigureClip::Swaying(0.36f, writing.Head(6).Hand(k_RightHand, {0.1f, 1.06f, 0.4f}),
                                                      writing.Head(9).Hand(k_RightHand, {-0.02f, 1.04f, 0.43f}));
    return s_Clip;
}

ClipPtr HallwayClips::Whisper() {
    const FigurePose confiding = FigurePoses::HandsOnHips().Hand(k_RightHand, {0.2f, 1.28f, 0.42f}).Gaze(0.8f);
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.34f, confiding.Bend(12, 0, -7).Head(-14).Face(Faces::k_Sly),
                            confiding.Bend(13, 0, -8).Head(-17).Face({0.7f, 0.55f, 0.7f, 0.3f, 0.4f}));
    return s_Clip;
}

ClipPtr HallwayClips::Startled() {
    const FigurePose cower = FigurePose().Crouch(0.08f).Bend(-8).Head(-10).Arms(55, 40, 100).Face(Faces::k_Scared);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.16f, cower.Shift(0.015f, 0), cower.Shift(-0.015f, 0));
    return s_Clip;
}

ClipPtr HallwayClips::Boast() {
    const FigurePose proud = FigurePose().Head(-10).Face(Faces::k_Happy);
    static const ClipPtr s_Clip = FigureClip::Swaying(1.5f, proud.Bend(6).Hands({0.2f, 1, 0.4f}),
                                                      proud.Bend(-8).Hands({0.7f, 1.15f, 0.25f}).Face(Faces::k_Joyful));
    return s_Clip;
}

ClipPtr HallwayClips::Laugh() {
    const FigurePose belly = FigurePose().Hands({0.2f, 0.78f, 0.27f}).Face({1, 0.9f, 0, 0.6f, -0.3f});
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.3f, belly.Bend(-10).Head(-18), belly.Crouch(0.035f).Bend(-3).Head(-12));
    return s_Clip;
}

ClipPtr HallwayClips::Hide() {
    static const ClipPtr s_Clip = FigureClip::Holding(hiding(FigurePose().Crouch(0.06f)));
    return s_Clip;
}

std::vector<ClipPtr> HallwayClips::WalkHidden() {
    // The phase is not needed, since the stride is already in the pose that comes in.
    static const std::vector<ClipPtr> s_Clips =
        MakeWalkClips([](const FigurePose& i_Pose, float) { return hiding(i_Pose); });
    return s_Clips;
}

} // namespace Cellblock
