/*
 * Makes the poses and clips for the player's life in the cell and wires them into the figure's
 * animator graph. AddRoomClips is the way in: it adds rests that a bool cuts to, pastimes that run
 * through a row of clips, the stash sequence and the reeling of the dream. Clips are kept in
 * static locals, built on first use. Named events at fixed times tell listeners when to act, so
 * moving a key can mean moving an event, or a timing in RoomSpots.cpp, with it.
 */
#include "content/levels/room/RoomClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Smoking.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/ToHitMaster.h"

namespace Cellblock {
namespace {

using enum eEase;
using enum eHand;
using eEvent = CharacterPlayerWelcomeRoom::eAnimatorEvents;
using eParameter = CharacterPlayerWelcomeRoom::eAnimatorParameters;

constexpr float k_ToiletHeight = 0.45f; ///< metres
constexpr Vec3 k_Pocket{0.3f, 0.66f, 0.06f};
constexpr Expression k_Yawning{.Smile = 0, .Mouth = 1, .Eyes = 0, .BrowLift = 1};

FigurePose asleep() {
    return FigurePoses::Lying().Arms(-10, 26, 20).Face(Faces::k_Asleep);
}

// Take-off, peak and landing come from BunkJump, which also times the body's travel in addBed of
// RoomSpots.cpp. Typed-in times here would let the legs and the travel drift apart. The poses are
// constants whose calls hand back changed copies, so one base serves several keys.
ClipPtr getOutOfBed() {
    const FigurePose sitting = FigurePose().Crouch(0.48f).Legs(88, 10, 5).Arms(-10, 25, 10).Face(Faces::k_Surprised);
    const FigurePose stretch = sitting.Bend(-10).Head(-16).Arms(165, 35, 10).Face(k_Yawning);
    const FigurePose flying = FigurePose().Bend(6).Legs(35, 14, 55).Arms(140, 55, 15).Face(Faces::k_Joyful);
    const FigurePose landed = FigurePose().Crouch(0.24f).Bend(24).Head(-20).Arms(50, 40, 30).Face(Faces::k_Happy);
    static const ClipPtr s_Clip = FigureClip(2.05f)
                                      .Key(0, asleep())
                                      .Key(0.25f, sitting, OutBack)
                                      .Key(0.5f, stretch)
                                      .Key(0.8f, stretch.Bend(-12, 0, 9))
                                      .Key(BunkJump::k_TakeOff, sitting.Bend(18).Legs(80, 10, 50).Face(Faces::k_Sly))
                                      .Key(BunkJump::k_Peak, flying.Crouch(0.15f), OutSine)
                                      .Key(BunkJump::k_Landing, flying.Legs(8, 8, 12))
                                      .Key(BunkJump::k_Landing + 0.1f, landed, OutQuad)
                                      .Event(1.8f, EnumName(eEvent::SitToStandFinished))
                                      .Key(1.95f, FigurePose().Face(Faces::k_Happy));
    return s_Clip;
}

ClipPtr onToilet() {
    const FigurePose seated = FigurePoses::Seated(k_ToiletHeight);
    const FigurePose effort = seated.Bend(24).Head(-16, -25).Hands({0.16f, 0.85f, 0.12f}).Face(Faces::k_Straining);
    const FigurePose relief =
        seated.Bend(-8).Head(-14, -30).Face({.Smile = 1, .Mouth = 0.4f, .Eyes = 0, .BrowLift = 1});
    static const ClipPtr s_Clip = FigureClip(3.4f, eClipWrap::Loop)
                                      .Key(0, seated.Head(0, -35))
                                      .Key(0.6f, effort)
                                      .Key(0.8f, effort.Bend(26, 0, 4))
                                      .Key(1, effort.Bend(26, 0, -4))
                                      .Key(1.2f, effort.Bend(28, 0, 4))
                                      .Key(1.4f, effort.Bend(28, 0, -4))
                                      .Key(1.8f, relief, OutBack)
                                      .Key(2.8f, relief.Breathing(-1));
    return s_Clip;
}

/// The room moves him forwards during the hop.
ClipPtr hopOffToilet() {
    const FigurePose caught = FigurePoses::Seated(k_ToiletHeight).Bend(14).Head(-10, -45).Face(Faces::k_Scared);
    const FigurePose hop =
        FigurePose().Crouch(-0.2f).Feet({0.15f, 0.26f, 0}, 25).Arms(40, 50, 30).Face(Faces::k_Surprised);
    // The event at 0.38 comes just after the held shock ends at 0.35. Adding the 0.32 s of
    // TimeToStand in RoomSpots.cpp gives 0.7, the key at which he is back on the floor.
    static const ClipPtr s_Clip = FigureClip(0.85f)
                                      .Key(0, FigurePoses::Seated(k_ToiletHeight))
                                      .Key(0.15f, caught, OutBack)
                                      .Wait(0.35f)
                                      .Event(0.38f, EnumName(eEvent::SitToStandFinished))
                                      .Key(0.52f, hop, OutSine)
                                      .Key(0.7f, FigurePose().Crouch(0.1f).Bend(8), InQuad)
                                      .Key(0.85f, {});
    return s_Clip;
}

// Used by both the lift and the carrying layer, so the arm passes from one to the other without a
// jump.
FigurePose prizeAloft() {
    return FigurePoses::HandsOnHips().Hand(Right, {0.5f, 1.52f, 0.14f}).Grip(Right).Head(-14, 18).Face(Faces::k_Joyful);
}

ClipPtr liftPrize() {
    const FigurePose peering =
        FigurePose().Crouch(0.14f).Bend(12).Hand(Right, {0.2f, 0.8f, 0.42f}).Grip(Right).Face(Faces::k_Sly);
    const FigurePose leap =
        prizeAloft().Crouch(-0.28f).Feet({0.2f, 0.34f, -0.05f}, 30).Hand(Right, {0.5f, 1.85f, 0.14f});
    // LiftingFinished shares its time, 1.4 s, with the last pose. RoomPlayer.cpp answers it by
    // setting k_CarryPrize, so the arm layer takes over a hand that is already in place.
    static const ClipPtr s_Clip = FigureClip(1.5f)
                                      .Key(0.25f, peering)
                                      .Key(0.52f, leap, OutSine)
                                      .Key(0.76f, prizeAloft().Crouch(0.07f), InQuad)
                                      .Key(0.95f, prizeAloft().Bend(-8, 0, -6), OutBack)
                                      .Key(1.4f, prizeAloft())
                                      .Event(1.4f, EnumName(eEvent::LiftingFinished));
    return s_Clip;
}

FigurePose squatting() {
    return FigurePose().Crouch(0.3f).Feet({0.2f, 0, 0}, 0, 24).Hips(14).Bend(20).Head(-18).Face(Faces::k_Sly);
}

ClipPtr openHatch() {
    const FigurePose holding = squatting().Hand(Right, {0.42f, 0.75f, 0.25f}).Grip(Right);
    // The left hand is down at the lid from 0.35 to 0.42 s, when StartOpenDoor fires, and swings
    // up after that. The same event makes RoomPlayer.cpp clear k_CarryPrize, which hands the right
    // arm back to this clip for its reach down at 1.2 s.
    static const ClipPtr s_Clip =
        FigureClip(1.3f)
            .Key(0.35f, holding.Bend(42).Hand(Left, {-0.05f, 0.12f, 0.48f}))
            .Event(0.42f, EnumName(eEvent::StartOpenDoor))
            .Wait(0.42f)
            .Key(0.7f, holding.Bend(8).Hand(Left, {-0.55f, 0.8f, 0.35f}), OutBack)
            .Key(1.2f, holding.Bend(44).Hand(Left, {-0.28f, 0.35f, 0.25f}).Hand(Right, {0.1f, 0.1f, 0.55f}));
    return s_Clip;
}

ClipPtr gloat() {
    // The hands are at uneven heights, 0.62 and 0.56, and unevenly far forward, so the mirrored
    // pose swaps them. Hands placed alike would look the same in the mirror and would not rub.
    const FigurePose rubbing = squatting().Hand(Right, {0.07f, 0.62f, 0.52f}).Hand(Left, {-0.07f, 0.56f, 0.46f});
    static const ClipPtr s_Clip = FigureClip::Swaying(0.6f, rubbing, rubbing.Mirrored());
    return s_Clip;
}

ClipPtr takeOutCigarette() {
    const FigurePose holding = FigurePose().Grip(Right).Face(Faces::k_Sly);
    static const ClipPtr s_Clip = FigureClip(1.5f)
                                      .Key(0.25f, holding.Hand(Right, k_Pocket).Head(0, -25).Gaze(-1))
                                      .Event(0.28f, EnumName(eEvent::EquipCigs))
                                      .Key(0.6f, holding.Hand(Right, {0.22f, 0.95f, 0.42f}).Head(12, 10), OutBack)
                                      .Key(0.9f, holding.Hand(Right, {0.1f, 1.08f, 0.38f}).Head(14))
                                      .Event(0.85f, EnumName(eEvent::CigaretteMouth))
                                      .Event(1.15f, EnumName(eEvent::HideCigaretteBox))
                                      .Key(1.3f, holding.Hand(Right, k_Pocket));
    return s_Clip;
}

ClipPtr flickCigarette() {
    const FigurePose aiming = FigurePose().Hand(Right, {0.15f, 1.25f, 0.37f}).Head(4, 30).Gaze(1).Face(Faces::k_Sly);
    // The throw at 0.48 s falls between the wind-up at 0.35 and the full swing at 0.55, so the
    // cigarette leaves a moving hand. SmokeCompleted has to stay inside the 1.1 s, because the
    // graph leaves this clip for Idle at its end.
    static const ClipPtr s_Clip =
        FigureClip(1.1f)
            .Key(0, aiming)
            .Event(0.05f, EnumName(eEvent::CigaretteHand))
            .Key(0.35f, aiming.Bend(0, -12).Hand(Right, {0.1f, 1.05f, 0.35f}))
            .Event(0.48f, EnumName(eEvent::CigaretteThrow))
            .Key(0.55f, aiming.Bend(0, 25).Hand(Right, {0.72f, 1.1f, 0}).Finger(Right).Face(Faces::k_Happy), OutBack)
            .Event(1.05f, EnumName(eEvent::SmokeCompleted))
            .Key(1.1f, {});
    return s_Clip;
}

ClipPtr reel() {
    static const ClipPtr s_Clip = FigureClip::Cycle(1.8f, [](float i_Phase) {
        // One full turn over the cycle, so phase 1 gives the same direction as phase 0 and the
        // loop closes without a jump. A phase of 0.25 is 90 degrees. Hips, back, head, arms and
        // eyes read this one vector, which keeps them circling together.
        const Vec3 way = Euler(0, 360 * i_Phase, 0) * k_Forward;
        return FigurePose()
            .Crouch(0.06f)
            .Shift(0.06f * way.x, 0.05f * way.z)
            .Bend(10 * way.z, 0, 13 * way.x)
            .Head(-10 + 8 * way.x, 0, 14 * way.z)
            .Arms(12, 22 + 8 * way.z, 8)
            .Face({.Smile = 0.6f, .Mouth = 0.5f, .Eyes = 0.5f, .BrowLift = 0.6f, .Frown = -0.6f})
            .Gaze(way.x, way.z);
    });
    return s_Clip;
}

/// A pose that the bool cuts to, and a way out of it that ends in standing.
void addRest(AnimatorLayer& io_Base, const std::string& i_Bool, ClipPtr i_Rest, ClipPtr i_GetUp) {
    // The names come from the bool: Sit gives SitInCell and SitEnding. This keeps a second rest
    // from clashing with the first.
    const std::string resting = i_Bool + "InCell", gettingUp = i_Bool + "Ending";
    io_Base.State(resting, i_Rest);
    io_Base.State(gettingUp, i_GetUp);
    io_Base.Transition(k_FigureFree, resting).When(i_Bool).Fade(0);
    io_Base.Transition(resting, gettingUp).Unless(i_Bool).Fade(0.1f);
    io_Base.Transition(gettingUp, "Idle").AtEnd();
    io_Base.Transition(gettingUp, "Walk").When("Walk");
}

/// Clips in a row, of which the last loops for as long as the bool holds, and then an ending.
void addPastime(AnimatorLayer& io_Base, const std::string& i_Bool, const std::vector<ClipPtr>& i_Steps, ClipPtr i_End) {
    // Steps are numbered after the bool, and the number past the last step is the ending. Smoke
    // has three clips, so Smoke0 and Smoke1 lead to the looping Smoke2, and Smoke3 ends it.
    const auto step = [&](size_t i_Index) { return i_Bool + std::to_string(i_Index); };
    for (size_t i = 0; i < i_Steps.size(); ++i) {
        io_Base.State(step(i), i_Steps[i]);
        // These transitions do not look at the bool, so clearing it early still plays the row
        // through to the looping step before the ending starts.
        if (i > 0) io_Base.Transition(step(i - 1), step(i)).AtEnd().Fade(0.2f);
    }
    io_Base.State(step(i_Steps.size()), i_End);
    io_Base.Transition(k_FigureFree, step(0)).When(i_Bool);
    // Needs at least one step, as size() - 1 wraps round on an empty row.
    io_Base.Transition(step(i_Steps.size() - 1), step(i_Steps.size())).Unless(i_Bool).Fade(0.2f);
    io_Base.Transition(step(i_Steps.size()), "Idle").AtEnd();
}

void addStashing(AnimatorGraph& io_Graph) {
    AnimatorLayer& base = io_Graph.Base();
    base.OneShot(EnumName(eParameter::NewStash), liftPrize());
    base.State("OpenHatch", openHatch());
    base.State("Gloat", gloat());
    base.FromAny("OpenHatch").On(EnumName(eParameter::OpenPrizePlace)).Fade(0.2f);
    base.Transition("OpenHatch", "Gloat").AtEnd().Fade(0.3f);
    // Walking breaks off any of the three. For Gloat this is the one exit added here, so he gloats
    // until he moves.
    for (const char* state : {"NewStash", "OpenHatch", "Gloat"}) base.Transition(state, "Walk").When("Walk").Fade(0.2f);

    static const ClipPtr s_Carry = FigureClip::Holding(prizeAloft());
    // A second layer masked to the right arm, so the rest of him keeps the walk of the base layer
    // while the prize is up. Empty has no clip and leaves the arm to the base.
    AnimatorLayer& arm = io_Graph.AddLayer(1, FigureRig::k_RightArm);
    arm.State("Empty");
    arm.Hold(k_CarryPrize, s_Carry, "Empty", 0.3f);
}

} // namespace

ClipPtr SleepClip() {
    static const ClipPtr s_Clip = FigureClip::Swaying(
        3, asleep().Breathing(-1), asleep().Breathing(1).Bend(4).Face({.Smile = 0, .Mouth = 0.7f, .Eyes = 0}));
    return s_Clip;
}

void AddRoomClips(AnimatorGraph& io_Graph) {
    AnimatorLayer& base = io_Graph.Base();
    // The common graph's own ways into SitDown go first, so they cannot compete with the toilet
    // state that addRest hangs on the Sit bool.
    base.RemoveTransitionsTo("SitDown");
    addRest(base, EnumName(eParameter::Sit), onToilet(), hopOffToilet());
    addRest(base, EnumName(eParameter::Rest), SleepClip(), getOutOfBed());
    addPastime(base, EnumName(eParameter::Smoke), {takeOutCigarette(), SmokingClips::LightUp(), SmokingClips::Puff()},
               flickCigarette());
    addPastime(base, EnumName(eParameter::Phone), {FigureClips::TakeOutPhone(), FigureClips::TalkOnPhone()},
               FigureClips::PocketPhone());
    base.Hold(ToHitMaster::k_ToHitMaster, reel(), k_FigureFree);
    base.FromAny("Fall").On(ToHitMaster::k_ToHitMasterFall).Fade(0.2f);
    addStashing(io_Graph);
}

} // namespace Cellblock
