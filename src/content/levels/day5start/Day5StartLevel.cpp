#include "content/levels/day5start/Day5StartLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/levels/day5start/Day5StartClips.h"
#include "content/levels/day5start/StealKeysCast.h"
#include "content/sets/CellBlock.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/world/BasicRoomDoor.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day5start/Day5StartNote.h"
#include "minigames/stealth/day5start/Day5StartSequence.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"

namespace Cellblock {
namespace {

using namespace Palette;

// The neighbour in the next cell east pushes the note out under his bars, to where the player stands in the wing.
constexpr Vec3 k_AtNote{-8.35f, 0, -1.05f}; ///< facing +z, the bars before him
constexpr Vec3 k_NoteInCell{-8.2f, 0.015f, 0.45f}, k_NoteOut{-8.3f, 0.015f, -0.5f};
constexpr Vec3 k_StealMarker{0, 0, 0.6f}; ///< in the hallway's mouth

void note(Model i_Model) {
    const Model paper = i_Model.At({}, Vec3(0, 15, 0));
    paper.Box({}, {0.3f, 0.014f, 0.21f}, k_White).Round(0.005f).Glow(0.6f);
    paper.Box({0, 0.008f, 0.04f}, {0.2f, 0.002f, 0.018f}, k_Ink).Round(0);
    paper.Box({-0.03f, 0.008f, -0.01f}, {0.14f, 0.002f, 0.018f}, k_Danger).Round(0);
    paper.Box({0.02f, 0.008f, -0.06f}, {0.18f, 0.002f, 0.018f}, k_Ink).Round(0);
}

Day5StartNote& addNote(SceneObject& i_Root) {
    auto& part = i_Root.AddChild("Note").Add<Day5StartNote>();
    part.m_PlayerPosition = AddPath(i_Root, "ToNote", {k_AtNote}, 0);
    part.m_Note = {.Note = AddProp(i_Root, "NotePaper", note, k_NoteInCell).Add<NewParentAnimation>(),
                   .NotePosition = AddPoint(i_Root, "NoteOut", k_NoteOut),
                   .TimeMove = 0.7f,
                   .DelayToShowNoteUI = 1.6f};
    part.m_CamerasData = {
        .Note = AddCameraPose(
            i_Root, "NoteCloseUp",
            {.At = k_AtNote + Vec3(0, 0.55f, 0.3f), .Pitch = 30, .Yaw = 75, .Distance = 4.6f, .Time = 0.9f}),
        // From above the far guard's beat, so that his cap does not fill the picture on the way.
        .TargetDoor =
            AddCameraPose(i_Root, "TheDoor",
                          {.At = CellBlock::k_AtExit + Vec3(0, 1, -2.5f), .Pitch = 50, .Distance = 10, .Time = 1.2f})};
    part.m_DelayToCompleted = 2.6f;
    part.m_DelayToCompletedV1 = 0.3f;
    return part;
}

} // namespace

void BuildDay5StartSequence(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day5StartSequence>();
    const CellBlock block = BuildCellBlock(i_Root);
    // The guards have unlocked the cells for the morning: his door stands open, with no sensor to shut it behind him.
    auto& cellDoor = *block.CellDoor.Get<BasicRoomDoor>();
    cellDoor.m_Root->SetPosition(cellDoor.m_Path->Children().back()->Position());
    cellDoor.m_Trigger->Object().SetActive(false);
    const auto player = AddPlayer(i_Root, CellBlock::k_InCell, 180);
    player.Character.m_Velocity = 2.6f;
    AddDay5PlayerClips(player.Character);
    level.m_PlayerData = {player.Mover, player.Character, player.Object().Add<AnimatorWeightSetter>()};
    level.m_UniversalMainCameraController = block.Zones;

    // Wide, and in the way from his cell door along the wing, so that he does not walk past it.
    Marker& noteMarker = AddMarker(i_Root, "NoteMarker", k_AtNote + Vec3(0, 0, -0.7f), 0, eMarkerLook::Green, 0.85f);
    AddArrowsToMarker(noteMarker, CellBlock::k_OutsideCell);
    level.m_NoteData = {addNote(i_Root), noteMarker};
    Marker& stealMarker = AddMarker(i_Root, "StealMarker", k_StealMarker, 0, eMarkerLook::Green, 0.85f);
    AddArrowsToMarker(stealMarker, k_AtNote + Vec3(1.4f, 0, -0.6f));
    level.m_StealKeysData = {BuildStealKeys(i_Root, block, player.Object()), stealMarker};
}

} // namespace Cellblock
