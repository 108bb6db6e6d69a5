/*
 * Builds the batting practice level in two layers. BuildYardBaseball lays out the yard, adds the
 * player with his batting states, then calls AddBaseballRound and stores what each step returns in
 * the Day3Baseball component. AddBaseballRound hangs the props, camera poses and targets below one
 * "Baseball" object and knows nothing of the player, so its caller has to prepare his animator.
 * Nearly every position is an offset from k_Plate, so the corner moves as a whole when the plate
 * does.
 */
#include "content/levels/baseball/YardBaseballLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/levels/baseball/BaseballClips.h"
#include "content/levels/baseball/BaseballCorner.h"
#include "content/sets/Yard.h"
#include "engine/navigation/NavMesh.h"
#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigames/yard/baseball/Baseball.h"
#include "minigames/yard/baseball/BaseballBat.h"
#include "minigames/yard/baseball/Day3Baseball.h"
#include "minigames/yard/baseball/PitcherBase.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eTargetType = BaseballTargetBase::eTargetType;

constexpr Vec3 k_Plate = Yard::k_Plate;
constexpr Vec3 k_Batter = k_Plate + Vec3(-0.45f, 0, -0.1f); ///< facing +z
// 0.45 m in front of the batter and 0.05 m to his side, at 1.02 m height. It must move with
// k_Batter, or the swing and the ball part ways.
constexpr Vec3 k_Pitch = k_Plate + Vec3(-0.4f, 1.02f, 0.35f); ///< where the ball meets the bat

/// The rivals stand among the others, so that the aim must be taken. Nothing stands between the plate and a rival.
void addTargets(SceneObject& i_Part) {
    using namespace BaseballCorner;
    // Targets stand 6.5 to 14 m down the field, beyond the pitching machine at 5.5 m. Yaws near
    // 180 turn the people back towards the plate.
    const Vec3 o = k_Plate;
    AddPersonTarget(i_Part, "RivalLeft", Outfits::k_Rival, eTargetType::Good, o + Vec3(-3.2f, 0, 8), 190);
    AddPersonTarget(i_Part, "RivalRight", Outfits::k_Prisoners[0], eTargetType::Good, o + Vec3(3, 0, 10), 165);
    AddPersonTarget(i_Part, "RivalFar", Outfits::k_Prisoners[3], eTargetType::Good, o + Vec3(-0.4f, 0, 14), 180);
    AddPersonTarget(i_Part, "Guard", Outfits::k_Guard, eTargetType::Bad, o + Vec3(1.5f, 0, 12.5f), 200);
    AddPersonTarget(i_Part, "Pal", Outfits::k_Prisoners[5], eTargetType::Bad, o + Vec3(-2, 0, 11), 170);
    AddCrateTarget(i_Part, o + Vec3(-4.6f, 0, 12.5f));
    AddCanTarget(i_Part, o + Vec3(4, 0, 6.5f));
}

/// Each kind shows what it is at a glance: rivals jeer, the guard watches with folded arms, the pal cheers.
void actTargets(SceneObject& i_Part) {
    // The names must match those given in addTargets, because the result of FindChild is used at
    // once.
    for (const char* rival : {"RivalLeft", "RivalRight", "RivalFar"})
        i_Part.FindChild(rival)->Get<Animator>()->Graph().Base().State("Idle", FigureClips::Shout());
    i_Part.FindChild("Guard")->Get<Animator>()->Graph().Base().State("Idle",
                                                                     FigureClip::Holding(FigurePoses::ArmsFolded()));
    i_Part.FindChild("Pal")->Get<Animator>()->Graph().Base().State("Idle", FigureClips::Cheer());
}

/// One of his gang walks out with him, and goes to watch from the side when he takes the bat.
std::vector<FollowPlayerData> addFollowers(SceneObject& i_Root, SceneObject& i_Player) {
    std::vector<FollowPlayerData> followers;
    const struct {
        const char* Name;
        int Outfit;
        Vec3 Start, Place;
        float Yaw;
    } k_Gang[] = {{"Buddy", 1, Yard::k_AtGymDoor + Vec3(1.2f, 0, -0.6f), k_Plate + Vec3(-3.4f, 0, 1.2f), 70}};
    // Outfit 1 is worn by none of the targets, which use 0, 3 and 5, so the follower can't be
    // mistaken for one of them.
    for (const auto& gang : k_Gang) {
        auto& follower =
            AddPerson<CharacterFollowToPlayer>(i_Root, gang.Name, Outfits::k_Prisoners[gang.Outfit], gang.Start);
        follower.m_Target = i_Player;
        // Larger than the agent's stopping distance of 1.2, so that he doesn't set off again as
        // soon as he has caught up.
        follower.m_MinDistanceToFollow = 1.8f;
        follower.m_NavMeshAgent = AddNavAgent(follower, 3.2f);
        follower.m_NavMeshAgent->m_StoppingDistance = 1.2f; // he walks up to the player, not into him
        // He gets two ways to move: the agent for following, and the path mover for the walk to
        // his place. That place hangs below the root and not below him, so it stays put while he
        // walks.
        followers.push_back({.CharacterFollowToPlayer = follower,
                             .CharacterMoveController = AddPathMover(follower, 2.2f),
                             .MoveTarget = AddPoint(i_Root, std::string(gang.Name) + "Place", gang.Place, gang.Yaw)});
    }
    return followers;
}

} // namespace

Baseball& AddBaseballRound(SceneObject& i_Root) {
    SceneObject& object = i_Root.AddChild("Baseball");
    auto& part = object.Add<Baseball>();
    BaseballCorner::AddPlate(object, k_Plate);
    // The walk ends on k_Batter, from which the bat's stand and the Start camera are measured too.
    part.m_StrikerPosition = AddPath(object, "Plate", {k_Plate + Vec3(0.9f, 0, -0.5f), k_Batter}, 0);
    part.m_BaseballBat = BaseballCorner::AddBat(object, k_Batter + Vec3(-0.55f, 0.78f, 0.15f));
    // The pitch comes in at a slant: from x 1.1 to -0.4 while it covers about 5 m in z.
    PitcherMachine& machine = BaseballCorner::AddPitchingMachine(object, k_Plate + Vec3(1.1f, 0, 5.5f));
    part.m_Pitcher = {.Pitcher = machine, .BallTargetPosition = AddPoint(object, "Pitch", k_Pitch)};
    part.m_ShootData.FreeShootForce = 2.4f;
    part.m_CamerasData = {
        .Start = AddCameraPose(
            object, "Start",
            {.At = k_Batter + Vec3(0, 0.9f, 0), .Pitch = 14, .Yaw = 155, .Distance = 6, .Lift = -1.1f, .Time = 0.9f}),
        .Aim = AddCameraPose(
            object, "Aim",
            {.At = k_Plate + Vec3(0, 0.5f, 7.5f), .Pitch = 20, .Distance = 12, .Lift = -0.5f, .Time = 0.8f}),
    };
    part.m_HapticData.HitBall.HapticType = eHaptic::MediumImpact;
    part.m_HapticData.HitEnemy.HapticType = eHaptic::HeavyImpact;
    part.m_HapticData.HitFriend.HapticType = eHaptic::Failure;
    part.m_DelayToCompletedV1 = 0.2f;
    part.m_DelayToFailV1 = 0.2f;
    // Targets first: actTargets looks them up by name among the children of this object.
    addTargets(object);
    actTargets(object);
    return part;
}

void BuildYardBaseball(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day3Baseball>();
    const Yard yard = BuildYard(i_Root);
    level.m_UniversalMainCameraController = yard.Zones;
    level.m_BackgroundColorData = {.IsWork = true, .Color = k_Sky};

    const auto player = AddPlayer(i_Root, Yard::k_AtGymDoor);
    // Done here because the round never sees the player, though his animator needs these states to
    // bat.
    AddBattingStates(player.Character.Animator().Graph());
    level.m_PlayerData.CharacterPlayerRun = player.Character;
    level.m_PlayerData.PlayerMoveController = player.Mover;
    level.m_Baseball = AddBaseballRound(i_Root);

    // The arrows are children of the marker, so their positions count from it: the farthest is 9.8
    // m away in x and -0.14 * 9.8 = -1.37 m in z.
    level.m_BaseballMarker = AddMarker(i_Root, "Marker", k_Plate + Vec3(3.4f, 0, -1.6f));
    // The plate is out of the first picture, so arrows lead to it from beside him. They sink with the marker.
    for (const float x : {9.8f, 6.6f, 3.4f}) AddFloorArrow(level.m_BaseballMarker->Object(), {x, 0, -0.14f * x}, -90);
    level.m_PlayerData.FollowPlayerDatas = addFollowers(i_Root, player.Object());
    i_Root.Add<NavMesh>();
}

} // namespace Cellblock
