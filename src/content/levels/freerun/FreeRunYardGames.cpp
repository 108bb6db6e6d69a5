/*
 * Adds two games to the yard: a round of batting and the scene with the boss that leads into the
 * sneak. Each builds its part once and reaches it from two markers on one spot, a green one run by
 * a GreenMiniGameController and a yellow one run by a MarkerDay6. AddMission shows the green set
 * for the mission about that game and hides the yellow one. The helpers wire what the two games
 * share, and each game adds its own delays, endings and return position.
 */
#include "content/levels/freerun/FreeRunYardGames.h"

#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/baseball/BaseballClips.h"
#include "content/levels/baseball/YardBaseballLevel.h"
#include "content/levels/stealthmaster/SneakCorner.h"
#include "content/sets/Yard.h"
#include "hub/freerun/FreeRunMarkerType.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/ShadowInitController.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/stealth/stealthmaster/StealthMasterFreeRunStartSequence.h"
#include "minigames/yard/baseball/Baseball.h"
#include "minigames/yard/baseball/BaseballCompletedController.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

/// The green controller of a game played where its marker stands.
GreenMiniGameController& addGreenGame(const FreeRunStage& i_Stage, SceneObject& i_Place, Day6MiniGamePartBase& i_Part,
                                      Marker& i_Marker) {
    // The controller is a child of the mission's object and so goes on and off with it. Delays and
    // the return after a failure keep their defaults unless the caller sets them, as the baseball
    // does.
    auto& green = i_Place.AddChild("Game").Add<GreenMiniGameController>();
    green.m_Day6MiniGamePartBase = i_Part;
    green.m_Marker = i_Marker;
    green.m_PlayerMoveController = i_Stage.Mover;
    green.m_CompletedShadow = i_Stage.Shadows;
    return green;
}

/// The same part on any other mission's walk, for a video, from a yellow marker where the mission's green one stands.
MarkerDay6& addVisit(const FreeRunStage& i_Stage, const std::string& i_Name, Day6MiniGamePartBase& i_Part,
                     Marker& i_Marker) {
    // The visit hangs on the stage's root, apart from its marker, so a mission that hides it must
    // list both objects.
    auto& offer = i_Stage.Root.AddChild(i_Name).Add<MarkerDay6>();
    offer.m_Marker = i_Marker;
    offer.m_PlayerMoveController = i_Stage.Mover;
    offer.m_MiniGame = i_Part;
    offer.m_CompletedShadow = i_Stage.Shadows;
    return offer;
}

constexpr Vec3 k_BaseballMarker = Yard::k_Plate + Vec3(3.4f, 0, -1.6f); ///< to the side of the plate, towards the gate

// The marker lies 2.2 before the corner's entry and the boss 3 beyond it, so 5.2 lies between them
// along z.
constexpr Vec3 k_SneakMarker = SneakCorner::k_Entry + Vec3(0, 0, -2.2f);
constexpr Vec3 k_Boss = SneakCorner::k_Entry + Vec3(0.6f, 0, 3); ///< in the first bay, facing the yard

} // namespace

// The round must already be built, because its striker position is read here. Yaw -90 faces down
// the x axis, towards the plate 3.4 away.
Marker& addBaseballMarker(SceneObject& i_Parent, const std::string& i_Name, eMarkerLook i_Look,
                          const Baseball& i_Round) {
    Marker& marker = AddMarker(i_Parent, i_Name, k_BaseballMarker, -90, i_Look);
    marker.m_Target = i_Round.m_StrikerPosition; // from the marker onto the plate
    AddWorldIcon(AddFreeRunHint(marker.Object(), "HIT THE RIVALS"), "⚾", {0, 0.42f, 0}, 0.42f);
    return marker;
}

void AddFreeRunBaseball(const FreeRunStage& i_Stage) {
    SceneObject& place = i_Stage.Root.AddChild("Baseball");
    // The round hangs on the place and not on the mission's object, so a visit can still play it
    // while the mission's object is off.
    Baseball& round = AddBaseballRound(place);
    round.m_RVData = {"Batting practice?", GameConstants::eRVPlacement::YardBaseball};
    // The batting states go into the player's own graph, once for both ways in.
    AddBattingStates(i_Stage.Player.Animator().Graph());

    SceneObject& mission = place.AddChild("Mission");
    Marker& marker = addBaseballMarker(mission, "BaseballMarker", eMarkerLook::Green, round);
    GreenMiniGameController& green = addGreenGame(i_Stage, mission, round, marker);
    green.m_DelayToCompleted = 1.3f;
    green.m_DelayToFail = 0.8f;
    // A failed mission brings the player back at the YardBaseball entry, which is registered below
    // under the same value; the two must match.
    green.m_SetPlayerEnterPositionInFail = true;
    green.m_PlayerEnterPosition = eEntry::YardBaseball;

    Marker& visitMarker = addBaseballMarker(i_Stage.Root, "BaseballVisitMarker", eMarkerLook::Yellow, round);
    MarkerDay6& visit = addVisit(i_Stage, "BaseballVisit", round, visitMarker);
    // A visit ends through this controller, which needs the round for its result and the stage's
    // camera controller. The mission's marker doesn't use it.
    auto& end = visit.Object().Add<BaseballCompletedController>();
    end.m_Baseball = round;
    end.m_UniversalMainCameraController = i_Stage.Environment.m_UniversalMainCameraController;
    end.m_FailData = {.TimeFailUi = 1.2f, .FailText = "NOT YOUR PAL!"};
    visit.m_Day6MiniGameMarkerCompletedController = end;

    // This is 1.6 further from the plate than the marker and faces it, so a retry begins off the
    // ring with the marker straight ahead.
    i_Stage.AddEntry(eEntry::YardBaseball, k_BaseballMarker + Vec3(1.6f, 0, -0.3f), -90);
    SceneObject& target = i_Stage.AddGreenTarget("BaseballTarget", k_BaseballMarker + Vec3(0, 0.5f, 0));
    // The place itself isn't listed, so the round stays active whichever marker is shown.
    i_Stage.AddMission({eKind::YardBaseball}, {mission, target}, {visit.Object(), visitMarker.Object()});
}

Marker& addSneakMarker(SceneObject& i_Parent, const std::string& i_Name, eMarkerLook i_Look) {
    Marker& marker = AddMarker(i_Parent, i_Name, k_SneakMarker, 0, i_Look);
    // The way is one point, 1 past the marker and still 1.2 short of the corner's entry; the
    // part's own player path then leads to 1.2 beyond the entry. The marker's name goes into the
    // path's name, so the two markers' ways are told apart.
    marker.m_Target = AddPath(i_Parent, i_Name + "Way", {k_SneakMarker + Vec3(0, 0, 1)}, 0);
    AddWorldIcon(AddFreeRunHint(marker.Object(), "FIND THE BOSS"), "😈", {0, 0.42f, 0}, 0.42f);
    return marker;
}

void AddFreeRunSneak(const FreeRunStage& i_Stage) {
    SceneObject& place = i_Stage.Root.AddChild("Sneak");
    SneakCorner::Build(place);
    SceneObject& mission = place.AddChild("Mission");
    Marker& marker = addSneakMarker(mission, "SneakMarker", eMarkerLook::Green);

    // The part sits beside the mission's object for the same reason as the baseball round: both
    // markers play it, and one of them does so while the mission is off.
    auto& part = place.AddChild("WayIn").Add<StealthMasterFreeRunStartSequence>();
    part.m_RVData = {"Find the boss?", GameConstants::eRVPlacement::YardStealthMaster};
    // A side visit loads the sneak as one; the mission's green marker makes it the mission's own when he steps on it.
    part.m_FreeRunMarkerType = part.Object().Add<FreeRunMarkerType>();
    part.m_FreeRunMarkerType->GameLoadType = eGameLoadType::YellowMarker;
    // The boss comes before the part's data, which takes his mover, character and bubble. Yaw 180
    // turns him to face back along z, towards the marker.
    const SneakCorner::JeeringBoss boss = SneakCorner::AddJeeringBoss(place, k_Boss, 180);
    // Through the gap at the first bay's end, to where the sneak finds him.
    part.m_BossData = {
        .CharacterMoveController = boss.Mover,
        .CharacterBase = boss.Character,
        .ExitPath =
            AddPath(place, "BossExit", {{k_Boss.x, 0, 30.6f}, SneakCorner::k_BossStops[0] + Vec3(0, 0, -2)}, 90),
        .TextBuble = boss.Bubble,
    };
    // The first camera looks at the height of his head. It stands 3.2 behind the marker, 2.2 to
    // the side and 2.6 up, so it sees over the player's shoulder to the boss 8.4 further along z.
    const Vec3 eyes{0, 1.3f, 0};
    part.m_CamerasData = {
        .ToBoss = AddCameraPose(place, "ToBoss", Shot::From(k_SneakMarker + Vec3(2.2f, 2.6f, -3.2f), k_Boss + eyes, 1)),
        .BossExit = AddCameraPose(
            place, "BossExit", {.At = SneakCorner::k_Entry + Vec3(0, 0, 4), .Pitch = 45, .Distance = 13, .Time = 1.2f}),
    };
    part.m_PlayerPath = AddPath(place, "IntoTheCorner", {SneakCorner::k_Entry + Vec3(0, 0, 1.2f)}, 0);
    part.m_UniversalMainCameraController = i_Stage.Environment.m_UniversalMainCameraController;
    part.m_DelayToActivateBossCamera = 0.3f;
    part.m_DelayToActivateBoss = 0.4f;
    part.m_DelayToBossExit = 2.2f;
    part.m_DelayToActivatePlayer = 2.4f;
    // The returned controller is left as it is, so its delays and its behaviour after a failure
    // are the defaults.
    addGreenGame(i_Stage, mission, part, marker);

    Marker& visitMarker = addSneakMarker(i_Stage.Root, "SneakVisitMarker", eMarkerLook::Yellow);
    // Unlike the baseball visit, this one gets no ending controller, as the part only leads into
    // the sneak.
    MarkerDay6& visit = addVisit(i_Stage, "SneakVisit", part, visitMarker);

    // He comes back about 1.8 from the marker's centre and turned away from the corner: yaw 160
    // points mostly back along z, into the yard.
    i_Stage.AddEntry(eEntry::YardStealth, k_SneakMarker + Vec3(0.8f, 0, -1.6f), 160);
    SceneObject& target = i_Stage.AddGreenTarget("SneakTarget", k_SneakMarker + Vec3(0, 0.5f, 0));
    // The boss, the corner and the part stay active in either case; only the two ways in and the
    // green target change.
    i_Stage.AddMission({eKind::StealthMaster}, {mission, target}, {visit.Object(), visitMarker.Object()});
}

} // namespace Cellblock
