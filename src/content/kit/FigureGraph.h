#pragma once

#include "content/kit/FigureGaits.h"
#include "engine/animation/AnimatorGraph.h"

namespace Cellblock {

/// The group of the states "Idle", "Walk" and "Run", from which a level's own states are usually entered.
inline constexpr const char* k_FigureFree = "Free";
/// The group of the gestures, which "GetHit" interrupts as it does the free states.
inline constexpr const char* k_FigureBusy = "Busy";

/// What every figure can do:
///
///     bool "Walk", "IsRun"            states "Walk", "Run"; the feet match the ground covered
///     bool "Sit"                      "SitDown", "Sit", "StandUp"; to start seated, also Play("Sit")
///     bool or trigger "Pointing"      "Pointing"; "PointOnce"
///     bool "Victory"                  "Victory"
///     bool or trigger "Scream"        "Scream"; "Panic", which lasts until "Reset"
///     trigger "GetHit"                "GetHit"
///     trigger "Dead", "Die", "Fall"   "Fall", which lasts until "Reset"
///     trigger "Reset"                 "Idle"
///
/// A level adds to its own figure's copy:
///
///     AnimatorLayer& base = animator.Graph().Base();
///     base.Hold("Phone", s_Talk, k_FigureFree);
///     base.OneShot("CreateHit", s_Punch);
///     base.State("Scream", FigureClips::Shout()); // another clip for a common state
///     animator.Graph().AddLayer(0, FigureRig::k_LeftArm).State("Carry", s_Carry);
const AnimatorGraph& FigureGraph();

} // namespace Cellblock
