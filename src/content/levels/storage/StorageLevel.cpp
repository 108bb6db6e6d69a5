/*
 * Builds two variants of the storage room and wires the rules, keypad, computer and guard together
 * by filling in each other's fields. Both builders add the level and its part first, then call
 * buildRoom for what the two rooms share, and add their own guard last. That order has to stay,
 * because the guard's half reads fields that buildRoom has set, such as the player's mover and the
 * computer. Small components then watch the rules each frame, or wait to be enabled, and make
 * markers and figures follow.
 */
#include "content/levels/storage/StorageLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/StorageRoom.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/CharacterWithSkin.h"
#include "minigame/characters/NavMeshAgentMoveController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/storage/Storage.h"
#include "minigames/stealth/storage/StorageCop.h"
#include "minigames/stealth/storage/StorageCopV2.h"
#include "minigames/stealth/storage/StorageMiniGame.h"
#include "minigames/stealth/storage/StorageMiniGameV2.h"
#include "minigames/stealth/storage/StoragePC.h"
#include "minigames/stealth/storage/StoragePinCode.h"
#include "minigames/stealth/storage/StoragePinCodeButton.h"
#include "minigames/stealth/storage/StoragePlayerV2.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Room = StorageRoom;

// The guard's watched area: the whole north-east of the room, from in front of his chair to the door.
constexpr Vec3 k_WatchedAt{2.25f, 0, 2.3f}, k_WatchedSize{3.5f, 2.2f, 3.2f};
// The watched area begins at x = 2.25 - 3.5 / 2 = 0.5, so the marker at -1.3 and the strike spot
// at -0.95 both lie outside it. The spot is 0.35 from the marker's centre, within its radius of
// 0.55.
constexpr Vec3 k_HitMarker{-1.3f, 0, Room::k_Chair.z}; ///< behind his back
constexpr float k_HitMarkerRadius = 0.55f; ///< metres
constexpr Vec3 k_HitSpot{-0.95f, 0, Room::k_Chair.z}; ///< where the player stands to strike
constexpr Vec3 k_ScreamAt{0.1f, 0, 1.9f}; ///< where he jumps up to shout

constexpr float k_KeySide = 0.22f, k_KeyPitch = 0.255f; // metres
constexpr float k_KeyDepth = 0.06f;

// Views. The play view takes in the room; the keypad's shows the keys and the computer's screen side by side.
constexpr Shot k_Play{.At = {0.4f, 0.6f, 0.6f}, .Pitch = 50, .Distance = 11, .Lift = 0.6f};
constexpr Shot k_PinCode{.At = {1.3f, 1.4f, 3.7f}, .Pitch = 10, .Distance = 3.5f, .Lift = -0.3f, .Time = 0.7f};
constexpr Shot k_Victory{.At = {2.4f, 1, 3.2f}, .Pitch = 28, .Distance = 7};
constexpr Shot k_Fail{.At = {0.4f, 1, 2}, .Pitch = 30, .Distance = 6.5f};

// The Hit event shares its time, 0.42, with the bonk pose, so that the blow counts as the arm
// comes down; move the two together. The pose is held until 0.7. The clip is static: the first
// call builds it and later ones share it.
ClipPtr strike() {
    const FigurePose wind = FigurePose().Bend(-6, 30).Hand(eHand::Right, {0.35f, 1.7f, -0.15f}).Face(Faces::k_Angry);
    const FigurePose bonk = FigurePose().Crouch(0.08f).Bend(14, -10).Hand(eHand::Right, {0.05f, 1.25f, 0.55f});
    static const ClipPtr s_Clip = FigureClip(1)
                                      .Key(0.3f, wind)
                                      .Key(0.42f, bonk, eEase::OutBack)
                                      .Event(0.42f, EnumName(StoragePlayerV2::eAnimatorEvents::Hit))
                                      .Key(0.7f, bonk)
                                      .Key(1, {});
    return s_Clip;
}

// Snores by swaying between two versions of one slump, the second bent further, with the mouth
// opened to 0.9. Both start from the seated pose, so he stays in his chair.
ClipPtr sleep() {
    const FigurePose slumped = FigurePoses::Seated().Hands({0.12f, 0.68f, -0.02f});
    Expression gaping = Faces::k_Asleep;
    gaping.Mouth = 0.9f;
    static const ClipPtr s_Clip = FigureClip::Swaying(2.4f, slumped.Bend(-4).Head(10, 0, -18).Face(Faces::k_Asleep),
                                                      slumped.Bend(-12).Head(-16, 0, -22).Face(gaping));
    return s_Clip;
}

/// Sits by his desk, facing the keypad.
ClipPtr watch() {
    static const ClipPtr s_Clip =
        FigureClip::Holding(FigurePoses::Seated().Hands({0.15f, 0.62f, 0.18f}).Gaze(0.2f, 0).Face(Faces::k_Angry));
    return s_Clip;
}

/// A key: its cap moves in on a press; its label is one character.
StoragePinCodeButton& addKey(SceneObject& i_Keypad, std::string i_Label, Vec2 i_At, Color i_Color) {
    // The collider sits on the key and the cap is its child, so a press moves the cap and label
    // but not the area that takes the press.
    SceneObject& key = i_Keypad.AddChild("Key" + i_Label, {i_At.x, i_At.y, 0});
    key.Add<BoxCollider>(Vec3(k_KeySide, k_KeySide, k_KeyDepth), Vec3(0, 0, -k_KeyDepth / 2));
    SceneObject& cap = AddProp(key, "Cap", [i_Color](Model i_Model) {
        i_Model.Box({0, 0, -k_KeyDepth / 2}, {k_KeySide, k_KeySide, k_KeyDepth}, i_Color).Round(0.03f);
    });
    auto& button = key.Add<StoragePinCodeButton>();
    button.m_Root = cap;
    // The cap rests at zero with its front at z = -0.06. Pushed in by 0.036, its front is still
    // 0.024 proud of the key's origin, so a pressed key stays visible.
    button.m_ClickPosition = {0, 0, k_KeyDepth * 0.6f};
    button.m_ClickTime = 0.06f;
    button.m_Text = AddWorldText(cap, std::move(i_Label), {0, 0, -k_KeyDepth - 0.005f}, 0.14f, k_Ink);
    return button;
}

// Starts hidden. The messages and the typed PIN share one place on the display, so showing one
// means hiding the others, or the texts overlap.
WorldLabel& addMessage(SceneObject& i_Display, std::string i_Text, Color i_Color) {
    WorldLabel& label = AddWorldText(i_Display, std::move(i_Text), {0, 0, -0.012f}, 0.1f, i_Color);
    label.Object().SetActive(false);
    return label;
}

StoragePinCode& addKeypad(SceneObject& i_Root) {
    SceneObject& keypad = i_Root.AddChild("Keypad", Room::k_Keypad - Vec3(0, 0, 0.01f));
    auto& pin = keypad.Add<StoragePinCode>();
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Lays out three rows of three from the top left. Index 5, for example, is key 6: column 5 % 3
    // = 2 gives x = 0.255, and row 5 / 3 = 1 gives y = 0.14 - 0.255 = -0.115.
    for (int index = 0; index < 9; ++index) {
        const Vec2 at{k_KeyPitch * float(index % 3 - 1), 0.14f - k_KeyPitch * float(index / 3)};
        pin.m_Numbers.emplace_back(addKey(keypad, labels[index], at, k_Paper));
    }
    const float bottom = 0.14f - 3 * k_KeyPitch;
    pin.m_RemoveButton = addKey(keypad, "C", {-k_KeyPitch, bottom}, k_Reward);
    // Zero joins last, so m_Numbers holds 1 to 9 at indices 0 to 8 and 0 at index 9: an index is
    // not its key's digit.
    pin.m_Numbers.emplace_back(addKey(keypad, "0", {0, bottom}, k_Paper));
    pin.m_CancelButton = addKey(keypad, "X", {k_KeyPitch, bottom}, k_Danger);

    SceneObject& display = keypad.AddChild("Display", {0, 0.42f, 0});
    AddWorldPlate(display, {0, 0, -0.006f}, {0.68f, 0.2f}, Color::Hex(0x10131c));
    pin.m_PinCodeText = AddWorldText(display, "", {0, 0, -0.012f}, 0.15f, k_Go);
    WorldLabel& attempts = addMessage(display, "{0} TRIES LEFT", k_Reward);
    pin.m_PinCodeAttemp = attempts.Object().Add<FormattedText>();
    pin.m_PinCodeAttemp->m_Text = attempts;
    pin.m_PinCodeWrong = addMessage(display, "LOCKED!", k_Danger);
    pin.m_PinCodeCompleted = addMessage(display, "OPEN", k_Go);
    return pin;
}

StoragePC& addComputer(SceneObject& i_Root) {
    SceneObject& screen = i_Root.AddChild("Computer", Room::k_Screen - Vec3(0, 0, 0.02f));
    auto& pc = screen.Add<StoragePC>();
    const Vec2 size = Room::k_ScreenSize;
    AddWorldPlate(screen, {}, size, Color::Hex(0x1c4f8c), 0.02f);

    // The two pages lie over each other on one screen, so they must not be active together. The
    // login page starts on; the PIN page is switched off below once its text is wired.
    SceneObject& login = screen.AddChild("Login");
    AddWorldText(login, "LOGIN", {0, 0.16f, -0.006f}, 0.12f, k_White);
    AddWorldPlate(login, {0, -0.08f, -0.004f}, {0.7f, 0.16f}, k_Paper, 0.02f);
    AddWorldText(login, "* * * * *", {0, -0.09f, -0.008f}, 0.1f, k_Ink);
    pc.m_LoginRoot = login;

    SceneObject& code = screen.AddChild("PinCode");
    AddWorldText(code, "DOOR PIN", {0, 0.22f, -0.006f}, 0.09f, k_Reward);
    WorldLabel& digits = AddWorldText(code, "{0}", {0, -0.05f, -0.006f}, 0.3f, k_White);
    pc.m_PincodeText = digits.Object().Add<FormattedText>();
    pc.m_PincodeText->m_Text = digits;
    pc.m_PinCodeRoot = code;
    code.SetActive(false);
    return pc;
}

/// Takes the keypad's marker away while the player types, and after the result, so that it stands before nothing.
class KeypadMarkerShow final : public Component {
public:
    Ref<StoragePartBase> m_Part;

protected:
    // Runs late, so that it sees the state which the frame's updates have left. Show and Hide are
    // called on a change alone: entering PinCode hides the marker once, and leaving it shows the
    // marker again unless the part is finished. m_Part is read without a check, so it has to be
    // set before the first frame.
    void OnLateUpdate() override {
        const bool isWanted = m_Part->State() != StoragePartBase::eState::PinCode && !m_Part->IsFinished();
        Marker& marker = *m_Part->m_TriggerPin;
        if (isWanted == m_IsShown) return;
        m_IsShown = isWanted;
        isWanted ? marker.Show() : marker.Hide();
    }

private:
    // Has to agree with a marker that is on show from the start, or the first change would be
    // missed.
    bool m_IsShown = true;
};

/// Takes the strike marker away once the player has used it.
class HitMarkerShow final : public Component {
public:
    Ref<StoragePlayerV2> m_KnockOut;

protected:
    void OnLateUpdate() override {
        // The order of the two tests matters. Before the hit, the first one returns and m_IsHidden
        // stays false. In the first frame after it, exchange stores true but gives back false, so
        // Hide runs; from then on it gives back true and the line returns.
        if (!m_KnockOut->WasHit() || std::exchange(m_IsHidden, true)) return;
        m_KnockOut->m_HitMarker->Hide();
    }

private:
    bool m_IsHidden = false;
};

/// Hangs the player's head once he is caught, as the sign goes up.
class SulkWhenCaught final : public Component {
public:
    Ref<Animator> m_Player;

protected:
    void OnEnable() override {
        // The object is still active when buildRoom adds this component, so it may be enabled
        // before m_Player is set; the check covers that. Nothing here clears the flag again.
        if (m_Player) m_Player->SetBool("Sulk", true);
    }
};

VirtualCamera& addCamera(SceneObject& i_Parent, const char* i_Name, const Shot& i_Shot) {
    VirtualCamera& camera = AddVirtualCamera(i_Parent, i_Name, i_Shot);
    camera.SetEnabled(false);
    return camera;
}

/// The parts that both rooms share; returns the player.
CharacterPlayerTest& buildRoom(SceneObject& i_Root, Storage& io_Level, StoragePartBase& io_Part) {
    // Takes the part as its base class, so that either mini-game can be passed in. The guard, and
    // the part's link to him, are left to the caller.
    const StorageRoom room = BuildStorageRoom(i_Root);
    auto& door = room.Root.AddChild("DoorControl").Add<SimpleDoor>();
    door.m_Animator = room.Door;

    const auto player = AddPlayer<CharacterPlayerTest>(i_Root, Room::k_Start, 20);
    io_Level.m_PlayerMoveController = player.Mover;
    io_Level.m_StorageMiniGame = io_Part;

    io_Part.m_PC = addComputer(i_Root);
    io_Part.m_StoragePinCode = addKeypad(i_Root);
    io_Part.m_TriggerPin =
        AddMarker(i_Root, "KeypadMarker", Room::k_BeforeKeypad - Vec3(0, 0, 0.45f), 180, eMarkerLook::Green, 0.8f);
    // Beside the keys rather than before them, so that he hides neither them nor the computer's screen.
    io_Part.m_TriggerPin->m_Target = AddPoint(i_Root, "AtKeypad", {Room::k_Keypad.x + 0.75f, 0, 3.3f}, -55);
    io_Part.m_LevelWinData = {
        .Door = door,
        .ExitPath = AddPath(i_Root, "WayOut", {{Room::k_DoorX, 0, 3.3f}, {Room::k_DoorX, 0, 4.6f}, Room::k_BeyondDoor}),
        .DelayToExtit = 0.6f};
    i_Root.Add<KeypadMarkerShow>().m_Part = io_Part;
    io_Part.m_DelayToCompletedV1 = 1.5f;
    io_Part.m_DelayToFailV1 = 1;

    SceneObject& wrong = i_Root.AddChild("Caught");
    AddWorldCaption(wrong, "CAUGHT!", {0.4f, 2.8f, 2}, 0.5f, k_Danger);
    // The name is also the parameter that SulkWhenCaught sets, so the two strings have to stay the
    // same.
    player.Character.Animator().Graph().Base().Hold("Sulk", FigureClips::Sulk(), k_FigureFree, 0.25f);
    wrong.Add<SulkWhenCaught>().m_Player = player.Character.Animator();
    wrong.SetActive(false);
    io_Part.m_WrongRoot = wrong;

    SceneObject& cameras = i_Root.AddChild("Cameras");
    io_Part.m_CamerasData = {.MiniGame = addCamera(cameras, "MiniGame", k_Play),
                             .PinCode = addCamera(cameras, "PinCode", k_PinCode),
                             .LevelFail = addCamera(cameras, "LevelFail", k_Fail),
                             .LevelVictory = addCamera(cameras, "LevelVictory", k_Victory)};
    i_Root.Add<CameraEnableZero>();
    return player.Character;
}

/// Shouts at the player, standing, when he screams.
void addShout(Animator& io_Animator) {
    io_Animator.Graph().Base().State("Scream", FigureClips::Shout());
}

} // namespace

void BuildStorage(SceneObject& i_Root) {
    auto& level = i_Root.Add<Storage>();
    auto& part = i_Root.AddChild("StoragePart").Add<StorageMiniGameV2>();
    CharacterPlayerTest& player = buildRoom(i_Root, level, part);
    player.Animator().Graph().Base().OneShot(EnumName(StoragePlayerV2::eAnimatorParameters::CreateHit), strike());

    auto& guard = AddPerson(i_Root, "Guard", Outfits::k_Guard, Room::k_Chair, 90);
    AnimatorLayer& base = guard.Animator().Graph().Base();
    base.State("Sit", watch());
    // Sleep is tied to Sit, where Sulk is tied to k_FigureFree, because he dozes in his chair.
    base.Hold(EnumName(StorageCopV2::eAnimatorParameters::Sleep), sleep(), "Sit");
    addShout(guard.Animator());
    guard.Animator().Graph().SetDefault("Sit", 1);

    auto& cop = guard.Object().Add<StorageCopV2>();
    cop.m_Character = guard.CharacterBase();
    cop.m_ScreamPosition = AddPoint(i_Root, "ScreamAt", k_ScreamAt);
    TriggerGameObject& watched = AddTriggerBox(i_Root, "Watched", k_WatchedAt, k_WatchedSize);
    watched.m_Target = player.Object();
    // Painted from the trigger's own size, so that the red floor and the watched area keep in
    // step: x from 0.5 to 4, z from 0.7 to 3.9. Its top is at 0.012 + 0.005 = 0.017, just clear of
    // the floor.
    AddProp(watched.Object(), "RedArea", [](Model i_Model) {
        i_Model.Box({0, 0.012f, 0}, {k_WatchedSize.x, 0.01f, k_WatchedSize.z}, Color::Hex(0xff6b5e)).Round(0);
    });
    cop.m_CopLookTrigger = watched;
    part.m_CopLookTrigger = watched;
    part.m_Cop = cop;
    ParticleSystem& snores = AddSnores(guard.Object(), {0, 1.6f, 0.1f});
    snores.m_Settings.PlaysOnEnable = true;
    // With PlaysOnEnable set, turning this object on is enough to start the snores, which is why
    // the guard is given the object and not the particle system.
    snores.Object().SetActive(false);
    cop.m_SleepParticles = snores.Object();

    auto& knockOut = player.Object().Add<StoragePlayerV2>();
    knockOut.m_PlayerMoveController = level.m_PlayerMoveController;
    knockOut.m_PlayerController = player;
    knockOut.m_HitMarker = AddMarker(i_Root, "HitMarker", k_HitMarker, 90, eMarkerLook::Yellow, k_HitMarkerRadius);
    // The touch radius is the drawn one, so the marker is taken where it appears to be.
    TakeOnTouch(*knockOut.m_HitMarker, k_HitMarkerRadius);
    knockOut.m_HitMarker->m_Target = AddPoint(i_Root, "HitSpot", k_HitSpot, 90);
    knockOut.m_Cop = cop;
    i_Root.Add<HitMarkerShow>().m_KnockOut = knockOut;
}

void BuildStorageWithWalkingGuard(SceneObject& i_Root) {
    auto& level = i_Root.Add<Storage>();
    auto& part = i_Root.AddChild("StoragePart").Add<StorageMiniGame>();
    buildRoom(i_Root, level, part);
    i_Root.Add<NavMesh>();

    const auto guard = AddAgent<CharacterWithSkin>(i_Root, "Guard", Outfits::k_Guard, {2.6f, 0, -2}, 0);
    addShout(guard.Character.Animator());
    auto& cop = guard.Object().Add<StorageCop>();
    cop.m_Character = guard.Character.CharacterBase();
    cop.m_MoveController = guard.Mover;
    // m_PC is the spot on the floor where he stands, 0.9 to the side of the screen. The computer
    // itself goes into m_StoragePC, from the part that buildRoom has filled.
    cop.m_PC = AddPoint(i_Root, "AtComputer", {Room::k_Screen.x - 0.9f, 0, 2.7f}, 20);
    cop.m_RandomPoints = AddPath(i_Root, "Beat", {{2.6f, 0, -2}, {-1.8f, 0, -1.5f}, {1.2f, 0, 0.4f}});
    cop.m_StoragePC = part.m_PC;
    part.m_Cop = cop;
}

} // namespace Cellblock
