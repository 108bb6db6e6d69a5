/*
 * Builds the one animation graph that figures start from, on a single base layer. Idle, walking
 * and running form the free group, gestures and blows the busy group, and most transitions start
 * from a group rather than a state. The sitting states and the fall belong to neither group, so
 * only transitions that name them, or that start from any state, lead out of them.
 */
#include "content/kit/FigureGraph.h"

#include "content/kit/FigureClips.h"

namespace Cellblock {
namespace {

void addGettingAbout(AnimatorLayer& i_Base) {
    i_Base.State("Idle", FigureClips::Idle()).InGroup(k_FigureFree).Staggered();
    i_Base.Gait("Walk", MakeWalkClips(), 1).InGroup(k_FigureFree);
    i_Base.Gait("Run", MakeRunClips(), 1).InGroup(k_FigureFree);
    // The three conditions exclude each other, and IsRun wins when Walk is set as well.
    i_Base.Transition(k_FigureFree, "Idle").Unless("Walk").Unless("IsRun").Fade(0.2f);
    i_Base.Transition(k_FigureFree, "Walk").When("Walk").Unless("IsRun");
    i_Base.Transition(k_FigureFree, "Run").When("IsRun");
}

/// A figure that sets off leaves the state at once, rather than slide along in it.
void yieldToWalking(AnimatorLayer& i_Base, const std::string& i_State) {
    // Walk is not barred by IsRun here; if both are set and this one is taken, the free group's
    // transition goes on to Run.
    i_Base.Transition(i_State, "Walk").When("Walk").Fade(0.25f);
    i_Base.Transition(i_State, "Run").When("IsRun").Fade(0.25f);
}

void addSitting(AnimatorLayer& i_Base) {
    i_Base.State("SitDown", FigureClips::SitDown());
    i_Base.State("Sit", FigureClips::Sit()).Staggered();
    i_Base.State("StandUp", FigureClips::StandUp());
    i_Base.Transition("Idle", "SitDown").When("Sit");
    i_Base.Transition("SitDown", "Sit").AtEnd();
    i_Base.Transition("Sit", "StandUp").Unless("Sit");
    i_Base.Transition("StandUp", "Idle").AtEnd();
    for (const char* state : {"SitDown", "Sit", "StandUp"}) yieldToWalking(i_Base, state);
}

void addGestures(AnimatorLayer& i_Base) {
    i_Base.Hold("Pointing", FigureClips::Point(), "Idle").InGroup(k_FigureBusy);
    i_Base.State("PointOnce", FigureClips::Point()).InGroup(k_FigureBusy);
    i_Base.Transition(k_FigureFree, "PointOnce").On("Pointing");
    i_Base.Transition("PointOnce", "Idle").AtEnd().Fade(0.3f);
    i_Base.Hold("Victory", FigureClips::Cheer(), "Idle").InGroup(k_FigureBusy);
    // Scream is left out because it can start from Walk or Run, where the flag still set would end
    // it at once.
    for (const char* state : {"Pointing", "Victory"}) yieldToWalking(i_Base, state);

    i_Base.Hold("Scream", FigureClips::Scream(), k_FigureFree).InGroup(k_FigureBusy);
    i_Base.Transition("Sit", "Scream").When("Scream").Fade(0.25f);
    // Panic has no exit of its own, but as a busy state it still gives way to GetHit.
    i_Base.State("Panic", FigureClips::Scream()).InGroup(k_FigureBusy).Staggered();
    i_Base.Transition(k_FigureFree, "Panic").On("Scream");
}

void addBlows(AnimatorLayer& i_Base) {
    i_Base.State("GetHit", FigureClips::GetHit()).InGroup(k_FigureBusy);
    for (const char* group : {k_FigureFree, k_FigureBusy}) i_Base.Transition(group, "GetHit").On("GetHit").Fade(0.06f);
    i_Base.Transition("GetHit", "Idle").AtEnd();

    i_Base.State("Fall", FigureClips::Fall());
    for (const char* trigger : {"Dead", "Die", "Fall"}) i_Base.FromAny("Fall").On(trigger).Fade(0.08f);
    i_Base.FromAny("Idle").On("Reset").Fade(0.35f);
}

} // namespace

const AnimatorGraph& FigureGraph() {
    // Built on the first call and shared from then on, so changes belong in a copy.
    static const AnimatorGraph s_Graph = [] {
        AnimatorGraph graph;
        addGettingAbout(graph.Base());
        addSitting(graph.Base());
        addGestures(graph.Base());
        addBlows(graph.Base());
        return graph;
    }();
    return s_Graph;
}

} // namespace Cellblock
