/*
 * Assembles the clothes-changing level: it adds the ChangeUpCloth rules to the root, builds the
 * scenery and the people, then hands the rules their door, prisoner, clothes, hose, suit, marker
 * and cameras. The prisoner is made before the clothes, because making those takes his character.
 * This code only sets things up; the rules and the event handlers carry the play afterwards.
 */
#include "content/levels/changeclothes/ChangeUpClothLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Doors.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/levels/changeclothes/BathActing.h"
#include "content/levels/changeclothes/Hose.h"
#include "content/levels/changeclothes/ShowerRoom.h"
#include "content/levels/changeclothes/Wardrobe.h"
#include "engine/physics/Collider.h"
#include "framework/config/eTags.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "minigames/chores/changeclothes/GunChangeCloth.h"
#include "minigames/chores/changeclothes/JailDress.h"

namespace Cellblock {
namespace {

using namespace ShowerRoom;

Moving<CharacterChangeUpCloth, PlayerMoveController> addPrisoner(SceneObject& i_Root) {
    const auto player = AddPlayer<CharacterChangeUpCloth>(i_Root, k_Start, -30);
    CharacterChangeUpCloth& prisoner = player.Character;
    prisoner.AnimatorWeightSetter = player.Object().Require<AnimatorWeightSetter>();
    prisoner.m_TimeToGetHitAnimation = {0.3f, 0.5f};
    prisoner.m_ExitAnimationData = {.Delay = 1.1f, .RotationTime = 0.25f, .WalkTime = 2, .Distance = {-2.5f, 0, 0}};
    player.Object().Add<CapsuleCollider>(0.33f, 1.85f, Vec3(0, 0.92f, 0)).SetTrigger();

    // Deep enough to meet the suit, which is dragged in front of him.
    SceneObject& fitting = player.Object().AddChild("DressTrigger", {0, 0.9f, 0});
    fitting.SetTag(eTags::DressTrigger);
    fitting.SetLayer(Layers::k_IgnoreRays);
    // Reaches 0.7 m before and behind him but only 0.15 m to each side. The suit starts 0.55 m off
    // along z and 0.7 m along x from the washing place, so its origin is already within the box's
    // depth and has to be brought in sideways.
    fitting.Add<BoxCollider>(Vec3(0.3f, 1.6f, 1.4f)).SetTrigger();
    AddPrisonerActing(prisoner);
    return player;
}

} // namespace

void BuildChangeUpCloth(SceneObject& i_Root) {
    auto& level = i_Root.Add<ChangeUpCloth>();
    ShowerRoom::Build(i_Root);
    AddOnlookers(i_Root);
    level.m_DoorAnimator = AddSwingDoor(i_Root, "Door", k_Door);

    const auto player = addPrisoner(i_Root);
    level.m_CharacterChangeUpCloth = player.Character;
    level.m_PlayerDatas = {player.Mover, player.Character};
    level.m_Clothes = AddStreetClothes(i_Root, player.Character);
    // The hose points along +z, so standing 2.15 m back on that axis it faces the washing place.
    level.m_GunChangeCloth = AddHose(i_Root, k_WashingPlace + Vec3(0.26f, 0.95f, -2.15f));
    level.m_JailDressRoot = i_Root.AddChild("JailDressRoot");
    // The suit is built at once but stays out of sight until its root is switched on.
    level.m_JailDressRoot->SetActive(false);
    level.m_JailDress = AddJailDress(*level.m_JailDressRoot, k_WashingPlace + Vec3(0.7f, 0.95f, -0.55f));
    level.m_HapticData.ReleaseToDress.HapticType = eHaptic::Success;

    level.m_Marker = AddMarker(i_Root, "Marker", k_Door + Vec3(0.3f, 0, -1));
    level.m_Marker->m_Target = AddPoint(i_Root, "WashingPlace", k_WashingPlace, 180);
    // Lies 0.9 m beyond the door on the door's own x, so that a path by way of it leads through
    // the opening.
    level.m_ExtraPathPosition = AddPoint(i_Root, "PastTheDoor", k_Door + Vec3(0, 0, 0.9f));
    level.m_CamerasData = {
        // Square to the room, so that it stays between the tall side walls wherever he walks.
        .Start =
            AddCameraPose(i_Root, "Start", {.At = k_Start, .Pitch = 42, .Distance = 8.5f, .Lift = 2.1f, .Time = 0}),
        // Far enough inside the showers to leave the wall with the door below and behind the picture.
        .Playing01 = AddCameraPose(i_Root, "Playing01",
                                   {.At = {-0.2f, 0.9f, 4.8f}, .Pitch = 45, .Distance = 5.2f, .Time = 1.3f}),
        .Playing02 = AddCameraPose(i_Root, "Playing02",
                                   {.At = k_WashingPlace + k_Up * 1.1f, .Pitch = 12, .Distance = 3.8f, .Time = 1}),
    };
}

} // namespace Cellblock
