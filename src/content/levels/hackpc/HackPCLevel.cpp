/*
 * Builds the fifth day's hacking level under one root node: the office, the player, the hacking
 * part with its screen, the guards' entry and the exit. The builder creates the pieces and links
 * them through the fields of the level, the hacking part and the fail animation, which drive them
 * later. The office comes first because its doors go to both the fail animation and the exit, and
 * the hacking part exists before the desktop and the endings that take it.
 */
#include "content/levels/hackpc/HackPCLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Lighting.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/levels/hackpc/HackPCDesktop.h"
#include "content/sets/Office.h"
#include "engine/render/Light.h"
#include "minigames/stealth/hackpc/Day05HackPC.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCTimer.h"

namespace Cellblock {
namespace {

using namespace Palette;

/// Where each guard ends, glaring at the player by the desk.
constexpr Vec3 k_WestGuardEnd{-2.3f, 0, 2}, k_EastGuardEnd{0.6f, 0, 1.5f};

/// A red beacon over the desk that turns and lights the room when the hack is detected.
SceneObject& addAlarmLight(SceneObject& i_Root) {
    // The floor is a flat rectangle, so its Max.y is a world z: with an edge at 3, the beacon
    // hangs at z 2.85.
    SceneObject& beacon = i_Root.AddChild("AlarmLight", {0, 3.15f, Office::k_Floor.Max.y - 0.15f});
    const Model model;
    model.Box({0, -0.03f, 0.05f}, {0.24f, 0.06f, 0.1f}, k_SteelDark).Round(0.02f);
    model.Ball({0, 0.08f, 0}, 0.12f, k_Danger).Glow();
    SceneObject& look = model.Shadowless().Build(beacon, "Look");
    // The wobble sits on the look alone; the lamp hangs from the beacon itself and is not moved by
    // it.
    look.Add<Wobble>().m_Swell = 0.12f;
    AddLamp(beacon, {0, 0, -0.6f}, 7, k_Danger).m_Intensity = 1.4f;
    return beacon;
}

/// He glares and shakes his fist at the player once "Angry" holds.
void addGlare(CharacterWithSkin& io_Guard) {
    io_Guard.Animator().Graph().Base().Hold("Angry", FigureClips::Shout(), k_FigureFree, 0.2f);
}

// Sends one guard in from each side, west first, and records each with his mover and path for the
// fail animation to use.
void addGuards(SceneObject& i_Root, HackFailAnimation& io_Fail) {
    const std::pair<Vec3, std::vector<Vec3>> ways[] = {
        {Office::k_WestOutside, {Office::k_WestOutside + Vec3(4.5f, 0, 0), {-3, 0, 1.2f}, k_WestGuardEnd}},
        {Office::k_EastOutside, {Office::k_EastOutside + Vec3(-4.5f, 0, 0), {2.6f, 0, 0.9f}, k_EastGuardEnd}}};
    for (int i = 0; const auto& [start, points] : ways) {
        // The sign of the start's x picks the facing: a guard west of the middle turns to 90,
        // towards +x, the other to -90.
        const auto guard = AddWalker(i_Root, "Guard", Outfits::k_Guard, start, start.x < 0 ? 90.f : -90.f);
        guard.Mover.m_Velocity = 4.5f;
        addGlare(guard.Character);
        const Vec3 toPlayer = Office::k_AtKeyboard - points.back();
        // Yaw is measured from +z towards +x, hence x before z: an offset of (1, 0, 1) gives 45
        // degrees.
        const float yaw = glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
        io_Fail.m_GuardDatas.push_back(
            {guard.Character, guard.Mover, AddPath(i_Root, "GuardPath" + std::to_string(i++), points, yaw)});
    }
}

/// He punches the air when the last puzzle gives, and hangs his head when the alarm goes; the rules know nothing of it.
void addEndings(CharacterPlayerRun& io_Player, HackPC& i_Part) {
    AnimatorLayer& base = io_Player.Animator().Graph().Base();
    base.Hold("Cheer", FigureClips::Cheer(), k_FigureFree);
    base.Hold("Sulk", FigureClips::Sulk(), k_FigureFree);
    // The event is shared by all HackPC objects, so the handler compares the sender with this
    // level's part.
    HackPC::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player, part = Ref(i_Part)](HackPC& i_Sender, HackPC::eStateProgression i_Step) {
            if (&i_Sender != part.Get() || i_Step != HackPC::eStateProgression::Completed) return;
            // Completed is reached by winning and by losing alike, so the clock decides: 5 left
            // means a cheer, 0 a sulk.
            const bool isCaught = part->m_TimerData.HackPCTimer->m_TimeNow <= 0;
            // These names must match the ones given to Hold above.
            io_Player.Animator().SetBool(isCaught ? "Sulk" : "Cheer", true);
        });
}

} // namespace

void BuildDay5HackPC(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day05HackPC>();
    const Office office = BuildOffice(i_Root);

    const auto player = AddPlayer(i_Root, Office::k_Start, -60);
    level.m_PlayerData = {player.Mover, player.Character};

    auto& part = i_Root.AddChild("HackPC").Add<HackPC>();
    const Vec3 toScreen = Office::k_Screen - Office::k_AtKeyboard;
    // The path has a single point, the keyboard, and ends with the player turned to the screen.
    part.m_PlayerPosition =
        AddPath(i_Root, "ToKeyboard", {Office::k_AtKeyboard}, glm::degrees(std::atan2(toScreen.x, toScreen.z)));
    part.m_CamerasData.MiniGame =
        AddCameraPose(i_Root, "MiniGame", {.At = Office::k_Screen, .Pitch = 4, .Distance = 2.1f, .Time = 1});
    part.m_AttentionLight = addAlarmLight(i_Root);
    part.m_DelayToCompletedV1 = 0.6f;
    part.m_DelayToFailV1 = 0.4f;
    SceneObject& screen = i_Root.AddChild("Screen", Office::k_Screen);
    BuildHackPCDesktop(screen, part);
    addEndings(player.Character, part);

    level.m_HackPCData = {part, AddMarker(i_Root, "PCMarker", Office::k_BeforePC, -20)};
    AddArrowsToMarker(*level.m_HackPCData.Marker, Office::k_Start);
    level.m_CamerasData = {
        AddCameraPose(i_Root, "Default", {.Pitch = 48, .Distance = 9, .Lift = 1, .Time = 0.9f}),
        AddCameraPose(i_Root, "Fail", {.At = {-0.6f, 0.8f, 1.2f}, .Pitch = 38, .Distance = 8.5f, .Time = 1})};

    auto& fail = i_Root.AddChild("GuardsBurstIn").Add<HackFailAnimation>();
    addGuards(i_Root, fail);
    // West then east, the same order in which the guards were added.
    fail.m_Doors = {office.WestDoor, office.EastDoor};
    level.m_FailGO = fail;

    // The marker stands 0.8 inside the floor's east edge, level with the door; its target lies
    // outside, where the east guard also starts.
    Marker& exit = AddMarker(i_Root, "ExitMarker", {Office::k_Floor.Max.x - 0.8f, 0, Office::k_DoorZ}, 90);
    exit.m_Target = AddPoint(i_Root, "BeyondTheDoor", Office::k_EastOutside, 90);
    level.m_Exit = {exit, office.EastDoor};
    level.m_DelayToFail = 3;
    level.m_DelayToCompleted = 1;
}

} // namespace Cellblock
