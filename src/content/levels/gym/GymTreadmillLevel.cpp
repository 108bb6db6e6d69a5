/*
 * Builds the gym level: the set, the player with his gym clips, the marker at the lockers, three
 * exercises and the cameras, all handed to MiniGameGym. Each exercise has a helper that puts it on
 * a child of its own, gives it a path, a camera, haptics and delays, and returns it for the level
 * to keep. The kettlebell and barbell helpers also take parts of the set and make them movable, so
 * BuildGym has to run first.
 */
#include "content/levels/gym/GymTreadmillLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/Markers.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/levels/gym/GymActing.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/world/Destroyer.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/yard/gym/BarbellObject.h"
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/KettlebellObject.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/gym/Treadmill.h"

namespace Cellblock {
namespace {

// Raised by the deck's height, so that his feet stand on the belt and not in it.
constexpr Vec3 k_OnBelt = Gym::k_Treadmill + Vec3(0, Gym::k_TreadmillDeck, 0.15f);
// He faces -z here, so the bell is 0.2 m in front of him.
constexpr Vec3 k_AtKettlebell = Gym::k_Kettlebell + Vec3(0, 0, 0.2f);
constexpr Vec3 k_OnBench = Gym::k_Bench + Vec3(-0.15f, 0, 0);
/// What the opening view of the gym shows at every shape of screen, as (x, z): beyond it the camera follows him.
constexpr Rect k_InView{{-6, -2.2f}, {-0.4f, 8}};

/// Gives the opening view its floor: it holds while he is on it, and the following camera takes over when he leaves
/// it. The zone rides on the marker, so that it goes with it, and the machines' own views are not taken from them.
void addOpeningView(SceneObject& i_Root, const Gym& i_Gym, Marker& io_Marker) {
    // The rect's second axis is the world's z. Its middle is (-3.2, 2.9) and its size 5.6 by 10.2
    // m.
    const Vec2 middle = (k_InView.Min + k_InView.Max) / 2.f, size = k_InView.Max - k_InView.Min;
    TriggerGameObject& zone = AddTriggerBox(i_Root, "OpeningView", {middle.x, 0, middle.y}, {size.x, 2.4f, size.y});
    // WorldPose keeps the box where it was placed, although the marker has a place of its own.
    zone.Object().SetParent(&io_Marker.Object(), eKeep::WorldPose);
    // Taken by reference, so the new trigger lands in the controller's own list. Only the zone
    // named InCell gets it.
    for (auto& entry : i_Gym.Zones.m_CameraTriggerData)
        if (entry.Name == EnumName(UniversalMainCameraController::eDay3CameraName::InCell)) entry.Trigger = zone;
}

Treadmill& addTreadmill(SceneObject& i_Root, const Gym& i_Gym) {
    auto& treadmill = i_Root.AddChild("TreadmillExercise").Add<Treadmill>();
    // The first point takes the deck's height off again: he starts on the floor, 1.1 m to the
    // side, and steps up.
    treadmill.m_EnterPaths = {
        AddPath(i_Root, "ToTreadmill", {k_OnBelt + Vec3(1.1f, -Gym::k_TreadmillDeck, 0.2f), k_OnBelt}, 180)};
    treadmill.m_Camera =
        AddCameraPose(i_Root, "TreadmillCamera", {.At = k_OnBelt + Vec3(0, 1, 0), .Pitch = 18, .Distance = 6.2f});
    treadmill.m_CompletedParticles = AddConfetti(i_Root, k_OnBelt + Vec3(0, 2, 0));
    treadmill.m_HapticData.Down.HapticType = eHaptic::LightImpact;
    treadmill.m_HapticData.AddProgress.HapticType = eHaptic::Selection;
    treadmill.m_DelayToCompletedV1 = 1.6f; // time to read the result
    treadmill.m_DelayToFailV1 = 0.3f;
    DriveBelt(i_Gym, treadmill);
    return treadmill;
}

Kettlebell& addKettlebell(SceneObject& i_Root, const Gym& i_Gym) {
    auto& kettlebell = i_Root.AddChild("KettlebellExercise").Add<Kettlebell>();
    // The stand must have a child of this name, as the result is dereferenced at once.
    SceneObject& top = *i_Gym.KettlebellStand.FindChild("Kettlebell");
    auto& prop = i_Gym.KettlebellStand.Add<KettlebellObject>();
    prop.m_Top = top;
    // Only the bell gets the component that changes parents; the stand stays where it is.
    prop.m_NewParentAnimation = top.Add<NewParentAnimation>();
    // A burst at his chest for each zone hit, and a grey puff at the bell for a miss.
    prop.m_GoodPrefab = Template<>("Sparkles", [](SceneObject& i_Object) {
        // A burst starts by itself as soon as it is spawned, and the Destroyer clears it away
        // after 1.5 s, so that repeated hits don't pile up objects.
        AddSparkleBurst(i_Object, {}, Palette::k_Go).m_Settings.PlaysOnEnable = true;
        i_Object.Add<Destroyer>().m_Delay = 1.5f;
    });
    // Both points hang on the stand, so their offsets count from it and not from the root.
    prop.m_GoodPoint = AddPoint(i_Gym.KettlebellStand, "GoodPoint", {0, 1.5f, -0.1f});
    prop.m_FailPrefab = Template<>("Puff", [](SceneObject& i_Object) {
        AddPuff(i_Object, {}, Palette::k_Steel).m_Settings.PlaysOnEnable = true;
        i_Object.Add<Destroyer>().m_Delay = 1.5f;
    });
    prop.m_FailPoint = AddPoint(i_Gym.KettlebellStand, "FailPoint", {0, 0.6f, -0.35f});
    kettlebell.m_KettlebellObject = prop;
    kettlebell.m_EnterPathes = {
        AddPath(i_Root, "ToKettlebell", {k_AtKettlebell + Vec3(0, 0, -0.8f), k_AtKettlebell}, 180)};
    kettlebell.m_Camera = AddCameraPose(i_Root, "KettlebellCamera",
                                        {.At = k_AtKettlebell + Vec3(0, 0.9f, 0), .Pitch = 20, .Distance = 5.6f});
    kettlebell.m_KettlebellVelocity = {0.8f, 1.7f};
    kettlebell.m_HapticData.Good.HapticType = eHaptic::MediumImpact;
    kettlebell.m_HapticData.Fail.HapticType = eHaptic::Failure;
    kettlebell.m_HapticData.Completed.HapticType = eHaptic::Success;
    kettlebell.m_DelayToCompletedV1 = 1.6f; // time to read the result
    kettlebell.m_DelayToFailV1 = 0.3f;
    return kettlebell;
}

GymBarbell& addBarbell(SceneObject& i_Root, const Gym& i_Gym) {
    auto& barbell = i_Root.AddChild("BarbellExercise").Add<GymBarbell>();
    SceneObject& bar = *i_Gym.Bench.FindChild("Bar");
    // A rest is put between the bench and the bar, at the bar's place. The bar can then change
    // parents while the rest, which carries the BarbellObject, stays on the bench.
    SceneObject& rest = i_Gym.Bench.AddChild("BarRest", bar.LocalPosition());
    bar.SetParent(&rest, eKeep::LocalPose);
    // LocalPose has kept the bar's old offset, which the rest now holds as well; without this it
    // would be applied twice.
    bar.SetLocalPosition({});
    auto& prop = rest.Add<BarbellObject>();
    prop.m_Top = bar;
    prop.m_NewParentAnimation = bar.Add<NewParentAnimation>();
    barbell.m_BarbellObject = prop;
    barbell.m_EnterPathes = {AddPath(i_Root, "ToBench", {k_OnBench + Vec3(-0.9f, 0, -0.9f), k_OnBench}, -90)};
    barbell.m_Camera = AddCameraPose(
        i_Root, "BarbellCamera", {.At = Gym::k_Bench + Vec3(0.1f, 0.7f, 0), .Pitch = 42, .Yaw = 36, .Distance = 4.2f});
    barbell.m_SuccessPartiels = {AddSparkleBurst(i_Root, Gym::k_Bench + Vec3(0.3f, 1.4f, 0))};
    barbell.m_HapticData.Tap.HapticType = eHaptic::LightImpact;
    barbell.m_HapticData.State.HapticType = eHaptic::MediumImpact;
    barbell.m_HapticData.Completed.HapticType = eHaptic::Success;
    barbell.m_DelayToCompletedV1 = 1.6f; // time to read the result
    barbell.m_DelayToFailV1 = 0.3f;
    return barbell;
}

} // namespace

GymExercises AddGymExercises(SceneObject& i_Root, const Gym& i_Gym) {
    // The braces are evaluated from left to right, so the exercises are added in this order.
    return {addTreadmill(i_Root, i_Gym), addKettlebell(i_Root, i_Gym), addBarbell(i_Root, i_Gym)};
}

void BuildGymTreadmill(SceneObject& i_Root) {
    auto& level = i_Root.Add<MiniGameGym>();
    const Gym gym = BuildGym(i_Root);

    const auto player = AddPlayer<CharacterPlayerGymTreadmill>(i_Root, Gym::k_Entrance, -40);
    AddGymActing(player.Character);
    level.m_CharacterPlayerGymTreadmill = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_UniversalMainCameraController = gym.Zones;
    level.m_Marker = AddMarker(i_Root, "Marker", Gym::k_AtLockers, -90);
    // Comes after the marker is made, since the view's zone becomes its child.
    addOpeningView(i_Root, gym, *level.m_Marker);
    level.m_LockerData = {.Locker = gym.Lockers, .DoorIndex = 1, .SkinName = Outfits::k_PlayerGym};

    // Holds only references; the exercises live on children of the root and outlast this struct.
    const GymExercises exercises = AddGymExercises(i_Root, gym);
    level.m_Treadmill = exercises.Treadmill;
    level.m_TreadmillVictoryTime = 1.2f;
    level.m_Kettlebell = exercises.Kettlebell;
    level.m_KetterbellVictoryTime = 1.2f;
    level.m_GymBarbell = exercises.Barbell;
    level.m_CamerasData.Vicotry = AddCameraPose(
        i_Root, "Victory", {.At = Gym::k_Bench + Vec3(-0.3f, 1, 0), .Pitch = 16, .Yaw = -20, .Distance = 5});
    level.m_DelayToCompleted = 1.5f;
}

} // namespace Cellblock
