/*
 * Stages the comedy round a prisoner who is undressed, hosed down and dressed again. The Add
 * functions run while the level is built; after that, subscribed lambdas do the work.
 * ChangeUpCloth's step event sets animator flags, shows the mud, plays effects and changes the
 * speech, while the bath progress event shrinks the mud. The lambdas keep references to the
 * objects built here, so those have to live as long as the subscriptions.
 */
#include "content/levels/changeclothes/BathActing.h"

#include "content/kit/Bodywear.h"
#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Headwear.h"
#include "content/kit/Model.h"
#include "content/kit/Outfits.h"
#include "content/kit/Signals.h"
#include "content/levels/changeclothes/ShowerRoom.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/chores/changeclothes/ChangeUpCloth.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eStep = ChangeUpCloth::eStateProgression;

// Peek and huddle are derived from this pose, so a change here moves both.
FigurePose bashful() {
    return FigurePose()
        .Crouch(0.07f)
        .Bend(8)
        .Hands({0.07f, 0.6f, 0.26f})
        .Feet({0.15f, 0, 0}, 0, -18)
        .Face(Faces::k_Worried);
}

// Adds a layer beside the base one. Its "Stripped", "HasTurned" and "Dressed" parameters are set
// by the step handler in AddPrisonerActing, so the names have to match there.
void addBathLayer(AnimatorGraph& io_Graph) {
    const FigurePose uneasy = FigurePose().Arms(5, 24, 15).Face(Faces::k_Worried);
    const FigurePose surrender = FigurePose().Crouch(-0.02f).Arms(10, 140, 25).Face(Faces::k_Surprised);
    const FigurePose huddle = bashful().Hands({0.08f, 1, 0.27f}).Face({-0.8f, 0.3f, 1.1f, 0.5f, -1});
    const FigurePose peek = bashful().Bend(4, 32).Head(0, 78).Gaze(1);
    const FigurePose star =
        FigurePose().Crouch(-0.2f).Bend(-10).Arms(10, 125, 20).Legs(10, 32, 25).Face(Faces::k_Scared);
    const FigurePose dodge =
        FigurePose().Bend(-8, 20, 16).Head(-8, 45).Arms(70, 55, 70).Leg(eFoot::Left, 65, 25, 85).Face(Faces::k_Hurt);
    const FigurePose proud = FigurePoses::HandsOnHips().Bend(-6).Face(Faces::k_Happy);

    // The clips are static: built on the first call and shared by later ones, so nothing that
    // differs between prisoners may go into them.
    static const ClipPtr s_Uneasy = FigureClip::Swaying(2.2f, uneasy.Head(0, -14).Gaze(-1), uneasy.Head(0, 14).Gaze(1));
    static const ClipPtr s_Stripped = FigureClip::Swaying(0.3f, surrender.Bend(0, 0, 4), surrender.Bend(0, 0, -4));
    static const ClipPtr s_Peek = FigureClip::Swaying(0.2f, peek.Shift(0.01f, 0), peek.Shift(-0.01f, 0));
    static const ClipPtr s_Shiver =
        FigureClip::Swaying(0.14f, huddle.Head(0, 0, 3).Shift(0.012f, 0), huddle.Head(0, 0, -3));
    static const ClipPtr s_Leap = FigureClip(0.5f).Key(0, huddle).Key(0.14f, star).Wait(0.28f).Key(0.5f, huddle);
    static const ClipPtr s_Dance = FigureClip(0.65f)
                                       .Key(0, huddle)
                                       .Key(0.13f, dodge)
                                       .Key(0.28f, huddle.Face(Faces::k_Scared))
                                       .Key(0.43f, dodge.Mirrored())
                                       .Key(0.65f, huddle);
    static const ClipPtr s_Proud = FigureClip(0.6f).Key(0, star.Face(Faces::k_Joyful)).Key(0.3f, proud);
    static const std::vector<ClipPtr> s_Strut =
        MakeWalkClips([](const FigurePose& i_Pose, float) { return i_Pose.Face(Faces::k_Happy); });

    AnimatorLayer& bath = io_Graph.AddLayer(0);
    bath.State("Uneasy", s_Uneasy);
    bath.Hold("Stripped", s_Stripped, "Uneasy", 0.1f);
    bath.State("Peek", s_Peek);
    bath.State("Shiver", s_Shiver);
    // The group lets one pair of exits below serve both Leap and Dance.
    bath.State("Leap", s_Leap).InGroup("Flinch");
    bath.State("Dance", s_Dance).InGroup("Flinch");
    bath.State("Proud", s_Proud);
    bath.Gait("Strut", s_Strut, 1);
    bath.Transition("Flinch", "Peek").AtEnd();
    // HasTurned opens the way to Shiver; without it a flinch can end only in Peek.
    bath.Transition("Flinch", "Shiver").AtEnd().When("HasTurned");
    // GetHitIndex picks the flinch: 0 leaps, 1 dances. Another value starts nothing in this layer,
    // so a further flinch needs its own transition here.
    bath.FromAny("Leap").On("GetHit").WhenEquals("GetHitIndex", 0).Fade(0.06f);
    bath.FromAny("Dance").On("GetHit").WhenEquals("GetHitIndex", 1).Fade(0.06f);
    bath.FromAny("Leap").On("Turn").Fade(0.06f);
    bath.FromAny("Proud").On("Dressed").Fade(0.06f);
    bath.Transition("Proud", "Strut").When("Walk");
    // Both layers would wait on the one trigger.
    io_Graph.Base().RemoveTransitionsTo("GetHit");
}

/// Each splat shrinks away over its own share of the bath, in the order of the list.
void addMud(SkinBase& io_Skin) {
    struct Splat {
        eBone Bone;
        Vec3 At; ///< in figure space
        float Yaw, Size;
    };
    static constexpr Splat k_Splats[] = {
        {eBone::Spine, {0.08f, 1.02f, -0.17f}, 165, 0.2f},
        {eBone::LeftLowerLeg, {-0.12f, 0.28f, -0.08f}, 180, 0.12f},
        {eBone::Spine, {-0.11f, 0.95f, -0.17f}, 200, 0.16f},
        {eBone::Spine, {0.03f, 0.82f, -0.19f}, 180, 0.19f},
        {eBone::RightLowerLeg, {0.12f, 0.28f, 0.08f}, 0, 0.12f},
        {eBone::Spine, {-0.09f, 1.02f, 0.165f}, -18, 0.17f},
        {eBone::Spine, {0.07f, 0.85f, 0.185f}, 15, 0.2f},
        {eBone::Head, {0.2f, 1.39f, 0.215f}, 42, 0.11f},
    };
    const Color mud = Shade(k_WoodDark, 0.8f);
    // A blob of roughly unit size with three drops; the object's scale gives the real size, which
    // the progress handler changes.
    Model model;
    model.Egg({}, {1, 0.8f, 0.25f}, mud).Sides(8).NoShadow();
    for (const Vec2& drop : {Vec2(0.45f, 0.3f), Vec2(-0.42f, 0.25f), Vec2(-0.1f, -0.5f)})
        model.Egg({drop, -0.02f}, {0.4f, 0.45f, 0.2f}, mud).Sides(6).NoShadow();

    float index = 0;
    for (const Splat& splat : k_Splats) {
        // Splats are placed in figure space but hang on a bone, so the joint's position is taken
        // off. Otherwise it would be counted twice.
        const Vec3 joint = FigureRig::Joints()[int(splat.Bone)].Position;
        SceneObject& object = model.Build(*io_Skin.Avatar->Bone(splat.Bone), "Mud", splat.At - joint, splat.Yaw);
        object.SetLocalScale(Vec3(splat.Size));
        object.SetActive(false);
        ChangeUpCloth::OnStateProgressionUpdated.Subscribe(object, [&object](ChangeUpCloth& i_Level, eStep) {
            // While anything is still worn the mud keeps the state it has. Once nothing is, it
            // shows until the bath is completed; an empty clothes list counts as nothing worn.
            if (std::ranges::none_of(i_Level.m_Clothes, &ChangeUpCloth::ClothData::IsWorn))
                object.SetActive(!i_Level.m_CharacterChangeUpCloth->IsBathCompleted());
        });
        // Spreads a progress of 0 to 1 over the eight splats. At 0.3 the product is 2.4, so splats
        // 0 and 1 are gone, splat 2 keeps 3 - 2.4 = 0.6 of its 0.16 size and the rest stay whole.
        // At 1 the last gives 8 - 8 = 0. The index is captured by value because it moves on with
        // the loop.
        CharacterChangeUpCloth::OnBathProgressUpdated.Subscribe(
            object, [&object, size = splat.Size, index](float i_Progress) {
                object.SetLocalScale(Vec3(size * Clamp01(index + 1 - i_Progress * float(std::size(k_Splats)))));
            });
        ++index;
    }
}

// Returns null for a step without a line, which the caller has to test for.
const char* lineFor(const ChangeUpCloth& i_Level, eStep i_Step) {
    constexpr const char* k_Protests[] = {"Not those!", "A bit chilly...", "Mum gave me that!", "Hey!"};
    const bool hasTurned = i_Level.m_CharacterChangeUpCloth->IsCanBathFull;
    switch (i_Step) {
    case eStep::DragTakeOffCloth:
        // Counts what he still wears, so each garment lost changes the protest: 4 left gives index
        // 0, 3 gives "Hey!", 2 gives "Mum gave me that!" and 1 gives "A bit chilly...". The
        // remainder keeps a larger wardrobe inside the array.
        return k_Protests[std::ranges::count_if(i_Level.m_Clothes, &ChangeUpCloth::ClothData::IsWorn) %
                          std::size(k_Protests)];
    case eStep::WaitDownWaterGun: return hasTurned ? "Not the face!" : "Is it warm?";
    case eStep::DragWaterGun: return hasTurned ? "BLBLBLBL!" : "COLD! COLD!";
    case eStep::WaitDownToDressTrigger: return "Got it in blue?";
    case eStep::Completed: return "It's so me!";
    default: return nullptr;
    }
}

ClipPtr laugh() {
    const FigurePose point = FigurePose()
                                 .Hand(eHand::Left, {-0.2f, 1.05f, 0.52f})
                                 .Finger(eHand::Left)
                                 .Hand(eHand::Right, {0.14f, 0.8f, 0.3f});
    static const ClipPtr s_Clip = FigureClip::Swaying(0.32f, point.Bend(-10).Head(-14).Face({1, 1, 0, 1, -0.4f}),
                                                      point.Crouch(0.04f).Bend(2).Face({1, 0.5f, 0, 1, -0.4f}));
    return s_Clip;
}

// The right arm stays raised while the left hand slides between heights 1.1 and 0.92, which makes
// the washing stroke.
ClipPtr scrub() {
    const FigurePose bliss = FigurePose().Arm(eHand::Right, 10, 150, 60).Face({1, 0.4f, 0, 0.6f, -0.3f});
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.6f, bliss.Head(0, 0, -8).Hand(eHand::Left, {0.15f, 1.1f, 0.25f}),
                            bliss.Head(0, 0, 6).Hand(eHand::Left, {0.1f, 0.92f, 0.27f}));
    return s_Clip;
}

} // namespace

// The prisoner needs his animator, skin and avatar before this is called, as the layer and the mud
// are attached to them at once.
void AddPrisonerActing(CharacterChangeUpCloth& io_Prisoner) {
    addBathLayer(io_Prisoner.Animator().Graph());
    addMud(*io_Prisoner.Skin());

    const SpeechBubble bubble = AddSpeechBubble(io_Prisoner.Object(), {0, 1.86f, 0}, "", {2.4f, 0.62f});
    bubble.Root.SetActive(false);
    ParticleSystem& puff = AddPuff(io_Prisoner.Object(), {0, 0.7f, 0.2f});
    puff.Object().SetLocalScale(Vec3(0.5f));
    ParticleSystem& gleam = AddSparkleBurst(io_Prisoner.Object(), {0, 1.1f, 0.3f});

    ChangeUpCloth::OnStateProgressionUpdated.Subscribe(
        io_Prisoner, [&io_Prisoner, bubble, &puff, &gleam](ChangeUpCloth& i_Level, eStep i_Step) {
            Animator& animator = io_Prisoner.Animator();
            // Assigned at each step, so that leaving the undressing step clears it as well.
            animator.SetBool("Stripped", i_Step == eStep::DragTakeOffCloth);
            if (i_Step == eStep::WaitDownToDressTrigger) gleam.Play();
            if (i_Step == eStep::Completed) {
                animator.SetTrigger("Dressed");
                puff.Play();
            }
            // He is told to turn only after the step has changed.
            Tweens::After(io_Prisoner, 0, [&io_Prisoner, &i_Level, bubble] {
                io_Prisoner.Animator().SetBool("HasTurned", io_Prisoner.IsCanBathFull);
                // Asks for the step the level is in now, not the i_Step of the event, so that the
                // line still fits if the level has moved on since.
                const char* line = lineFor(i_Level, i_Level.StateProgression());
                // A step without a line leaves the bubble as it stands, text and visibility alike.
                if (!line) return;
                bubble.Text.SetText(line);
                bubble.Root.SetActive(true);
                // Back to a small scale each time, so that a bubble already on show pops out again
                // for the new line.
                bubble.Root.SetLocalScale(Vec3(0.2f));
                Tweens::Scale(bubble.Root, 0.55f, 0.2f).Ease(eEase::OutBack);
            });
        });
}

void AddOnlookers(SceneObject& i_Parent) {
    AddExtra(i_Parent, Outfits::k_GuardRookie, {1.4f, 0, -1.05f}, 195);

    Animator& guard = AddExtra(i_Parent, Outfits::k_GuardSergeant, {-1.1f, 0, 6.5f}, 150);
    static const ClipPtr s_Watching = FigureClip::Holding(FigurePoses::ArmsFolded().Face(Faces::k_Sly));
    guard.Graph().Base().State("Idle", s_Watching);
    guard.Graph().Base().Hold("Laugh", laugh(), "Idle");
    // The flag is worked out anew at each step, so the laugh ends when the undressing or the
    // hosing is over.
    ChangeUpCloth::OnStateProgressionUpdated.Subscribe(guard, [&guard](ChangeUpCloth&, eStep i_Step) {
        guard.SetBool("Laugh", i_Step == eStep::DragTakeOffCloth || i_Step == eStep::DragWaterGun);
    });

    // Works on a copy, so the named outfit itself is unchanged. Only head and top are kept, since
    // he sits in the tub.
    Outfit bather = Outfits::Named("PrisonerTubby");
    bather.Name = "Bather";
    bather.Top.reset();
    bather.Pieces = Outfit::k_Head | Outfit::k_Top;
    bather.Accessories = {Headwear::Beanie(k_Pink), Bodywear::BareChest()};
    SceneObject& object = i_Parent.AddChild("Bather", ShowerRoom::k_Tub + Vec3(0, -0.15f, 0), {0, 200, 0});
    Avatar& skeleton = AddSkeleton(object);
    AddOutfit(skeleton, bather);
    auto& animator = object.Add<Animator>();
    animator.SetClip(scrub());
    animator.SetAvatar(skeleton);
}

} // namespace Cellblock
