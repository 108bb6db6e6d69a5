#pragma once

#include "content/kit/Outfits.h"
#include "framework/config/PrefabsData.h"

namespace Cellblock {

/// The skin table: one template with all of the player's outfits, then one for each other person. Every skin has a
/// disabled ragdoll, the muscle buff and all the anchors, which sit as follows (points in figure space, at rest).
///
/// In the fist, turned as FigurePose::Grip says, with a handle's length along +y:
/// - right: HandRightSimpleEquip, HandRightCigaretteBox, HandRightKnife, AssassinInHallwayKnifeHand
/// - left: HandLeftSimpleEquip, TakeObjectLeft, NoteLeft
/// - StashHand on top of the right fist; CigaretteHand, CigaretteHandV2 and CigaretteFinger at its tip, +z outwards
/// - Barbell and Kettlebell left of the right fist: midway when both hands grip at x = ±0.38 and ±0.08
/// - HandLeftBucket in the left fist, upright when the arm hangs
///
/// Elsewhere, upright and facing ahead unless said otherwise:
/// - on the head: Head (its centre), ExamTecherHead (between the eyes), DeathChairHelmet (a hat's rim, 1.64 high),
///   CigaretteMouth (the lips), DrawFightHitEffect (just before the nose)
/// - on the body: Tray (0, 0.9, 0.5), StealKeys (the back of the belt), AssassinInHallwayKnifeSpine (slung on the back)
/// - steady, on no bone: BusEnterJailPrisonerName (2.2 high); Brush and BrushWalk on the floor at (0, 0, 0.8) and
///   (0, 0, 0.95), with +y leaning back to hands at (0, 0.85, 0.3)
std::vector<SkinnedTemplate<SkinBase>> SkinTemplates();

/// The table's template for an outfit, showing that outfit. Throws for an unknown name.
Template<SkinBase> SkinTemplate(std::string_view i_Outfit);

} // namespace Cellblock
