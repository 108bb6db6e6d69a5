/*
 * Assembles the prisoner's cell as a playable room. BuildRoom adds the Room component, then hands
 * it to helpers that build things into the scene and store references to them in the Room's
 * fields. The Room is thus the shared state, and the order of the helpers matters, because later
 * ones read what earlier ones stored. The wiring done here covers cameras, lights, sleeping extras
 * and the scripted moments: the first visit, the phone call, and the dream with the waking after
 * it.
 */
#include "content/levels/room/RoomLevel.h"

#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/Outfits.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/room/RoomClips.h"
#include "content/levels/room/RoomPlayer.h"
#include "content/levels/room/RoomSpots.h"
#include "content/sets/Cell.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "hub/room/CameraRootRotatorController.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/FirstEnterToRoom.h"
#include "hub/room/FromHitMaster.h"
#include "hub/room/Room.h"
#include "hub/room/RoomLightsController.h"
#include "hub/room/RoomPoster.h"
#include "hub/room/ToHitMaster.h"
#include "hub/room/ToHitMasterBlurEffect.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {
namespace {

/// The cell's view with the rig standing at the eye, so that its swing towards the player is a pan.
Shot viewFromEye(float i_Time) {
    Shot shot = Cell::k_View;
    shot.At.z += 0.55f; // clear of the counters along the top of the screen
    // std::exchange hands over the old distance and sets it to zero. A shot aimed from 10 m away
    // thus has its point moved 10 m back along the line of sight, to where the eye was, and the
    // picture stays the same.
    shot.At -= Euler(shot.Pitch, shot.Yaw, 0) * k_Forward * std::exchange(shot.Distance, 0);
    shot.Time = i_Time;
    return shot;
}

void addCameras(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    // Both poses are the same view; the time differs, so Start is reached at once and Idle over
    // 0.8 s.
    io_Room.m_CamerasData.Start = AddCameraPose(root, "Start", viewFromEye(0));
    io_Room.m_CamerasData.Idle = AddCameraPose(root, "Idle", viewFromEye(0.8f));
    auto& swing = root.Add<CameraRootRotatorController>();
    swing.m_Target = io_Room.m_CharacterPlayerWelcomeRoom->Object();
    swing.m_LerpPower = 2;
    swing.m_AngleRange = {-4, 4};
    io_Room.m_CameraRootRotatorController = swing;
}

void addLightsAndPoster(Room& io_Room, const Cell& i_Cell) {
    auto& lights = i_Cell.Root.Add<RoomLightsController>();
    lights.m_LightDatas = {{eRoomLightType::Day, i_Cell.Day}, {eRoomLightType::Night, i_Cell.Night}};
    io_Room.m_RoomLightsController = lights;

    SceneObject& poster = i_Cell.Root.AddChild("Poster", Cell::k_Poster - Vec3(-0.08f, -0.1f, 0.02f), {0, 0, 3});
    AddWorldIcon(poster, "PrizeGirlPoster", {}, 1.25f);
    i_Cell.Root.Add<RoomPoster>().m_Root = poster;
}

/// A cellmate who sleeps through everything, and a guard who does no better.
void addSleepers(SceneObject& i_Root) {
    const Vec3 bed = Cell::k_Bunk + Vec3(0.05f, Props::k_MattressHeight, -0.3f);
    // Giving Idle this clip makes sleep what the extra does with nothing else driving him.
    AddExtra(i_Root, Outfits::k_Prisoners[4], bed, 180).Graph().Base().State("Idle", SleepClip());
    // His snores drift out of the lower berth into the room and fade below the upper one, which is the player's.
    ParticleSystem& snores = AddSnores(i_Root, bed + Vec3(0.55f, 0.3f, 0.7f));
    snores.m_Settings.PlaysOnEnable = true;
    // Speed times lifetime is how far a puff gets, 0.32 * 1.8 or about 0.58 m, so raising either
    // carries the snores nearer to the upper berth.
    snores.m_Settings.Speed = 0.32f;
    snores.m_Settings.Lifetime = 1.8f;
    snores.m_Settings.EndSize = 2.2f;
    snores.Object().SetLocalEuler({-90, 0, 40});

    const FigurePose dozing = FigurePoses::Seated().Face(Faces::k_Asleep);
    // His head sinks for 2.6 s and jerks back in 0.2 s, after which the loop returns to the first
    // pose.
    static const ClipPtr s_Nodding =
        FigureClip(4, eClipWrap::Loop)
            .Key(0, dozing.Bend(-6).Head(-22))
            .Key(2.6f, dozing.Bend(-4, 0, 9).Head(-20, 0, 18))
            .Key(2.8f, dozing.Bend(-10).Head(-26).Face(Faces::k_Surprised), eEase::OutBack);
    const Vec3 post(1.5f, 0, -3.9f);
    AddExtra(i_Root, Outfits::k_Guard, post, 200).Graph().Base().State("Idle", s_Nodding);
    // A seated figure's stool belongs k_SeatBehind behind his feet, so it is moved back along his
    // yaw. The 200 here has to match the guard's.
    AddProp(i_Root, "GuardStool", Props::Stool, post - Euler(0, 200, 0) * k_Forward * FigurePoses::k_SeatBehind);
}

/// It starts inactive.
SimpleShowHIdeObject& addBubble(SceneObject& i_Parent, Vec3 i_Tip, std::string i_Text) {
    SceneObject& root = AddSpeechBubble(i_Parent, i_Tip, std::move(i_Text), {1.9f, 0.76f}).Root;
    root.SetActive(false);
    auto& bubble = root.Add<SimpleShowHIdeObject>();
    bubble.m_Root = root;
    return bubble;
}

void addFirstVisit(Room& io_Room) {
    auto& first = io_Room.Object().Add<FirstEnterToRoom>();
    first.m_Player = io_Room.m_CharacterPlayerWelcomeRoom->CharacterBase();
    first.m_ShowTime = 3;
    first.m_Root = io_Room.Object().AddChild("FirstWords");
    first.m_Root->SetActive(false);
    first.m_Bubble = addBubble(*first.m_Root, {0, 0.6f, 0}, "Home sweet home.\nTime for a nap! 😴");
    // The lookup is dereferenced straight away, so the bubble has to keep a descendant of this
    // name.
    SceneObject& words = *first.m_Bubble->Object().FindDescendant("Content");
    words.SetLocalPosition(WithX(words.LocalPosition(), 0.62f)); // clear of the bed's marker
    // addBubble leaves it inactive, but here the FirstWords parent is what hides it. Without this
    // line, activating the parent would show nothing.
    first.m_Bubble->Object().SetActive(true);
    io_Room.m_FirstEnterToRoom = first;
}

void addPhoneCall(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    Marker& marker = AddMarker(root, "CallMarker", {0.45f, 0, 1.15f}, 0, eMarkerLook::Yellow, 0.45f);
    // Hung on the marker, so that it comes and goes with it.
    AddSpeechBubble(marker.Object(), {0, 1.6f, 0}, "📞 Ring!", {1.4f, 0.6f}).Root.Add<Wobble>().m_Swell = 0.08f;
    io_Room.m_PhoneCallData = {.DelayToStartCall = 1.2f,
                               .OriginalTransform = root.AddChild("CallPlace"),
                               .LookToTransform = AddPoint(root, "Audience", {0, 0, -8}),
                               .MarkerStory = marker};
}

void addDream(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    const Vec3 place(0.1f, 0, -0.5f), fallen = place + Vec3(0, 0, 0.4f);
    auto& blur = root.AddChild("DreamBlur").Add<ToHitMasterBlurEffect>();
    blur.Object().SetActive(false);
    blur.m_Material = Material::Unlit();

    auto& dream = root.Add<ToHitMaster>();
    dream.m_PlayerPosition = AddPoint(root, "Reeling", place, 180);
    dream.m_CharacterPlayerWelcomeRoom = io_Room.m_CharacterPlayerWelcomeRoom;
    dream.m_PlayerMoveController = io_Room.m_PlayerMoveController;
    auto& steps = dream.m_AnimationSequenceData;
    steps.Bubble = addBubble(root, place + Vec3(0, 2.15f, 0), "What a day...\nI feel funny 😵");
    steps.FallPosition = AddPoint(root, "Fallen", fallen);
    // PlaysOnEnable is not set here as it is for the cellmate; the sequence holds the particles
    // instead.
    steps.SleepParticles = AddSnores(root, fallen + Vec3(0, 0.6f, 1.1f));
    steps.ToHitMasterBlurEffectPrefab = blur;
    // Takes over the bed's default weights of 1, after which the next line replaces just the list
    // of muscle groups.
    dream.m_MuscleData = io_Room.m_RestInBedData.MusclePropRest;
    dream.m_MuscleData.m_MuscleDatas = {{eMuscleGroup::Arm, 0.2f, 0.4f, 1, 1}, {eMuscleGroup::Hand, 0, 0.3f, 1, 1}};
    dream.m_FadeData = {.DelayTo0 = 0.3f, .Time = 0.7f, .Alpha = 1, .Color = Palette::k_White};
    io_Room.m_ToHitMaster = dream;

    auto& waking = root.Add<FromHitMaster>();
    waking.m_ShowTime = 7; // the new day covers the start of it
    waking.m_Bubble = addBubble(root, {-1.15f, 3.25f, 0.9f}, "Phew! It was\nonly a dream 😅");
    io_Room.m_FromHitMaster = waking;
}

} // namespace

void BuildRoom(SceneObject& i_Root) {
    auto& room = i_Root.Add<Room>();
    const Cell cell = BuildCell(i_Root);
    // The player comes before the cameras, the first visit and the dream, which read him from the
    // Room. The spots come before the dream, which copies the bed's muscle data.
    AddRoomPlayer(room);
    AddRoomSpots(room, cell);
    addCameras(room);
    addLightsAndPoster(room, cell);
    addSleepers(i_Root);
    addFirstVisit(room);
    addPhoneCall(room);
    addDream(room);
}

} // namespace Cellblock
