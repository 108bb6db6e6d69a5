/*
 * Gives the shell game's dealer, onlookers and player their acting. The first functions build the
 * dealer's clips for a figure seated on a crate, each made once and shared through a static.
 * AddDealerActing wires them to parameters named after the game's enum, while the onlooker and the
 * player react to the game's static events. The animators passed in need their base graph already,
 * since the functions here extend it.
 */
#include "content/levels/shell/ShellClips.h"

#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterController.h"
#include "minigames/yard/shell/ShellMiniGame.h"

namespace Cellblock {
namespace {

using enum eHand;
using eSheller = ShellMiniGame::eShellerAnimatorParameters;

constexpr float k_Crate = 0.45f; ///< metres: the seat's height
constexpr float k_CheerTime = 1.6f; ///< seconds

FigurePose overCups() {
    return FigurePoses::Seated(k_Crate)
        .Bend(14)
        .Head(12)
        .Hand(Left, {-0.16f, 0.7f, 0.42f})
        .Hand(Right, {0.16f, 0.7f, 0.42f});
}

ClipPtr seated() {
    static const ClipPtr s_Clip = FigureClip::Holding(overCups().Face(Faces::k_Sly));
    return s_Clip;
}

/// Patter: a beckoning hand, a nod, a grin.
ClipPtr talk() {
    const FigurePose patter = overCups().Bend(8).Head(-4, 8).Face({.Smile = 0.9f, .Mouth = 0.6f, .BrowLift = 0.6f});
    // The pose calls return changed copies, so patter stays as it was for the later keys.
    const FigurePose beckon = patter.Hand(Right, {0.22f, 0.95f, 0.3f}).Finger(Right).Head(-8, -6);
    static const ClipPtr s_Clip = FigureClip(1.6f, eClipWrap::Loop)
                                      .Key(0, patter)
                                      .Key(0.4f, beckon.Face(Faces::k_Happy))
                                      .Key(0.7f, beckon.Hand(Right, {0.24f, 1.0f, 0.24f}).Face(Faces::k_Joyful))
                                      .Key(1.1f, patter.Head(-2, -10).Face(Faces::k_Sly))
                                      .Key(1.6f, patter);
    return s_Clip;
}

/// He lost: hands up to his head, then slapping the table.
ClipPtr defeat() {
    const FigurePose dismay = FigurePoses::Seated(k_Crate)
                                  .Bend(-8)
                                  .Head(-12)
                                  .Hand(Left, {-0.2f, 1.45f, 0.05f})
                                  .Hand(Right, {0.2f, 1.45f, 0.05f})
                                  .Face(Faces::k_Surprised);
    // From 0.7 to 1 s the hands drop from 1.45 to 0.7 while the body goes from -10 to 24 degrees,
    // which makes the slap. The last key equals the pose of seated(), so the fade back to Dealing
    // starts from a match.
    static const ClipPtr s_Clip = FigureClip(1.6f)
                                      .Key(0, overCups())
                                      .Key(0.2f, dismay, eEase::OutBack)
                                      .Key(0.7f, dismay.Bend(-10, 0, 6).Face(Faces::k_Sad))
                                      .Key(1.0f, overCups().Bend(24).Face(Faces::k_Angry))
                                      .Key(1.6f, overCups().Face(Faces::k_Sly));
    return s_Clip;
}

/// He won: leans back laughing with a fist up.
ClipPtr victory() {
    const FigurePose laugh = FigurePoses::Seated(k_Crate)
                                 .Bend(-14)
                                 .Head(-18)
                                 .Hand(Right, {0.25f, 1.55f, 0.15f})
                                 .Grip(Right)
                                 .Hand(Left, {-0.12f, 0.75f, 0.1f})
                                 .Face(Faces::k_Joyful);
    // The laugh rocks once: between 0.25 and 0.85 s the fist goes from 1.55 to 1.4 and back, and
    // the lean from -14 to -8 and back.
    static const ClipPtr s_Clip = FigureClip(1.6f)
                                      .Key(0, overCups())
                                      .Key(0.25f, laugh, eEase::OutBack)
                                      .Key(0.55f, laugh.Bend(-8).Hand(Right, {0.25f, 1.4f, 0.2f}))
                                      .Key(0.85f, laugh)
                                      .Key(1.6f, overCups().Face(Faces::k_Sly));
    return s_Clip;
}

} // namespace

void AddDealerActing(CharacterController& io_Dealer) {
    AnimatorGraph& graph = io_Dealer.Animator().Graph();
    AnimatorLayer& base = graph.Base();
    // Drops the graph's own routes into "Victory", so that a win plays the seated clip added below
    // instead.
    base.RemoveTransitionsTo("Victory");
    const std::string talking = EnumName(eSheller::Talk), lost = EnumName(eSheller::Defeat),
                      won = EnumName(eSheller::Victory);
    base.State("Dealing", seated());
    base.State(talking, talk());
    // The talk parameter is held, not fired: he patters while it is set and goes back to Dealing
    // once it is cleared. The two below are triggers, whose clips return by themselves at their
    // end.
    base.Transition("Dealing", talking).When(talking).Fade(0.3f);
    base.Transition(talking, "Dealing").Unless(talking).Fade(0.3f);
    for (const auto& [trigger, clip] : {std::pair{lost, defeat()}, std::pair{won, victory()}}) {
        // The suffix keeps these states apart from those that the graph already has under a
        // trigger's name, such as "Victory".
        base.State(trigger + "Clip", clip);
        base.FromAny(trigger + "Clip").On(trigger).Fade(0.1f);
        base.Transition(trigger + "Clip", "Dealing").AtEnd().Fade(0.25f);
    }
    io_Dealer.Animator().Play("Dealing");
}

void AddOnlookerActing(Animator& io_Onlooker) {
    io_Onlooker.Graph().Base().State("Idle", FigureClip::Holding(FigurePoses::ArmsFolded()));
    // The timer below can fire after the onlooker is gone, so the lambdas hold a Ref and test it
    // rather than keep a plain reference.
    const Ref<Animator> onlooker(io_Onlooker);
    ShellMiniGame::OnGreenMissionProgression.Subscribe(io_Onlooker.Object(), [onlooker](bool i_IsWin) {
        if (!i_IsWin || !onlooker) return;
        onlooker->SetBool("Victory", true);
        Tweens::After(*onlooker, k_CheerTime, [onlooker] {
            if (onlooker) onlooker->SetBool("Victory", false);
        });
    });
}

void AddShellPlayerActing(CharacterController& io_Player, ShellMiniGame& i_Part) {
    io_Player.Animator().Graph().Base().Hold("Sulk", FigureClips::Sulk(), k_FigureFree, 0.25f);
    ShellMiniGame::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player, part = Ref(i_Part)](ShellMiniGame& i_Sender, ShellMiniGame::eStateProgression i_Step) {
            const ShellMiniGame::GreenMissionData& rounds = i_Sender.m_GreenMissionData;
            // The event is static and so reports every shell game; the comparison keeps him from
            // sulking over another one's result.
            if (&i_Sender != part.Get() || i_Step != ShellMiniGame::eStateProgression::Completed) return;
            // A loss counts only when these rounds are in use. Nothing here clears Sulk, so he
            // stays in the pose.
            if (rounds.IsWork && rounds.IsLose()) io_Player.Animator().SetBool("Sulk", true);
        });
}

} // namespace Cellblock
