/*
 * Assembles the yard fight: the set, the player and his pal, the rival, the bottle, the crowd, the
 * marker and the cameras. `BuildDrawFight` creates the objects and hands them to the `DrawFight`
 * component through its data members. Both fighters go through `addFighting`, which gives them the
 * same graph and tuning. The places all derive from the middle of the ring, so moving that carries
 * the fight, its cameras and its standing onlookers along. Variant counts come from the clips'
 * header, so the index lists match the states in the graphs.
 */
#include "content/levels/drawfight/DrawFightLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClips.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/kit/YardProps.h"
#include "content/levels/drawfight/DrawFightClips.h"
#include "content/sets/Yard.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/Destroyer.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/DrawFight.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "minigames/yard/drawfight/HealthBar.h"
#include "minigames/yard/drawfight/KickBottle.h"
#include "minigames/yard/drawfight/YardCrowdController.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Kept away from the crowd by `addCrowd`, so that the pal stays recognisable.
constexpr std::size_t k_PalOutfit = 1; ///< of the prisoners' outfits, the pal's
constexpr Vec3 k_Ring = Yard::k_RingMiddle;
// The two spots are 1.05 m apart. The punch poses reach up to 0.8 m forward, so changing this gap
// means looking at those poses again.
constexpr Vec3 k_PlayerSpot = k_Ring + Vec3(-0.55f, 0, 0); ///< facing +x
constexpr Vec3 k_RivalSpot = k_Ring + Vec3(0.5f, 0, 0); ///< facing -x
constexpr Vec3 k_RivalStart{8.8f, 0, 12.6f}; ///< at the picnic table
constexpr Vec3 k_Start{0.5f, 0, 5.5f};
// Where the bar is created; `Hover` then places it by the head's bone and `k_OverHead`.
constexpr float k_HealthHeight = 2.1f; ///< metres
constexpr float k_OverHead = 0.55f; ///< metres from the head's bone to the health bar

// Counts from 0, so 3 gives {0, 1, 2}; a count of zero or less gives an empty list.
std::vector<int> indexes(int i_Count) {
    std::vector<int> all;
    for (int i = 0; i < i_Count; ++i) all.push_back(i);
    return all;
}

// Turns a ready character into a fighter. His skin must already be in place, because the health
// bar is tied to its head bone here.
CharacterDrawFight& addFighting(CharacterController& io_Character, bool i_IsPlayer) {
    AddFighterStates(io_Character.Animator().Graph());
    auto& fighter = io_Character.Object().Add<CharacterDrawFight>();
    fighter.m_IsPlayer = i_IsPlayer;
    fighter.m_CharacterBase = io_Character.m_Character;
    fighter.m_CharacterController = io_Character;
    // These lists hold the index values that the graph's transitions compare against. Built from
    // the same constants as the states, they contain no index without a state.
    fighter.m_CreateHitIndexes = indexes(k_PunchVariants);
    fighter.m_GetHitIndexes = indexes(k_FlinchVariants);
    fighter.m_IdleIndexes = indexes(k_StanceVariants);
    fighter.m_HealthBar = AddHealthBar(io_Character.Object(), {0, k_HealthHeight, 0}, i_IsPlayer ? k_Go : k_Danger);
    // Over his head as he leans, punches and falls, rather than over the spot where he stands.
    auto& hover = fighter.m_HealthBar->Object().Add<Hover>();
    hover.m_Target = io_Character.m_Character->Skin()->Head;
    hover.m_Height = k_OverHead;
    fighter.m_DelayToVictory = 0.5f;
    fighter.m_HapticData.GetHit.HapticType = eHaptic::HeavyImpact;
    fighter.m_HapticData.CreateHit.HapticType = eHaptic::MediumImpact;
    fighter.m_HapticData.BottleKick.HapticType = eHaptic::LightImpact;
    fighter.m_HapticData.Die.HapticType = eHaptic::Failure;
    return fighter;
}

// Stands on its origin: the body reaches 0.22 m, the neck 0.32 m, and the cap overlaps the neck's
// top from 0.31 to 0.35 m. The label is 2 mm wider in radius than the glass, so that it shows on
// the outside.
void modelBottle(Model i_Model) {
    const Color glass = Color::Hex(0x5fae6a);
    i_Model.Cylinder({0, 0.11f, 0}, 0.055f, 0.22f, glass).Round(0.03f).Sides(10);
    i_Model.Cone({0, 0.27f, 0}, 0.05f, 0.022f, 0.1f, glass).Sides(10);
    i_Model.Cylinder({0, 0.33f, 0}, 0.024f, 0.04f, k_Reward).Sides(8);
    i_Model.Cylinder({0, 0.12f, 0}, 0.057f, 0.08f, k_Paper).Round(0).Sides(10);
}

KickBottle& addBottle(SceneObject& i_Root) {
    // Just ahead of the player's spot on the side he faces, within reach of his kick.
    SceneObject& object = AddProp(i_Root, "Bottle", modelBottle, k_PlayerSpot + Vec3(0.45f, 0, -0.1f));
    // The model is built upright along y; the quarter turn about z lays it along x, the line
    // between the two fighters.
    object.SetLocalEuler({0, 0, 90});
    auto& bottle = object.Add<KickBottle>();
    bottle.m_Power = 1.4f;
    bottle.m_Velocity = 6;
    // Beside the place where the rival waits, so the kicked bottle comes down next to him.
    bottle.m_FallPosition = AddPoint(i_Root, "BottleLands", k_RivalStart + Vec3(-0.6f, 0.06f, 0.3f));
    return bottle;
}

// Builder for the effect's template. Each copy starts by itself when enabled and removes itself
// after 1.5 s, so whoever spawns one has nothing to start or clear away.
void buildPunchEffect(SceneObject& i_Root) {
    AddHitEffect(i_Root).Object().SetLocalScale(Vec3(0.55f));
    for (ParticleSystem* system : i_Root.GetAllInChildren<ParticleSystem>(eSearch::IncludeInactive))
        system->m_Settings.PlaysOnEnable = true;
    i_Root.Add<Destroyer>().m_Delay = 1.5f;
}

/// Seated on the bleachers behind the ring, standing round it, and two who stroll about the yard.
YardCrowdController& addCrowd(SceneObject& i_Root) {
    SceneObject& crowd = i_Root.AddChild("Crowd");
    auto& controller = crowd.Add<YardCrowdController>();
    SceneObject& look = AddPoint(crowd, "LookPoint", k_Ring);
    // Anyone but the pal, who came along with him and is one of a kind.
    const auto outfit = [](int i) {
        // Wraps round the outfits without the pal's and steps over the gap: picks 0, 1 and 2
        // become outfits 0, 2 and 3. It needs at least two prisoner outfits, since the remainder
        // is taken by their number less one.
        const std::size_t others = Outfits::k_Prisoners.size() - 1, pick = std::size_t(i) % others;
        return Outfits::k_Prisoners[pick < k_PalOutfit ? pick : pick + 1];
    };
    const auto addSpectator = [&](std::string i_Name, int i_Outfit, Vec3 i_At, float i_Yaw,
                                  bool i_IsSit) -> CharacerDrawFightCrowd& {
        auto& spectator = AddPerson<CharacerDrawFightCrowd>(crowd, std::move(i_Name), outfit(i_Outfit), i_At, i_Yaw);
        AddSpectatorStates(spectator.Animator().Graph());
        spectator.m_IsSit = i_IsSit;
        spectator.m_SitAnimationData = {.Delay = {1.2f, 2.6f}, .m_Indexes = indexes(k_CheerVariants)};
        spectator.m_StandAnimationData = {.Delay = {0.9f, 2.2f}, .m_Indexes = indexes(k_CheerVariants)};
        spectator.m_LookPoint = look;
        // Starts him in the seated state at once instead of letting him stand first and sink down.
        // The state exists only after `AddSpectatorStates`, so this has to follow it.
        if (i_IsSit) spectator.Animator().Play("IsSit");
        return spectator;
    };
    const Vec3 seats = Yard::k_RingBleachers;
    const struct {
        float X;
        int Row;
    } k_Seated[] = {{-2.2f, 0}, {0.9f, 0}, {-0.8f, 1}, {2.2f, 1}, {0.3f, 2}};
    // Runs on through the seated and the standing, which keeps their names distinct and deals out
    // the outfits in turn.
    int next = 0;
    for (const auto& seat : k_Seated) {
        const float row = float(seat.Row);
        // Each row is one rise higher and one depth further back: row 2 sits two of each above and
        // behind row 0. `k_SeatBehind` shifts the figure's origin forward so that the hips, not
        // the feet, meet the bench.
        const Vec3 at = seats + Vec3(seat.X, 0.05f + Props::k_BleacherRise * row,
                                     Props::k_BleacherDepth * row - FigurePoses::k_SeatBehind);
        // Far back and in the shade of their seats: what they cast would cost more than it shows.
        for (SkinnedMeshRenderer* skin : addSpectator("Seated" + std::to_string(next), next, at, 180, true)
                                             .Object()
                                             .GetAllInChildren<SkinnedMeshRenderer>(eSearch::IncludeInactive))
            skin->m_CastsShadows = false;
        ++next;
    }
    // Points on an ellipse 3 m by 2.6 m about the ring; 20 degrees gives about (2.8, 0.9). All
    // four angles lie between 0 and 180, so everyone stands on the +z side and the -z side stays
    // open for the marker and the pal's place.
    for (const float degrees : {20.f, 60.f, 115.f, 160.f}) {
        const float radians = degrees * k_DegToRad;
        const Vec3 at = k_Ring + Vec3(std::cos(radians) * 3, 0, std::sin(radians) * 2.6f);
        addSpectator("Standing" + std::to_string(next), next, at, 0, false);
        ++next;
    }

    // The route must have at least one point, because the wanderer is placed on the first. The
    // name is passed on without a move, as it is needed again for the object that holds the
    // points.
    const auto addWanderer = [&](std::string i_Name, int i_Outfit, const std::vector<Vec3>& i_Points) {
        auto& wanderer = AddPerson<CharacterCrowd>(crowd, i_Name, outfit(i_Outfit), i_Points.front());
        SceneObject& points = crowd.AddChild(i_Name + "Points");
        for (const Vec3& point : i_Points) AddPoint(points, "Point", point);
        wanderer.m_Points = points;
        wanderer.m_Agent = AddNavAgent(wanderer, 1.3f);
        wanderer.m_IsHaveDelayToMoveNextPoint = true;
        wanderer.m_DelayToMoveNextPoint = {1, 3};
        for (SkinnedMeshRenderer* skin :
             wanderer.Object().GetAllInChildren<SkinnedMeshRenderer>(eSearch::IncludeInactive))
            skin->m_CastsShadows = false; // seldom in view, and always far off
    };
    addWanderer("StrollerEast", 2, {{13, 0, 10}, {9, 0, 3}, {15, 0, 6}, {11, 0, 18}});
    addWanderer("StrollerWest", 4, {{-7, 0, 9}, {-4, 0, 20}, {-9, 0, 14}});
    // Comes last, when the spectators and strollers are all under the crowd object; anyone new
    // should be added above it.
    controller.initRefs();
    return controller;
}

// Gives the pal two ways to move: the agent for trailing the player, and the path mover for
// walking to his own place by the ring. The list holds just this one follower.
std::vector<FollowPlayerData> addFollower(SceneObject& i_Root, SceneObject& i_Player) {
    auto& follower = AddPerson<CharacterFollowToPlayer>(i_Root, "Buddy", Outfits::k_Prisoners[k_PalOutfit],
                                                        k_Start + Vec3(-1.2f, 0, -0.8f));
    follower.m_Target = i_Player;
    follower.m_MinDistanceToFollow = 1.8f;
    follower.m_NavMeshAgent = AddNavAgent(follower, 3.2f);
    // Shorter than the 1.8 m at which he begins to follow; the gap of 0.6 m keeps him from
    // starting and stopping at each small step of the player.
    follower.m_NavMeshAgent->m_StoppingDistance = 1.2f; // he walks up to the player, not into him
    return {{.CharacterFollowToPlayer = follower,
             .CharacterMoveController = AddPathMover(follower, 2.2f),
             .MoveTarget = AddPoint(i_Root, "BuddyPlace", k_Ring + Vec3(-2.6f, 0, -1.6f), 55)}};
}

} // namespace

void BuildDrawFight(SceneObject& i_Root) {
    auto& level = i_Root.Add<DrawFight>();
    const Yard yard = BuildYard(i_Root);
    level.m_UniversalMainCameraController = yard.Zones;
    level.m_BackgroundColorData = {.IsWork = true, .Color = k_Sky};
    level.m_ShadowStartData.m_Distance = 18; // the fight is seen from close by, and the map need reach no further

    const auto player = AddPlayer(i_Root, k_Start);
    level.m_PlayerData = {.PlayerMoveController = player.Mover,
                          .CharacterDrawFight = addFighting(player.Character, true),
                          .FollowPlayerDatas = addFollower(i_Root, player.Object())};
    const auto rival = AddWalker(i_Root, "Rival", Outfits::k_Rival, k_RivalStart, -120);
    rival.Mover.m_Velocity = 2.4f;
    CharacterDrawFight& enemy = addFighting(rival.Character, false);
    // Only the rival gets these values; the player's fighter is left with the defaults for
    // `m_AiData`.
    enemy.m_AiData.DelayToAttack = {3.8f, 5.2f};
    // Longer than the 0.55 s flinch, so he is back in his stance well before this delay runs out.
    enemy.m_AiData.DelayAfterGetHit = 1.6f;
    level.m_EnemyData = {.MoveController = rival.Mover, .CharacterDrawFight = enemy};

    level.m_Marker = AddMarker(i_Root, "Marker", k_PlayerSpot + Vec3(-0.6f, 0, -2.4f));
    TakeOnTouch(*level.m_Marker);
    // Yaw 90 faces +x, towards the rival, whose spot below is turned to -90 to face him.
    level.m_Marker->m_Target = AddPoint(i_Root, "FightSpot", k_PlayerSpot, 90);
    level.m_KickBottleData.KickBottle = addBottle(i_Root);
    level.m_StartFightData = {.DelayToStartMove = 0.4f,
                              .EnemyPosition = AddPoint(i_Root, "RivalSpot", k_RivalSpot, -90),
                              .DelayToStartFight = 1.2f};
    level.m_YardCrowdController = addCrowd(i_Root);
    level.m_DrawGestureControllerFight = i_Root.AddChild("Gestures").Add<DrawGestureControllerFight>();
    level.m_GetHitEffectData = {.m_Prefabs = {Template<>("Punch", buildPunchEffect)}, .m_AngleRange = {-25, 25}};
    level.m_DelayToFail = 1.5f;
    level.m_DelayToWin = 1.8f;

    // The fight's cameras aim between the fighters rather than at the ring's middle, so they
    // follow if either spot is moved.
    const Vec3 middle = (k_PlayerSpot + k_RivalSpot) / 2.f;
    // `Lift` shifts the eye along the camera's own up axis without turning it. A negative one
    // therefore raises the fighters in the picture, as in the tutorial at -0.6 and the ending at
    // -1, while the fight's 0.1 sets them slightly lower.
    level.m_Cameras = {
        .FightTutorial = AddCameraPose(i_Root, "FightTutorial",
                                       {.At = middle + Vec3(0, 1.1f, 0), .Pitch = 16, .Distance = 6.5f, .Lift = -0.6f}),
        .Fight = AddCameraPose(i_Root, "Fight",
                               {.At = middle + Vec3(0, 1, 0), .Pitch = 14, .Distance = 6, .Lift = 0.1f, .Time = 0.6f}),
        .Completed = AddCameraPose(
            i_Root, "Completed",
            {.At = middle + Vec3(0, 0.8f, 0), .Pitch = 24, .Yaw = -15, .Distance = 6, .Lift = -1, .Time = 1}),
    };
    // The ground on which the agents of the pal and the strollers find their way.
    i_Root.Add<NavMesh>();
}

} // namespace Cellblock
