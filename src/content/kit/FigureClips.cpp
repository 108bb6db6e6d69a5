/*
 * Builds poses and clips of everyday acts, each from a few variations on a base pose. Functions
 * that return a ClipPtr keep it in a static and hand out the same one on later calls, while those
 * that return a FigureClip make a new one for the caller to finish. Clips that follow one another
 * meet in a shared pose, such as Seated or phoneAtEar, so a change to one of these affects all the
 * clips that use it.
 */
#include "content/kit/FigureClips.h"

namespace Cellblock {

using enum eEase;

FigurePose FigurePoses::Seated(float i_SeatHeight, float i_SeatBehind) {
    // The hips are 0.115 above the seat, so at 0.515 for the default 0.4. Crouch takes the drop
    // from standing, hence the subtraction below.
    const float hips = i_SeatHeight + 0.115f;
    // Feet and hands are placed from the figure's origin, so they have to move back by
    // i_SeatBehind along with the hips. The default seat puts the feet at 0.515 - 0.375 = 0.14. A
    // seat of 0.2 would give -0.06, which becomes 0 to keep them out of the floor.
    return FigurePose()
        .Crouch(FigureRig::k_Hips.y - hips)
        .Shift(0, -i_SeatBehind)
        .Bend(5)
        .Head(-5)
        .Feet({0.15f, std::max(hips - 0.375f, 0.f), 0.27f - i_SeatBehind})
        .Hands({0.17f, hips + 0.14f, 0.25f - i_SeatBehind});
}

FigurePose FigurePoses::Lying(float i_SurfaceHeight) {
    // The hips come to 0.19 above the surface, so at 0.69 on a bed 0.5 high.
    return FigurePose()
        .Crouch(FigureRig::k_Hips.y - 0.19f - i_SurfaceHeight)
        .Hips(-88)
        .Head(14)
        .Legs(-5, 8, 8)
        .Arms(-14, 20, 12);
}

FigurePose FigurePoses::HandsOnHips() {
    // Point, Shout and the phone clips start from this pose and replace its right arm, so a change
    // here shows in them too.
    return FigurePose()
        .Feet({0.17f, 0, 0}, 0, 16)
        .Bend(-4)
        .Hands({0.31f, 0.72f, 0.07f})
        .Elbow(eHand::Left, {1, 0, -0.3f})
        .Elbow(eHand::Right, {1, 0, -0.3f});
}

FigurePose FigurePoses::ArmsFolded() {
    return FigurePose()
        .Feet({0.16f, 0, 0}, 0, 14)
        .Bend(-4)
        .Hand(eHand::Right, {-0.07f, 0.97f, 0.27f})
        .Hand(eHand::Left, {0.05f, 0.86f, 0.27f})
        .Elbow(eHand::Left, {0.6f, -0.5f, 0.7f})
        .Elbow(eHand::Right, {0.6f, -0.5f, 0.7f});
}

FigurePose FigurePoses::Boxing() {
    // The hips turn by 18 and the head turns back by 16, so the stance is side-on while the face
    // looks almost straight ahead.
    return FigurePose()
        .Crouch(0.06f)
        .Hips(0, 18)
        .Bend(8)
        .Head(-4, -16)
        .Foot(eFoot::Left, {-0.14f, 0, 0.14f})
        .Foot(eFoot::Right, {0.17f, 0, -0.14f}, 0, 30)
        .Hand(eHand::Left, {-0.13f, 1.08f, 0.45f})
        .Hand(eHand::Right, {0.2f, 1.02f, 0.29f})
        .Face(Faces::k_Focused);
}

ClipPtr FigureClips::Idle() {
    static const ClipPtr s_Clip = [] {
        const FigurePose easy = FigurePose().Head(-4);
        const FigurePose right = easy.Shift(0.022f, 0).Hips(0, 3, -2).Bend(0, 3, 3.5f).Head(-5, 13, -2).Gaze(0.8f);
        const FigurePose left = right.Mirrored();
        // Breathing swings between low and high from key to key as the weight goes right, back and
        // left. The last key is high, so that the return to the first, at -1, completes a breath.
        return FigureClip(8.4f, eClipWrap::Loop)
            .Key(0, easy.Breathing(-1))
            .Key(1.4f, easy.Breathing(1))
            .Key(2.4f, right.Breathing(-1))
            .Key(3.6f, right.Breathing(1))
            .Key(4.7f, easy.Breathing(-1))
            .Key(5.8f, left.Breathing(1))
            .Key(6.8f, left.Breathing(-1))
            .Key(7.6f, easy.Breathing(0.6f))
            .Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Sit() {
    static const ClipPtr s_Clip = FigureClip::Holding(FigurePoses::Seated());
    return s_Clip;
}

ClipPtr FigureClips::Point() {
    static const ClipPtr s_Clip = [] {
        const FigurePose stern = FigurePoses::HandsOnHips().Finger(eHand::Right).Face(Faces::k_Angry);
        const FigurePose jab =
            stern.Crouch(0.02f).Bend(9, -22).Head(-10, 20).Arm(eHand::Right, 102, 4, 0, -16).Face(Faces::k_Shouting);
        const FigurePose back = stern.Bend(0, -12).Head(-4, 12).Arm(eHand::Right, 78, 8, 55, -10);
        // Jabs at 0.2 and 0.6 s. The second is held until 1.2 while the face goes from shouting to
        // angry, and the last 0.3 s draw the arm back.
        return FigureClip(1.5f, eClipWrap::Loop)
            .Key(0, back)
            .Key(0.2f, jab, OutBack)
            .Key(0.42f, back)
            .Key(0.6f, jab, OutBack)
            .Key(1.2f, jab.Face(Faces::k_Angry).Breathing(1))
            .Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Cheer() {
    static const ClipPtr s_Clip = [] {
        const FigurePose down = FigurePose().Crouch(0.13f).Bend(10).Head(-10).Arms(35, 32, 115).Face(Faces::k_Happy);
        // The hips rise 0.24 above standing and the feet 0.26 off the floor, so the figure really
        // leaves the ground.
        const FigurePose up = down.Crouch(-0.24f)
                                  .Bend(-8)
                                  .Head(-12)
                                  .Arms(168, 42, 8)
                                  .Feet({0.19f, 0.26f, -0.06f}, 30)
                                  .Face(Faces::k_Joyful);
        // The second jump repeats the first 0.7 s later, leaning to the other side. OutSine slows
        // the rise towards its top and InQuad speeds up the drop, as gravity would. The OutSine at
        // 0 serves the stretch from 1.26 to 1.4.
        return FigureClip(1.4f, eClipWrap::Loop)
            .Key(0, down, OutSine)
            .Key(0.33f, up.Bend(-8, 0, 6), OutSine)
            .Key(0.56f, up.Crouch(0.01f).Feet({0.135f, 0, 0}).Arms(140, 45, 35), InQuad)
            .Key(0.7f, down, OutSine)
            .Key(1.03f, up.Bend(-8, 0, -6), OutSine)
            .Key(1.26f, up.Crouch(0.01f).Feet({0.135f, 0, 0}).Arms(140, 45, 35), InQuad)
            .Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Scream() {
    static const ClipPtr s_Clip = [] {
        const FigurePose right = FigurePose()
                                     .Crouch(0.05f)
                                     .Shift(0.02f, -0.03f)
                                     .Bend(-8, 0, 4)
                                     .Head(-8, 12)
                                     .Foot(eFoot::Left, {-0.15f, 0.07f, 0.03f}, 15)
                                     .Arm(eHand::Right, 140, 55, 30)
                                     .Arm(eHand::Left, 90, 60, 85)
                                     .Face(Faces::k_Scared);
        // Mirroring swaps the lifted left foot for the right one, so the figure steps from foot to
        // foot every 0.22 s.
        return FigureClip::Swaying(0.44f, right, right.Mirrored()).Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Shout() {
    static const ClipPtr s_Clip = [] {
        const FigurePose angry = FigurePoses::HandsOnHips().Face(Faces::k_Shouting);
        const FigurePose high = angry.Bend(4, -6, -4).Head(-12, 6).Arm(eHand::Right, 125, 50, 55);
        const FigurePose low = angry.Crouch(0.04f).Bend(13, -10).Head(-15, 8).Arm(eHand::Right, 85, 35, 70);
        return FigureClip::Swaying(0.4f, high, low.Face({-0.7f, 0.45f, 0.85f, -0.7f, 1})).Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Clap() {
    static const ClipPtr s_Clip = [] {
        const FigurePose glad = FigurePose().Head(-6).Face(Faces::k_Happy);
        // The hands close in 0.17 s, gathering speed, and open again in the remaining 0.23.
        return FigureClip(0.4f, eClipWrap::Loop)
            .Key(0, glad.Hands({0.25f, 1.03f, 0.33f}), OutSine)
            .Key(0.17f, glad.Crouch(0.02f).Bend(3).Hands({0.075f, 1, 0.38f}), InQuad)
            .Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Sulk() {
    static const ClipPtr s_Clip = [] {
        const FigurePose slumped = FigurePose().Crouch(0.03f).Bend(14).Arms(14, 8, 5).Face(Faces::k_Sad).Gaze(0, -0.6f);
        return FigureClip::Swaying(1.8f, slumped.Head(6, -14).Breathing(1), slumped.Head(8, 14).Breathing(-1)).Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::LookAround() {
    // Both poses are written out, since Mirrored would move the raised left hand to the right.
    const FigurePose left = FigurePose().Head(0, -55).Bend(0, -20).Hand(eHand::Left, {-0.25f, 1.3f, 0.2f});
    const FigurePose right = FigurePose().Head(0, 55).Bend(0, 20).Hand(eHand::Left, {-0.25f, 1.3f, 0.2f});
    static const ClipPtr s_Clip = FigureClip::Swaying(3, left, right);
    return s_Clip;
}

namespace {

FigurePose halfSeated() {
    // The hips go back while the trunk leans forward, which keeps the figure in balance halfway.
    return FigurePose().Crouch(0.09f).Shift(0, -0.13f).Hips(12).Bend(18).Head(-18).Arms(35, 16, 30);
}

} // namespace

ClipPtr FigureClips::SitDown() {
    // Leans back to -4 at 0.47 before settling at 5. It ends in the pose that Sit breathes around
    // and StandUp starts from, all for the default seat, so the three can follow one another.
    static const ClipPtr s_Clip = FigureClip(0.65f)
                                      .Key(0.25f, halfSeated(), InSine)
                                      .Key(0.47f, FigurePoses::Seated().Bend(-4).Head(4), OutSine)
                                      .Key(0.65f, FigurePoses::Seated());
    return s_Clip;
}

ClipPtr FigureClips::StandUp() {
    static const ClipPtr s_Clip =
        FigureClip(0.55f).Key(0, FigurePoses::Seated()).Key(0.27f, halfSeated(), InSine).Key(0.55f, {}, OutSine);
    return s_Clip;
}

ClipPtr FigureClips::GetHit() {
    static const ClipPtr s_Clip = [] {
        const FigurePose hurt = FigurePose().Face(Faces::k_Hurt);
        // The body is thrown back within 0.1 s and swings past upright by 0.36. The worried face
        // of the last key stays on until something else replaces it.
        return FigureClip(0.7f)
            .Key(0.1f, hurt.Crouch(0.03f).Shift(0, -0.1f).Bend(-22, 10).Head(-20, 14).Arms(55, 40, 35), OutQuad)
            .Key(0.36f, hurt.Crouch(0.08f).Shift(0, -0.05f).Bend(14, -5).Head(8, -6).Arms(20, 18, 70))
            .Key(0.7f, FigurePose().Face(Faces::k_Worried))
            .Bake();
    }();
    return s_Clip;
}

ClipPtr FigureClips::Fall() {
    static const ClipPtr s_Clip = [] {
        const FigurePose flat = FigurePoses::Lying().Shift(0, -0.25f).Arms(-14, 70, 15).Face(Faces::k_Hurt);
        const FigurePose struck =
            FigurePose().Shift(0, -0.06f).Hips(-12).Bend(-14).Head(-12).Arms(70, 40, 30).Face(Faces::k_Scared);
        const FigurePose flying = struck.Crouch(-0.1f).Shift(0, -0.17f).Hips(-58).Bend(4).Head(12).Arms(115, 55, 20);
        // Lands at 0.52 s, bounces at 0.68 and is down again at 0.9, after which only the head and
        // face move. The root motion stops at 0.7, so the body does not slide once it lies. The
        // poses put the hips 0.25 behind the root, which itself moves 0.5, so they end 0.75 behind
        // the start.
        return FigureClip(1.15f)
            .Key(0.1f, struck, OutQuad)
            .Key(0.3f, flying.Leg(eFoot::Right, 45, 10, 20).Leg(eFoot::Left, 12, 10, 45), OutSine)
            .Key(0.52f, flat.Legs(55, 14, 20).Arms(40, 65, 20), InQuad)
            .Key(0.68f, flat.Crouch(0.36f).Bend(10).Head(22).Legs(65, 18, 30), OutQuad)
            .Key(0.9f, flat.Legs(-5, 18, 8), InQuad)
            .Key(1.15f, flat.Legs(-5, 18, 8).Head(14, 28).Face({-0.6f, 0.4f, 0, 0.3f, -0.7f}))
            .RootMotion({{0, {}}, {0.7f, {0, 0, -0.5f}, OutSine}})
            .Bake();
    }();
    return s_Clip;
}

namespace {

constexpr Vec3 k_Pocket{0.3f, 0.66f, 0.06f};

FigurePose phoneAtEar() {
    return FigurePoses::HandsOnHips()
        .Hand(eHand::Right, {0.39f, 1.33f, 0.1f})
        .Elbow(eHand::Right, {0.4f, -1, 0.5f})
        .Grip(eHand::Right, {0, -70, 0})
        .Head(-6, 0, 8);
}

} // namespace

ClipPtr FigureClips::TakeOutPhone() {
    const FigurePose reading = FigurePose().Hand(eHand::Right, {0.2f, 1, 0.42f}).Grip(eHand::Right).Head(12, 10);
    // The hand reaches the pocket at 0.22 s and the event comes at 0.25, while it is still close
    // by. The last key is the first pose of TalkOnPhone.
    static const ClipPtr s_Clip = FigureClip(1)
                                      .Key(0.22f, FigurePose().Hand(eHand::Right, k_Pocket).Face(Faces::k_Surprised))
                                      .Event(0.25f, "EquipPhone")
                                      .Key(0.5f, reading.Face(Faces::k_Surprised), OutBack)
                                      .Wait(0.65f)
                                      .Key(1, phoneAtEar());
    return s_Clip;
}

ClipPtr FigureClips::TalkOnPhone() {
    static const ClipPtr s_Clip = FigureClip::Swaying(
        1.3f, phoneAtEar(), phoneAtEar().Bend(2, -6).Hand(eHand::Left, {-0.42f, 0.95f, 0.35f}).Face(Faces::k_Happy));
    return s_Clip;
}

ClipPtr FigureClips::PocketPhone() {
    // Starts in the pose where TalkOnPhone's loop begins and ends. The event falls on the key at
    // the pocket, so the hand comes away empty.
    static const ClipPtr s_Clip = FigureClip(0.8f)
                                      .Key(0, phoneAtEar())
                                      .Wait(0.2f)
                                      .Key(0.6f, FigurePose().Hand(eHand::Right, k_Pocket))
                                      .Event(0.6f, "PhoneToPocket")
                                      .Key(0.8f, {});
    return s_Clip;
}

FigureClip FigureClips::PointAside(eHand i_Hand) {
    // The poses below are written for the right hand. Mirroring the whole pose keeps gaze, head
    // and arm on the same side.
    const auto side = [i_Hand](const FigurePose& i_Right) {
        return i_Hand == eHand::Right ? i_Right : i_Right.Mirrored();
    };
    const FigurePose look = FigurePose().Bend(2, 30).Head(10, 45).Gaze(0.8f, -0.4f).Face(Faces::k_Focused);
    const FigurePose point = look.Bend(6, 40, 4).Arm(eHand::Right, 40, 75, 5).Finger(eHand::Right).Face(Faces::k_Sly);
    FigureClip clip(1.6f);
    // Keys must stay in time order, so k_PointAsideHeld has to lie between 0.8 and 1.6.
    clip.Key(0.25f, side(look))
        .Key(0.5f, side(point), OutBack)
        .Key(0.8f, side(point.Arm(eHand::Right, 45, 78, 0).Head(6, 50)))
        .Key(k_PointAsideHeld, side(point))
        .Key(1.6f, FigurePose());
    return clip;
}

FigureClip FigureClips::LiftWithLeftHand() {
    const FigurePose reach =
        FigurePose().Crouch(0.3f).Bend(42).Head(-20).Hand(eHand::Left, {-0.12f, 0.38f, 0.42f}).Face(Faces::k_Focused);
    const FigurePose heave = FigurePose().Crouch(0.05f).Bend(6, 0, 6).Arm(eHand::Left, 5, 14, 8).Grip(eHand::Left);
    FigureClip clip(1.1f);
    // The keys at 0.35 and k_LiftGrasp differ only in grip and face, so the hand is still while it
    // closes and can pick something up without a jerk. The constant has to lie between 0.35 and
    // 0.85.
    clip.Key(0.35f, reach)
        .Key(k_LiftGrasp, reach.Grip(eHand::Left).Face(Faces::k_Straining))
        .Key(0.85f, heave.Face(Faces::k_Straining))
        .Key(1.1f, FigurePose().Arm(eHand::Left, 0, 12, 6).Grip(eHand::Left));
    return clip;
}

ClipPtr FigureClips::CarryInLeftHand() {
    // The arm matches the last key of LiftWithLeftHand. Change both together, or the load jumps
    // when this loop takes over.
    static const ClipPtr s_Clip = FigureClip::Holding(FigurePose().Arm(eHand::Left, 0, 12, 6).Grip(eHand::Left));
    return s_Clip;
}

} // namespace Cellblock
