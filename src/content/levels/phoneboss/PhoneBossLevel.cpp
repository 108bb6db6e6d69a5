/*
 * Builds the cell block, the player and the ringing phone, and hands them to a PhoneBoss component
 * through its fields. The first functions give poses and clips, addActing puts them in the
 * player's animator, and addRinging gives the phone an animator of its own. Speech bubble, arrows
 * and end poses follow PhoneBoss::OnStateProgressionUpdated, so the step it announces decides what
 * shows. The clips find their targets by state, bool and child name, and those strings must match
 * wherever they are used.
 */
#include "content/levels/phoneboss/PhoneBossLevel.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/CellBlock.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/yard/phoneboss/PhoneBoss.h"

namespace Cellblock {
namespace {

// He stands beside the phone, half facing the camera, with the handset in reach of his left hand.
constexpr float k_TalkYaw = 166;
// talkingSpot and pickUp both use it, so a change moves his feet and his hand together.
constexpr Vec3 k_Reach{-0.6f, 1.37f, -0.14f}; ///< the handset on its hook, in figure space

// Works backwards from the hook: the reach, turned by his yaw, is the way from his feet to the
// handset, and taking it off the hook's position leaves where he must stand. A yaw doesn't change
// height, so the spot lies 1.37 below the hook.
Vec3 talkingSpot() {
    return CellBlock::k_Phone + Props::k_HandsetHook - Euler(0, k_TalkYaw, 0) * k_Reach;
}

// The base for the poses with the handset at his ear. talk and gloat change the face, head or
// right hand and leave the left hand here, so the handset doesn't wander between clips.
FigurePose listening() {
    return FigurePose().Hand(eHand::Left, {-0.42f, 1.38f, 0.13f}).Grip(eHand::Left, {0, 100, 0}).Head(0, 8, -7);
}

ClipPtr pickUp() {
    const FigurePose reaching = FigurePose().Bend(0, -14, -6).Head(0, -45).Face(Faces::k_Surprised);
    // Built on the first call and shared afterwards. The grip turns by minus his yaw to cancel the
    // way he stands, which lines the hand up with the phone. "TakeObject" fires at 0.35 s, the
    // moment the hand is on the hook; move the key and the event together.
    static const ClipPtr s_Clip =
        FigureClip(0.9f)
            .Key(0.35f, reaching.Hand(eHand::Left, k_Reach).Grip(eHand::Left, {0, -k_TalkYaw, 0}))
            .Event(0.35f, "TakeObject")
            .Wait(0.5f)
            .Key(0.9f, listening().Face(Faces::k_Worried));
    return s_Clip;
}

/// He listens, looks over his shoulder and gabbles, never glad of it: whatever he answers, a grin would read wrong.
ClipPtr talk() {
    const FigurePose worried = listening().Face(Faces::k_Worried);
    const Expression earnest{.Smile = 0, .Eyes = 1.05f, .BrowLift = 0.3f};
    // From 1.8 s to 3 s this face takes turns with the earnest one at steps of 0.3 s, and that
    // change is what makes him gabble.
    const FigurePose explaining = listening()
                                      .Hand(eHand::Right, {0.45f, 1.05f, 0.3f})
                                      .Face({.Smile = -0.3f, .Mouth = 0.45f, .Eyes = 1.05f, .BrowLift = 0.6f});
    static const ClipPtr s_Clip = FigureClip(3.6f, eClipWrap::Loop)
                                      .Key(0, worried)
                                      .Key(0.6f, worried.Gaze(-1).Breathing(1))
                                      .Key(1.3f, worried.Gaze(1).Head(0, 25, -7))
                                      .Key(1.8f, explaining)
                                      .Key(2.1f, explaining.Face(earnest).Head(10, 8, -7))
                                      .Key(2.4f, explaining.Hand(eHand::Right, {0.55f, 1.2f, 0.2f}))
                                      .Key(2.7f, explaining.Face(earnest).Head(10, 8, -7))
                                      .Key(3, explaining);
    return s_Clip;
}

// The free fist travels from 1.05 up to 1.6 as he rises out of the crouch, while the left hand
// keeps the handset at his ear.
ClipPtr gloat() {
    const FigurePose glad = listening().Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.5f, glad.Crouch(0.1f).Hand(eHand::Right, {0.36f, 1.05f, 0.25f}),
                                                      glad.Crouch(-0.08f).Hand(eHand::Right, {0.48f, 1.6f, 0.1f}));
    return s_Clip;
}

/// He holds the bellowing handset at arm's length and claps his other hand to his cheek, aghast.
ClipPtr cower() {
    const FigurePose scared = FigurePose()
                                  .Hand(eHand::Left, {-0.6f, 1.05f, 0.3f})
                                  .Grip(eHand::Left, {0, 120, 0})
                                  .Hand(eHand::Right, {0.27f, 1.22f, 0.16f})
                                  .Face({.Smile = -1, .Mouth = 0.45f, .Eyes = 1.15f, .BrowLift = 1, .Frown = -1})
                                  .Gaze(-1);
    // The two poses differ by just 0.02 of crouch and 4 degrees of lean, so swaying between them
    // at this pace reads as trembling.
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.16f, scared.Crouch(0.1f).Bend(-4, 0, 12), scared.Crouch(0.12f).Bend(-4, 0, 16));
    return s_Clip;
}

// The call runs from free movement to PickUp on PhoneBoss::k_Phone, and on to Talk when that clip
// ends. The two outcomes are holds on bools of the same name, with Talk as the state to fall back
// to.
void addActing(CharacterPlayerRun& io_Player) {
    AnimatorLayer& base = io_Player.Animator().Graph().Base();
    base.State("PickUp", pickUp());
    base.State("Talk", talk());
    base.Transition(k_FigureFree, "PickUp").When(PhoneBoss::k_Phone);
    base.Transition("PickUp", "Talk").AtEnd();
    base.Hold("Hired", gloat(), "Talk");
    base.Hold("Threatened", cower(), "Talk");

    // Placed near cower's outstretched left hand, so the curses seem to come out of the handset.
    SceneObject& curses = AddSpeechBubble(io_Player.Object(), {-0.78f, 1.36f, 0.55f}, "🤬💢", {0.66f, 0.4f}).Root;
    curses.SetActive(false);
    // The callback keeps references to the player and the bubble, so both must live as long as the
    // subscription.
    PhoneBoss::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player, &curses](PhoneBoss&, PhoneBoss::eStateProgression i_Step) {
            // All three values are written on each step, so a step that is neither Victory nor
            // Fail also clears what an earlier one set.
            const bool isLost = i_Step == PhoneBoss::eStateProgression::Fail;
            io_Player.Animator().SetBool("Hired", i_Step == PhoneBoss::eStateProgression::Victory);
            io_Player.Animator().SetBool("Threatened", isLost);
            curses.SetActive(isLost);
        });
}

/// Rattles the handset's cradle, and not the handset, which leaves for the player's hand.
Animator& addRinging(const CellBlock& i_Block) {
    constexpr float k_Period = 1.2f, k_Rattle = 0.05f; // seconds
    constexpr int k_Rattles = 14;
    // The new node sits at the hook, so turning it swings the handset about that point.
    i_Block.Handset.SetParent(&i_Block.Phone.AddChild("Cradle", Props::k_HandsetHook));
    SceneObject& noise =
        AddWorldCaption(i_Block.Phone, "RING!", {0.1f, 0.47f, -0.45f}, 0.26f, Palette::k_Reward).Object();
    // The clip below finds the caption by this name.
    noise.SetName("Noise");
    noise.SetLocalEuler({0, 0, -12});
    noise.SetActive(false);

    // Swings of 16 degrees, odd ones one way and even ones the other, run from 0.05 s to 0.65 s
    // and end level at 0.7 s. The period is 1.2 s, which leaves half a second of rest between
    // rings.
    ClipKeys<Vec3> rattle{{0, {}}};
    for (int i = 1; i < k_Rattles; ++i) rattle.push_back({k_Rattle * float(i), {0, 0, i % 2 ? 16 : -16}});
    rattle.push_back({k_Rattle * k_Rattles, {}});
    auto& animator = i_Block.Phone.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Silent");
    base.Hold(PhoneBoss::k_PhoneAttention,
              AnimationClip(k_Period, eClipWrap::Loop)
                  .Rotation("Cradle", rattle)
                  .Active("Noise", {{0, true}})
                  .Scale("Noise", {{0, Vec3(0.8f)}, {0.2f, Vec3(1.2f), eEase::OutBack}, {k_Period, Vec3(0.8f)}}),
              "Silent", 0.1f);
    return animator;
}

/// The phone is out of sight of the cell, so arrows lead there. They go when the player arrives.
void addDirections(SceneObject& i_Root) {
    SceneObject& arrows = i_Root.AddChild("Directions");
    // Keeps the x and height of the spot outside the cell and sets z, so the three arrows stand in
    // a row 2.4 apart along x.
    const Vec3 outside = WithZ(CellBlock::k_OutsideCell, -0.95f);
    for (const float x : {0.6f, 3.f, 5.4f}) AddFloorArrow(arrows, outside + k_Right * x, 90);
    PhoneBoss::OnStateProgressionUpdated.Subscribe(arrows, [&arrows](PhoneBoss&, PhoneBoss::eStateProgression i_Step) {
        arrows.SetActive(i_Step == PhoneBoss::eStateProgression::GotoPhoneZone);
    });
}

} // namespace

// The block comes first because the phone and the handset are taken from it, and addRinging moves
// the handset under its cradle.
void BuildPhoneBoss(SceneObject& i_Root) {
    auto& level = i_Root.Add<PhoneBoss>();
    const CellBlock block = BuildCellBlock(i_Root);
    const auto player = AddPlayer(i_Root, CellBlock::k_InCell, 180);
    addActing(player.Character);
    addDirections(i_Root);

    // Used for the marker's target and for the chat camera, so the camera follows if the reach or
    // the yaw changes.
    const Vec3 spot = talkingSpot();
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Marker = AddMarker(i_Root, "Marker", CellBlock::k_AtPhone + Vec3(-0.1f, 0, -0.35f));
    // The marker lies where he can walk onto it, while the target holds the exact place and yaw
    // that pickUp's reach was worked out for.
    level.m_Marker->m_Target = AddPoint(i_Root, "TalkingSpot", spot, k_TalkYaw);
    level.m_Day2MainCameraController = block.Zones;
    level.m_PhoneAnimator = addRinging(block);
    level.m_Phone = block.Handset.Add<NewParentAnimation>();
    level.m_DelayToCompleted = level.m_DelayToFail = 1.9f;
    // His face shows above the chat.
    level.m_CamerasData.PhoneChat =
        AddCameraPose(i_Root, "PhoneChat",
                      {.At = spot + Vec3(0.35f, 1.5f, 0), .Pitch = 16, .Yaw = -14, .Distance = 3.7f, .Lift = -1.05f});
}

} // namespace Cellblock
