/*
 * Places games before the jail's side doors, each as a green mission marker that loads its stage.
 * Three of the four doors also get a yellow side visit on the same spot, so the mission hides the
 * visit while its own marker shows. A DoorGame describes one door and is passed through the
 * helpers: addDoorGame builds the green side, addVisit the yellow one, and addMission comes last
 * because it names the objects that the others made.
 */
#include "content/levels/freerun/FreeRunDoorGames.h"

#include "content/kit/Markers.h"
#include "content/kit/Places.h"
#include "content/levels/cleanthefloor/CleanTheFloorLevel.h"
#include "content/sets/FreeRunJail.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/LoadMiniGame.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/ShadowInitController.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eStage = FreeRunV2::eFreeRunStage;
using eEntry = FreeRunV2::ePlayerEnterPosition;

constexpr Vec3 k_SweepRooms{80, 0, 10}; ///< out of every view of the block

// Filled by position, and the first two fields have the same type, so swapping them would still
// compile. Name is the stem of the object names: "Kitchen" gives "KitchenVisit",
// "KitchenVisitMarker" and "KitchenTarget".
struct DoorGame {
    const char* Name;
    const char* Hint; ///< over the marker
    FreeRunJail::Door Door;
    eKind Kind;
    eStage Stage;
    eEntry Entry;
};

// The unit vector that points into the door, from its yaw alone: a yaw of 90 gives +x, and 180
// gives -z.
Vec3 toDoor(const FreeRunJail::Door& i_Door) {
    return Euler(0, i_Door.Yaw, 0) * k_Forward;
}

/// The path from the floor before the door into its opening.
SceneObject& addWayIn(SceneObject& i_Parent, const FreeRunJail::Door& i_Door) {
    return AddPath(i_Parent, "ToTheDoor", {i_Door.InFront + toDoor(i_Door) * 0.55f}, i_Door.Yaw);
}

/// The same game on any other mission's walk, for a video: a yellow marker where the mission's green one stands,
/// which loads the game as a side visit; its end brings him back before the door.
SceneObject& addVisit(const FreeRunStage& i_Stage, const DoorGame& i_Game, Day6MiniGamePartBase::RVData i_Offer) {
    const FreeRunJail::Door& door = i_Game.Door;
    SceneObject& visit = i_Stage.Root.AddChild(std::string(i_Game.Name) + "Visit");
    // The marker hangs on the stage's root and not under the visit, so switching the visit off
    // does not hide it; whoever hides one must hide both.
    Marker& marker =
        AddMarker(i_Stage.Root, std::string(i_Game.Name) + "VisitMarker", door.InFront, door.Yaw, eMarkerLook::Yellow);
    marker.m_Target = addWayIn(visit, door);
    AddFreeRunHint(marker.Object(), i_Game.Hint);

    auto& load = visit.Add<LoadMiniGame>();
    load.m_MiniGame = i_Game.Stage;
    load.m_GameLoadType = eGameLoadType::YellowMarker;
    load.m_RVData = std::move(i_Offer);
    auto& offer = visit.Add<MarkerDay6>();
    offer.m_Marker = marker;
    offer.m_PlayerMoveController = i_Stage.Mover;
    offer.m_MiniGame = load;
    return visit;
}

// Returns the object that holds the marker, the path and the game, for the mission to show.
SceneObject& addDoorGame(const FreeRunStage& i_Stage, const DoorGame& i_Game) {
    const FreeRunJail::Door& door = i_Game.Door;
    SceneObject& place = i_Stage.Root.AddChild(i_Game.Name);
    Marker& marker = AddMarker(place, "Marker", door.InFront, door.Yaw);
    marker.m_Target = addWayIn(place, door);
    AddFreeRunHint(marker.Object(), i_Game.Hint);

    auto& green = place.AddChild("Game").Add<GreenMiniGameController>();
    // The loader sits on the controller's own object and serves as its game part, so the
    // controller starts it like a game played in place.
    auto& load = green.Object().Add<LoadMiniGame>();
    load.m_MiniGame = i_Game.Stage;
    green.m_Day6MiniGamePartBase = load;
    green.m_Marker = marker;
    green.m_PlayerMoveController = i_Stage.Mover;

    // Back from the door and 1.2 m to the side along -z, facing -z, which keeps him off the
    // marker. For a door of yaw 90 that is 0.4 m in -x and 1.2 m in -z, about 1.26 m from the
    // ring's middle.
    i_Stage.AddEntry(i_Game.Entry, door.InFront - toDoor(door) * 0.4f + Vec3(0, 0, -1.2f), 180);
    return place;
}

/// The mission's own objects, and what gives way to them on it.
void addMission(const FreeRunStage& i_Stage, const DoorGame& i_Game, SceneObject& i_Place,
                std::vector<Ref<SceneObject>> i_Hidden = {}) {
    const Vec3 at = i_Game.Door.InFront + Vec3(0, 0.5f, 0);
    SceneObject& target = i_Stage.AddGreenTarget(std::string(i_Game.Name) + "Target", at);
    i_Stage.AddMission({i_Game.Kind}, {i_Place, target}, std::move(i_Hidden));
}

void addDoorGameAndVisit(const FreeRunStage& i_Stage, const DoorGame& i_Game, Day6MiniGamePartBase::RVData i_Offer) {
    SceneObject& place = addDoorGame(i_Stage, i_Game);
    SceneObject& visit = addVisit(i_Stage, i_Game, std::move(i_Offer));
    // The visit's marker is reached through its component, as addVisit returns only the object
    // that holds it.
    const Ref<Marker> marker = visit.Get<MarkerDay6>()->m_Marker;
    addMission(i_Stage, i_Game, place, {visit, marker->Object()});
}

} // namespace

void AddFreeRunKitchen(const FreeRunStage& i_Stage) {
    addDoorGameAndVisit(i_Stage,
                        {"Kitchen", "CHOP THE FOOD", FreeRunJail::k_Kitchen, eKind::Day04CutTheFood, eStage::CutTheFood,
                         eEntry::JailCutTheFood},
                        {"Chop the food?", GameConstants::eRVPlacement::JailCutTheFood});
}

void AddFreeRunMailRoom(const FreeRunStage& i_Stage) {
    addDoorGameAndVisit(i_Stage,
                        {"MailRoom", "SORT THE MAIL", FreeRunJail::k_MailRoom, eKind::Day5SortLetters, eStage::SortMail,
                         eEntry::JailSortMail},
                        {"Sort the mail?", GameConstants::eRVPlacement::JailSortMail});
}

// Does not use addDoorGameAndVisit, because the visit here is built into this level instead of
// being loaded as a stage.
void AddFreeRunDayRoom(const FreeRunStage& i_Stage) {
    const DoorGame game{"DayRoom",
                        "SWEEP THE FLOOR",
                        FreeRunJail::k_DayRoom,
                        eKind::CleanTheFloor,
                        eStage::CleanTheFloor,
                        eEntry::JailCleanTheFloor};
    SceneObject& place = addDoorGame(i_Stage, game);
    // The side visit sweeps rooms of its own, built far east of the block, and comes back out before the door.
    const FreeRunJail::Door& door = game.Door;
    // The same point as the entry in addDoorGame, so the side visit and the mission bring him out
    // at one place; change the two together.
    const Vec3 back = door.InFront - toDoor(door) * 0.4f + Vec3(0, 0, -1.2f);
    const CleanTheFloorMarker visit = AddCleanTheFloorMarker(i_Stage.Root, door.InFront, k_SweepRooms, back,
                                                             *i_Stage.Environment.m_UniversalMainCameraController);
    visit.Marker.m_PlayerMoveController = i_Stage.Mover;
    visit.Marker.m_CompletedShadow = i_Stage.Shadows;
    AddFreeRunHint(visit.Marker.m_Marker->Object(), game.Hint);
    // The visit's controller, marker and rooms are three separate objects, so each is named here
    // to be hidden on the mission.
    addMission(i_Stage, game, place, {visit.Marker.Object(), visit.Marker.m_Marker->Object(), visit.Surroundings});
}

void AddFreeRunRecords(const FreeRunStage& i_Stage) {
    const DoorGame game{"Records",           "STEAL THE FILES",      FreeRunJail::k_Records, eKind::Day05MasterThief,
                        eStage::ThiefMaster, eEntry::JailThiefMaster};
    // There is no side visit at this door, so the list of hidden objects keeps its empty default.
    addMission(i_Stage, game, addDoorGame(i_Stage, game));
}

} // namespace Cellblock
