#pragma once

#include "content/kit/FigureClip.h"
#include "engine/animation/AnimatorGraph.h"

/// What the player does at the gym's machines. Each is made once.
namespace Cellblock::GymClips {

/// Standing on the belt, jogging and sprinting, at the thresholds 0, 0.3 and 1 of the belt's speed; in place.
std::vector<AnimatorState::Motion> Run();

/// Bends and grips the kettlebell in front of his feet; "KettlebellToHand" as the hands close on it.
ClipPtr KettlebellPickUp();
/// From between the legs to chest height and back, with the kettlebell in both hands.
ClipPtr KettlebellSwing();
/// Sets it down; "KettlebellToLand" as it touches the floor.
ClipPtr KettlebellPutDown();

/// From standing astride the bench to lying on it, the hands on the racked bar; "BarbellToHand" as they grip it.
ClipPtr BenchLieDown();
/// Lying with the bar held over the chest.
ClipPtr BenchHold();
/// Lowers the bar to the chest and presses it up, harder for a later step; "BarbellStateCompleted" at its end,
/// unless it is the last.
ClipPtr BenchPress(int i_Step, bool i_IsLast);
/// Puts the bar back on the rack; "BarbellToLand" as it lands.
ClipPtr BenchRack();
ClipPtr BenchGetUp();

/// Both arms up in a flex, after an exercise.
ClipPtr Flex();

} // namespace Cellblock::GymClips
