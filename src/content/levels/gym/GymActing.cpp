/*
 * Teaches the player's animator the gym's moves, as chains of states on the base layer. Each chain
 * leaves k_FigureFree on a parameter and ends in "Idle". The treadmill and the kettlebell go on
 * for as long as their flag is set, while the bench starts on "Barbell" and then advances with the
 * number in "BarbellIndex". The config's list of barbell steps decides how many presses the bench
 * chain gets.
 */
#include "content/levels/gym/GymActing.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/levels/gym/GymClips.h"
#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/GymData.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {

void AddGymActing(CharacterController& io_Player) {
    AnimatorGraph& graph = io_Player.Animator().Graph();
    AnimatorLayer& base = graph.Base();

    // "TreadmillVelocity" is read against the thresholds of GymClips::Run(): 0.65, say, falls
    // between the jog at 0.3 and the sprint at 1.
    base.Blend("TreadmillRun", "TreadmillVelocity", GymClips::Run());
    base.Transition(k_FigureFree, "TreadmillRun").When("Treadmill").Fade(0.3f);
    base.Transition("TreadmillRun", "Idle").Unless("Treadmill").Fade(0.4f);

    base.State("KettlebellPickUp", GymClips::KettlebellPickUp());
    base.State("KettlebellSwing", GymClips::KettlebellSwing()).RateFrom("KettlebellVelocity");
    base.State("KettlebellPutDown", GymClips::KettlebellPutDown());
    base.Transition(k_FigureFree, "KettlebellPickUp").When("Kettlebell").Fade(0.2f);
    base.Transition("KettlebellPickUp", "KettlebellSwing").AtEnd().Fade(0.15f);
    // This does not wait for the clip's end, so the swing can be left at any height; the fade
    // covers the way to the first pose of the next clip.
    base.Transition("KettlebellSwing", "KettlebellPutDown").Unless("Kettlebell").Fade(0.25f);
    base.Transition("KettlebellPutDown", "Idle").AtEnd().Fade(0.2f);

    // One press for each step, each after the hold that the one before ends in; the last goes on to the rack.
    const int steps = int(GameConfig::Instance().MiniGames.Gym.Barbell.Steps.size());
    base.State("BenchLieDown", GymClips::BenchLieDown());
    base.State("BenchRack", GymClips::BenchRack());
    base.State("BenchGetUp", GymClips::BenchGetUp());
    base.Transition(k_FigureFree, "BenchLieDown").On("Barbell").Fade(0.2f);
    // Names the state that the next press starts from. With three steps the chain runs BenchHold,
    // BenchPress0, BenchHold0, BenchPress1, BenchHold1, BenchPress2, BenchRack.
    std::string hold = "BenchHold";
    base.State(hold, GymClips::BenchHold());
    base.Transition("BenchLieDown", hold).AtEnd().Fade(0.2f);
    for (int step = 0; step < steps; ++step) {
        const bool isLast = step == steps - 1;
        const std::string press = "BenchPress" + std::to_string(step);
        base.State(press, GymClips::BenchPress(step, isLast));
        base.Transition(hold, press).WhenEquals("BarbellIndex", step).Fade(0.15f);
        if (isLast) {
            base.Transition(press, "BenchRack").AtEnd().Fade(0.1f);
        } else {
            // Every step but the last gets a hold of its own. In one shared hold "BarbellIndex"
            // would still equal the step just done, and the same press would start again.
            hold = "BenchHold" + std::to_string(step);
            base.State(hold, GymClips::BenchHold());
            base.Transition(press, hold).AtEnd().Fade(0.1f);
        }
    }
    base.Transition("BenchRack", "BenchGetUp").AtEnd().Fade(0.1f);
    base.Transition("BenchGetUp", "Idle").AtEnd().Fade(0.2f);
    // Matches no step, so the figure stays in the first hold until an index is set; a default of 0
    // would start the first press at once.
    graph.SetDefault("BarbellIndex", -99);

    // A flex after each exercise, and the common cheer at the end.
    base.State("Flex", GymClips::Flex());
    base.Transition(k_FigureFree, "Flex").When("Victory").WhenEquals("VictoryId", 0).Fade(0.2f);
    base.Transition("Flex", "Idle").Unless("Victory").Fade(0.25f);
}

} // namespace Cellblock
