/*
 * Puts together the level in which the player sneaks a smoke while a cop patrols, and hands the
 * pieces to DangerousSmoking, which runs it. BuildDangerousSmoking makes the cell block, the
 * smoker and the cop, binds the cop to the smoker, and then adds the marker and the cameras. The
 * endings are acted out by event handlers: the smoker's OnCompleted starts his victory, and the
 * cop's OnScreamStart starts the bust. Both go through the smoker's animator, so the names of its
 * parameters have to match those used here.
 */
#include "content/levels/smoking/DangerousSmokingLevel.h"

#include "content/levels/smoking/SmokingActing.h"

#include "content/kit/Building.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/Smoking.h"
#include "content/kit/WallProps.h"
#include "content/sets/CellBlock.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/MoveByPath.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/DangerousSmoking.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Cop = CharacterDangerousSmokingCop;
using Smoker = CharacterPlayerDangerousSmoking;

// The smoker faces the camera and the cop comes up behind him, so that one picture shows both faces.
constexpr Vec3 k_Spot = CellBlock::k_SmokingSpot;
constexpr float k_SpotYaw = k_SmokingYaw;

// The sign, the plant and the butts are laid out around an origin at the smoker's feet, and the
// closing Build sets the whole nook down at k_Spot. Moving the spot therefore moves its dressing
// too.
void dressSpot(SceneObject& i_Root) {
    const Model nook;
    const Model sign = nook.At({1.2f, 0, 0.25f}, 14);
    sign.Cylinder({0, 0.04f, 0}, 0.24f, 0.08f, k_SteelDark).Solid();
    sign.Tube({0, 0, 0.04f}, {0, 1.1f, 0.04f}, 0.03f, k_Chrome);
    sign.Box({0, 1.15f, 0.02f}, {0.72f, 0.9f, 0.05f}, k_Danger);
    // The board's front face is at z = -0.005. The panel lies 5 mm before it and the icon and the
    // text another 10 mm, since surfaces at the same depth would flicker through each other.
    sign.Panel({0, 1.15f, -0.01f}, {0.63f, 0.81f}, k_White).Glow(0.6f);
    sign.Icon("🚭", {0, 1.28f, -0.02f}, 0.48f);
    sign.Text("NOT EVEN\nONE", {0, 0.9f, -0.02f}, 0.12f);
    Props::PottedPlant(nook.At({-1.15f, 0, -1.1f}, 0, 0.85f));

    // He is not the first.
    for (const Vec3& butt : {Vec3(0.8f, 20, -0.3f), Vec3(1.05f, 100, -0.55f), Vec3(0.6f, 150, -0.85f),
                             Vec3(-0.55f, 60, -0.75f), Vec3(1.35f, -30, -0.2f)}) {
        // In these vectors y is no height but the butt's yaw: (0.8, 20, -0.3) lies at x = 0.8, z =
        // -0.3, turned by 20 degrees. The height is fixed at 0.025, which holds a stub 0.045 thick
        // just off the floor.
        const Model stub = nook.At({butt.x, 0.025f, butt.z}, butt.y).Shadowless();
        stub.Box({}, {0.09f, 0.045f, 0.045f}, k_Paper).Round(0);
        // Starts where the paper ends: the paper reaches x = 0.045, and this piece runs from 0.045
        // to 0.115.
        stub.Box({0.08f, 0, 0}, {0.07f, 0.045f, 0.045f}, k_Prisoner).Round(0);
    }
    nook.Build(i_Root, "Nook", k_Spot);
}

/// The spot is out of the first picture, so arrows lead to it. They sink with the marker.
Marker& addSpotMarker(SceneObject& i_Root) {
    Marker& marker = AddMarker(i_Root, "Marker", k_Spot);
    // The facing goes on the marker's target, and k_SpotYaw is the value shared with the rest of
    // the smoking code through k_SmokingYaw.
    marker.m_Target->SetLocalEuler({0, k_SpotYaw, 0});
    AddFloorArrow(marker.Object(), {-3.45f, 0, 1.3f}, 100);
    AddFloorArrow(marker.Object(), {-1.9f, 0, 0.85f}, 115);
    return marker;
}

/// The first pose stands still until the player leaves the phone, so it looks ahead of him, and the next ones catch up
/// quickly.
void frameWalk(UniversalMainCameraController& io_Zones) {
    // The poses are looked up by name and used at once, so "InPhone" and "HallwayTurn" have to
    // exist among the cell block's zones.
    io_Zones.GetCameraAnimation("InPhone")->Object().SetLocalPosition(CellBlock::k_AtPhone + Vec3(1.1f, 0, -1));
    for (CameraAnimation* pose : {io_Zones.DefaultCamera, io_Zones.GetCameraAnimation("HallwayTurn")}) {
        pose->m_Time = 0.5f;
        // OutSine moves fastest at its start and then settles, so the camera does not lag when the
        // player sets off.
        pose->m_Ease = eEase::OutSine;
    }
}

/// Hangs his head, wringing his hands, while the cop bawls him out.
ClipPtr caught() {
    // The pose calls return changed copies, so `sorry` itself stays as it is and serves as one end
    // of the sway. The other end tilts the head from -5 to 5 and shifts the hands by a few
    // centimetres.
    const FigurePose sorry = FigurePose()
                                 .Crouch(0.05f)
                                 .Bend(12)
                                 .Head(16, 0, -5)
                                 .Hands({0.1f, 0.78f, 0.3f})
                                 .Face({.Smile = -1, .Mouth = 0.2f, .Eyes = 0.8f, .BrowLift = 1, .Frown = -1})
                                 .Gaze(0, -0.6f);
    static const ClipPtr s_Clip =
        FigureClip::Swaying(1.4f, sorry, sorry.Head(18, 0, 5).Hands({0.13f, 0.74f, 0.28f})).Bake();
    return s_Clip;
}

Moving<Smoker, PlayerMoveController> addSmoker(SceneObject& i_Root) {
    const auto player = AddPlayer<Smoker>(i_Root, CellBlock::k_AtPhone, 130);
    Smoker& smoker = player.Character;
    // Faster than the cop's 1.8, so the player can gain ground on him.
    smoker.m_Velocity = 2.2f; // a sneak, which the camera keeps up with
    smoker.m_Cigarette = Instantiate(CigaretteTemplate(), &player.Object());
    smoker.m_AnimatorWeightSetter = player.Object().Require<AnimatorWeightSetter>();
    smoker.m_HapticData.Smoking.HapticType = eHaptic::MediumImpact;

    // The smoking states get a layer of their own, masked to the upper body, so that the legs go
    // on following the base layer. addEndings fades this layer out through k_AnimatorSmokingLayer,
    // which has to keep meaning this one.
    AddSmokingStates(smoker.Animator().Graph().AddLayer(0, FigureRig::k_UpperBody));
    smoker.Animator().Graph().Base().Hold("Busted", caught(), k_FigureFree);
    return player;
}

/// Acts out the two endings. The rules know nothing of this: it only follows their events.
void addEndings(Smoker& io_Smoker, Cop& io_Cop) {
    // Fades out the smoking layer first, because it would otherwise keep hold of the arms and hide
    // the ending's pose there. The reference captured is to the smoker himself, so the handlers
    // can still use it after this function has returned.
    const auto act = [&io_Smoker](const char* i_Bool) {
        io_Smoker.m_AnimatorWeightSetter->SetWeight(Smoker::k_AnimatorSmokingLayer, 0, 0.15f);
        io_Smoker.Animator().SetBool(i_Bool, true);
    };

    ParticleSystem& sparkles = AddSparkleBurst(io_Smoker.Object(), {0, 1.6f, 0});
    // Made ahead of time and played by the handler below. At 3.5 a second for 1.6 seconds, a burst
    // comes to five or six rings.
    ParticleSystem& rings = AddParticles(io_Smoker.Object(), "SmokeRings", {0, 1.95f, 0.3f}, eParticleShape::Ring,
                                         {.Duration = 1.6f,
                                          .Rate = 3.5f,
                                          .ConeAngle = 12,
                                          .Lifetime = 1.5f,
                                          .Speed = 1,
                                          .Size = 0.25f,
                                          .EndSize = 3.5f,
                                          .GrowIn = 0.1f});
    io_Smoker.OnCompleted.Subscribe(io_Smoker, [act, &sparkles, &rings] {
        act("Victory");
        sparkles.Play();
        rings.Play();
    });

    // Hangs from the cop, so the words stay above his head wherever he catches the smoker. The
    // handler keeps a reference to it, so the bubble has to live as long as the event can fire.
    SceneObject& shout = AddSpeechBubble(io_Cop.Object(), {0, 1.9f, 0}, "BUSTED!", {2, 0.7f}).Root;
    shout.SetActive(false);
    io_Cop.OnScreamStart.Subscribe(io_Smoker, [act, &shout] {
        act("Busted");
        shout.SetActive(true);
        // The scale has to be zero before the tween starts, so that the bubble grows out of
        // nothing. OutBack carries it a little past full size before it settles at 1.
        shout.SetLocalScale(Vec3(0));
        Tweens::Scale(shout, 1, 0.25f).Ease(eEase::OutBack);
    });
}

} // namespace

void BuildDangerousSmoking(SceneObject& i_Root) {
    auto& level = i_Root.Add<DangerousSmoking>();
    const CellBlock block = BuildCellBlock(i_Root);
    dressSpot(i_Root);

    const auto player = addSmoker(i_Root);
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Cop = AddSmokingCop(i_Root);
    // Both characters have to exist by now: the cop needs to know whom he watches, and addEndings
    // dereferences the level's references to the two.
    level.m_Cop->m_CharacterPlayerDangerousSmoking = player.Character;
    addEndings(*level.m_Player, *level.m_Cop);
    level.m_Marker = addSpotMarker(i_Root);
    level.m_HapticData.Fail.HapticType = eHaptic::Failure;

    frameWalk(block.Zones);
    level.m_Day2MainCameraController = block.Zones;
    // The poses share one aim and close in on it step by step: the distance goes from 8.5 to 6 to
    // 5.2, and the pitch flattens from 36 to 30 to 22.
    level.m_CamerasData = {
        .SmokingHint =
            AddCameraPose(i_Root, "SmokingHint", {.At = k_Spot, .Pitch = 36, .Distance = 8.5f, .Lift = -0.8f}),
        .Smoking = AddCameraPose(i_Root, "Smoking", {.At = k_Spot, .Pitch = 30, .Distance = 6, .Lift = 1.7f}),
        .Victory = AddCameraPose(i_Root, "Victory", {.At = k_Spot, .Pitch = 22, .Distance = 5.2f, .Lift = 1.4f}),
    };
}

} // namespace Cellblock
