/*
 * Builds the pose clips for the fighters and the ringside crowd and wires them into animator
 * graphs. Small functions turn a move's variant number into a clip, and the two public functions
 * register those clips as states joined by transitions. States share group names, so one
 * transition covers a whole family of moves. Parameter and event names come from the character
 * classes' enums through `EnumName`, which ties each transition to the parameter it waits for. The
 * clips are function statics, so each is built once and shared by everyone whose graph uses it.
 */
#include "content/levels/drawfight/DrawFightClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/YardCrowdController.h"

namespace Cellblock {
namespace {

using enum eEase;
using enum eHand;
using eEvent = CharacterDrawFight::eAnimatorEvents;
using eParameter = CharacterDrawFight::eAnimatorParameters;
using eCrowd = CharacerDrawFightCrowd::eAnimatorParameters;

/// Seconds into a punch at which the fist lands.
constexpr float k_PunchLands = 0.22f;

// The base pose of the fight: stances sway from it, and punches and flinches are bent out of it
// and end on it, so a return to a stance has little to blend.
FigurePose guard() {
    return FigurePoses::Boxing().Face(Faces::k_Angry);
}

// Variant 0 is the bounce and any other number gives the taunt, so raising `k_StanceVariants`
// alone would only repeat the taunt under a new state name.
ClipPtr stance(int i_Variant) {
    static const ClipPtr s_Bounce = FigureClip::Swaying(0.6f, guard(), guard().Crouch(0.11f).Bend(10, 4));
    static const ClipPtr s_Taunt = FigureClip::Swaying(
        0.9f, guard().Hand(eHand::Right, {0.3f, 1.25f, 0.35f}).Finger(eHand::Right).Face(Faces::k_Sly),
        guard().Crouch(0.1f).Head(-8, -25).Hand(eHand::Right, {0.25f, 1.3f, 0.4f}).Face(Faces::k_Shouting));
    return i_Variant == 0 ? s_Bounce : s_Taunt;
}

// A punch winds up until 0.1 s, lands at 0.22 s, stays out until 0.34 s and is back in guard at
// 0.6 s. The `CreateHit` event shares `k_PunchLands` with the landing key, so the blow and the
// picture stay together when that time changes.
ClipPtr punch(int i_Variant) {
    const FigurePose wind = guard().Bend(6, -20);
    const FigurePose jab = guard().Bend(14, 15).Hand(Left, {-0.05f, 1.12f, 0.78f}).Face(Faces::k_Shouting);
    const FigurePose cross = guard().Bend(16, -35).Shift(0, 0.08f).Hand(Right, {-0.02f, 1.15f, 0.8f});
    const FigurePose hook = guard().Bend(10, 40).Hand(Right, {-0.25f, 1.2f, 0.55f}).Elbow(Right, {1, 0.6f, 0});
    // The order here is the punch index: 0 jab, 1 cross, 2 hook. The array must hold
    // `k_PunchVariants` entries, because the graph asks for each index below that count.
    const FigurePose hit[] = {jab, cross.Face(Faces::k_Shouting), hook.Face(Faces::k_Shouting)};
    static std::vector<ClipPtr> s_Clips;
    // Filled on the first call only; later calls, for the other variants or the second fighter,
    // reuse the same clips.
    if (s_Clips.empty()) {
        for (const FigurePose& landed : hit)
            s_Clips.push_back(FigureClip(0.6f)
                                  .Key(0.1f, wind)
                                  .Key(k_PunchLands, landed, OutQuad)
                                  .Event(k_PunchLands, EnumName(eEvent::CreateHit))
                                  .Wait(0.34f)
                                  .Key(0.6f, guard()));
    }
    // The index is not checked, so it must lie between 0 and `k_PunchVariants` - 1.
    return s_Clips[std::size_t(i_Variant)];
}

// Both variants snap into the hurt pose within 0.1 s, hold it until 0.25 s and recover by 0.55 s.
// Variant 0 throws the head back; any other number folds the body forward.
ClipPtr flinch(int i_Variant) {
    const FigurePose head = guard().Bend(-14, 0, 8).Head(-20, 20).Face(Faces::k_Hurt);
    const FigurePose body = guard().Crouch(0.2f).Bend(30).Hands({0.12f, 0.95f, 0.25f}).Face(Faces::k_Hurt);
    static const ClipPtr s_Head = FigureClip(0.55f).Key(0.08f, head, OutQuad).Wait(0.25f).Key(0.55f, guard());
    static const ClipPtr s_Body = FigureClip(0.55f).Key(0.1f, body, OutQuad).Wait(0.25f).Key(0.55f, guard());
    return i_Variant == 0 ? s_Head : s_Body;
}

// The leg swings back until 0.25 s and is fully out at 0.38 s. The event fires at 0.36 s, just
// before that, while the foot is still moving forward.
ClipPtr kick() {
    const FigurePose back = FigurePose().Leg(eFoot::Right, -40, 0, 60).Arms(20, 30, 30).Face(Faces::k_Sly);
    const FigurePose kicked = FigurePose().Bend(-8).Leg(eFoot::Right, 70, 0, 5).Arms(35, 40, 20).Face(Faces::k_Sly);
    static const ClipPtr s_Clip = FigureClip(0.9f)
                                      .Key(0.25f, back)
                                      .Key(0.38f, kicked, OutQuad)
                                      .Event(0.36f, EnumName(eEvent::KickBall))
                                      .Wait(0.55f)
                                      .Key(0.9f, {});
    return s_Clip;
}

// Only the head rolls, from 25 to -25 degrees; the body keeps the lying pose throughout.
ClipPtr knockedOut() {
    const FigurePose dazed = FigurePoses::Lying().Arms(-10, 30, 15).Head(0, 25).Face(Faces::k_Hurt);
    static const ClipPtr s_Clip = FigureClip::Swaying(1.6f, dazed, dazed.Head(0, -25));
    return s_Clip;
}

ClipPtr champion() {
    const FigurePose up = FigurePose().Arms(160, 30, 10).Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.5f, up, up.Crouch(-0.08f).Arms(170, 25, 5));
    return s_Clip;
}

// Each variant lasts 0.9 s and ends on the default pose, from which the arms layer fades back to
// "Still". The index is used unchecked and must stay below `k_CheerVariants`.
ClipPtr cheer(int i_Variant) {
    const FigurePose fist = FigurePose().Arm(Right, 165, 15, 30).Face(Faces::k_Shouting);
    const FigurePose point = FigurePose().Arm(Right, 95, 5, 5).Finger(Right).Face(Faces::k_Shouting);
    const FigurePose arms = FigurePose().Arms(150, 45, 25).Face(Faces::k_Joyful);
    static const ClipPtr s_Pump = FigureClip(0.9f)
                                      .Key(0.15f, fist)
                                      .Key(0.3f, fist.Arm(Right, 140, 15, 70))
                                      .Key(0.45f, fist)
                                      .Key(0.6f, fist.Arm(Right, 140, 15, 70))
                                      .Key(0.9f, {});
    static const ClipPtr s_Point = FigureClip(0.9f).Key(0.2f, point, OutBack).Wait(0.6f).Key(0.9f, {});
    static const ClipPtr s_Arms = FigureClip(0.9f).Key(0.2f, arms, OutBack).Key(0.5f, arms.Head(-10)).Key(0.9f, {});
    const ClipPtr clips[] = {s_Pump, s_Point, s_Arms};
    return clips[i_Variant];
}

} // namespace

void AddFighterStates(AnimatorGraph& io_Graph) {
    AnimatorLayer& base = io_Graph.Base();
    const std::string fighting = EnumName(eParameter::DrawFightFight);
    const std::string stanceIndex = EnumName(eParameter::DrawFightIdleIndex);
    base.State("Scream", FigureClips::Shout());
    base.OneShot(EnumName(eParameter::Kick), kick());
    // One state per stance index. A fighter enters from the free pose or the scream once the
    // fighting flag is set, and the index parameter picks which stance.
    for (int i = 0; i < k_StanceVariants; ++i) {
        const std::string name = "Stance" + std::to_string(i);
        base.State(name, stance(i)).InGroup("Fighting");
        for (const char* from : {k_FigureFree, "Scream"})
            base.Transition(from, name).When(fighting).WhenEquals(stanceIndex, i).Fade(0.2f);
        // Lets a fighter who is already in a stance change to another when the index parameter
        // changes.
        base.Transition("Fighting", name).When(fighting).WhenEquals(stanceIndex, i).Fade(0.25f);
    }
    // Ends a punch or flinch in the stance that the index parameter names at that moment. An index
    // outside 0 to `k_StanceVariants` - 1 would match none of these transitions, and the fighter
    // would stay in the finished move.
    const auto backToStance = [&](const std::string& i_From) {
        for (int i = 0; i < k_StanceVariants; ++i)
            base.Transition(i_From, "Stance" + std::to_string(i)).AtEnd().WhenEquals(stanceIndex, i);
    };
    for (int i = 0; i < k_PunchVariants; ++i) {
        const std::string name = "Punch" + std::to_string(i);
        base.State(name, punch(i)).InGroup("Striking");
        // "Striking" is left out, so a punch under way is not restarted by another; "Flinching" is
        // in, so a fighter can hit back before he has recovered.
        for (const char* from : {"Fighting", "Flinching"})
            base.Transition(from, name)
                .On(EnumName(eParameter::DrawFightCreateHit))
                .WhenEquals(EnumName(eParameter::DrawFightCreateHitIndex), i)
                .Fade(0.06f);
        backToStance(name);
    }
    for (int i = 0; i < k_FlinchVariants; ++i) {
        const std::string name = "Flinch" + std::to_string(i);
        base.State(name, flinch(i)).InGroup("Flinching");
        // A hit breaks off a punch, but not a flinch that is already playing.
        for (const char* from : {"Fighting", "Striking"})
            base.Transition(from, name)
                .On(EnumName(eParameter::DrawFightGetHit))
                .WhenEquals(EnumName(eParameter::DrawFightGetHitIndex), i)
                .Fade(0.05f);
        backToStance(name);
    }
    base.State("Knocked", FigureClips::Fall());
    base.State("KnockedOut", knockedOut());
    base.Transition("Knocked", "KnockedOut").AtEnd();
    // The fall can interrupt a stance, a punch or a flinch. No transition added here leads out of
    // "KnockedOut" or "Champion", so both are ends of the fight.
    for (const char* from : {"Fighting", "Striking", "Flinching"})
        base.Transition(from, "Knocked").When(EnumName(eParameter::DrawFightFall)).Fade(0.08f);
    base.State("Champion", champion());
    for (const char* from : {"Fighting", "Striking", "Flinching"})
        base.Transition(from, "Champion").On(EnumName(eParameter::DrawFightVictory)).Fade(0.2f);
}

void AddSpectatorStates(AnimatorGraph& io_Graph) {
    AnimatorLayer& base = io_Graph.Base();
    // `Hold` names the state after its parameter, which is why the level can start a seated
    // spectator with `Play("IsSit")`.
    base.Hold(EnumName(eCrowd::IsSit), FigureClips::Sit(), k_FigureFree);
    // At full weight and masked to the arms, so that cheers and claps play over sitting and
    // standing alike, without a copy for each.
    AnimatorLayer& arms = io_Graph.AddLayer(1, FigureRig::k_BothArms);
    arms.State("Still");
    for (int i = 0; i < k_CheerVariants; ++i) {
        const std::string name = "Cheer" + std::to_string(i);
        arms.State(name, cheer(i));
        // Cheers start only from "Still", so one that is playing runs to its end before the next
        // can begin.
        arms.Transition("Still", name)
            .On(EnumName(eCrowd::Gesture))
            .WhenEquals(EnumName(eCrowd::GestureIndex), i)
            .Fade(0.15f);
        arms.Transition(name, "Still").AtEnd().Fade(0.2f);
    }
    arms.State("Clapping", FigureClips::Clap());
    // Clapping cuts in from any state, even in the middle of a cheer, and stops as soon as the
    // flag is cleared rather than at the end of the clip.
    arms.FromAny("Clapping").When(EnumName(eCrowd::Claps)).Fade(0.2f);
    arms.Transition("Clapping", "Still").Unless(EnumName(eCrowd::Claps));
}

} // namespace Cellblock
