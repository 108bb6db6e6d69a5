/*
 * Builds one smoking game at a spot in the cell block and gives it two ways in: a green marker for
 * the mission about it and a yellow one for other walks. Both ways hold the same
 * DangerousSmokingV2 part, so the cop, the cameras and the player's smoking states are made once.
 * The two markers stand on the same spot, and the mission entry swaps them. The part and the offer
 * hang beside the mission's object, so they don't go off with it.
 */
#include "content/levels/freerun/FreeRunSmoking.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Markers.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/kit/Smoking.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/smoking/SmokingActing.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/ShadowInitController.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/DangerousSmokingV2.h"
#include "minigames/chores/smoking/SmokeMiniGameCompletedController.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

constexpr Vec3 k_Spot = CellBlock::k_SmokingSpot;
// The point is about 1.7 from the marker's centre. It must stay clear of the ring, since markers
// take the player as soon as he stands on one, and a retry would otherwise start by itself.
constexpr Vec3 k_Back = k_Spot + Vec3(-1.7f, 0, -0.2f); ///< where he stands after a caught smoke, facing the spot

/// The smoking states on the layer that the part raises, with the layers below it left empty.
void addSmoking(CharacterPlayerRun& io_Player) {
    // The part finds its layer by index, so the graph is filled up until the next layer added gets
    // that number. With one layer present and an index of 3, the loop would add layers 1 and 2 and
    // the smoking states would land on 3. A graph that already has more layers than that would put
    // them too high, so this runs before other layers are added and once for each player.
    AnimatorGraph& graph = io_Player.Animator().Graph();
    while (int(graph.Layers().size()) < DangerousSmokingV2::k_AnimatorSmokingLayer) graph.AddLayer(0);
    AddSmokingStates(graph.AddLayer(0, FigureRig::k_UpperBody));
    io_Player.Object().Require<AnimatorWeightSetter>();
}

DangerousSmokingV2& addPart(SceneObject& i_Place, const FreeRunStage& i_Stage) {
    auto& part = i_Place.AddChild("Smoking").Add<DangerousSmokingV2>();
    part.m_CigarettePrefab = CigaretteTemplate();
    part.m_CamerasData = {
        .SmokingHint =
            AddCameraPose(i_Place, "SmokingHint", {.At = k_Spot, .Pitch = 36, .Distance = 8.5f, .Lift = -0.8f}),
        .Smoking = AddCameraPose(i_Place, "Smoking", {.At = k_Spot, .Pitch = 30, .Distance = 6, .Lift = 1.7f}),
    };
    part.m_HapticData.Smoking.HapticType = eHaptic::MediumImpact;
    part.m_RVData = {"Sneak a smoke?", GameConstants::eRVPlacement::JailSmoke};
    part.m_DelayToCompletedV1 = 0.4f;
    part.m_DelayToFailV1 = 0.4f;

    // The cop and the part refer to each other, so both must exist before either link is set.
    CharacterDangerousSmokingCop& cop = AddSmokingCop(i_Place);
    cop.m_DangerousSmokingV2 = part;
    part.m_Cops = {cop};
    SceneObject& shout = AddSpeechBubble(cop.Object(), {0, 1.9f, 0}, "BUSTED!", {2, 0.7f}).Root;
    shout.SetActive(false);
    // The bubble is switched on and set to zero size before the tween, so it grows from nothing
    // each time; OutBack carries it a little past full size before it settles at 1.
    cop.OnScreamStart.Subscribe(shout, [&shout] {
        shout.SetActive(true);
        shout.SetLocalScale(Vec3(0));
        Tweens::Scale(shout, 1, 0.25f).Ease(eEase::OutBack);
    });
    // The bubble goes away when a new go reaches its tutorial step, so a retry or a second visit
    // doesn't open with the last shout. The event belongs to the class and not to this part, and
    // the sender is ignored.
    DangerousSmokingV2::OnStateProgressionUpdated.Subscribe(shout, [&shout](auto&, auto i_Step) {
        if (i_Step == DangerousSmokingV2::eStateProgression::AnimationToTutorial) shout.SetActive(false);
    });
    addSmoking(i_Stage.Player);
    return part;
}

Marker& addMarker(SceneObject& i_Parent, std::string i_Name, eMarkerLook i_Look, std::string i_Hint) {
    Marker& marker = AddMarker(i_Parent, std::move(i_Name), k_Spot, k_SmokingYaw, i_Look);
    // The icon hangs on the object that AddFreeRunHint returns, 0.42 above the caption, so it bobs
    // and stays in sight with the text.
    AddWorldIcon(AddFreeRunHint(marker.Object(), std::move(i_Hint)), "🚬", {0, 0.42f, 0}, 0.42f);
    return marker;
}

/// The mission's own smoke, which the caught player tries again from the spot's side. The offer gives way to it.
void addMission(const FreeRunStage& i_Stage, SceneObject& i_Place, DangerousSmokingV2& i_Part, SceneObject& i_Offer) {
    SceneObject& game = i_Place.AddChild("SmokeMission");
    Marker& marker = addMarker(game, "SmokeMarker", eMarkerLook::Green, "SMOKE UNSEEN");
    auto& green = game.AddChild("Game").Add<GreenMiniGameController>();
    green.m_Day6MiniGamePartBase = i_Part;
    green.m_Marker = marker;
    green.m_PlayerMoveController = i_Stage.Mover;
    green.m_DelayToCompleted = 1;
    green.m_DelayToFail = 1.2f;
    green.m_SetPlayerEnterPositionInFail = true;
    // This must name the entry that AddFreeRunSmoking registers with k_Back, or a failed smoke has
    // no place of its own to bring the player back to.
    green.m_PlayerEnterPosition = eEntry::JailSmoke;
    green.m_CompletedShadow = i_Stage.Shadows;
    // The target hangs under the arrows' parent and not under the mission's object, so it has to
    // be listed beside it to be shown and hidden with it.
    SceneObject& target = i_Stage.AddGreenTarget("SmokeTarget", k_Spot + Vec3(0, 0.5f, 0));
    i_Stage.AddMission({eKind::DangerousSmoking}, {game, target}, {i_Offer});
}

/// The same smoke on any other day's walk, for a video, which pays on the side victory screen.
SceneObject& addOffer(const FreeRunStage& i_Stage, SceneObject& i_Place, DangerousSmokingV2& i_Part) {
    SceneObject& offer = i_Place.AddChild("SmokeOffer");
    Marker& marker = addMarker(offer, "SmokeOfferMarker", eMarkerLook::Yellow, "SNEAK A SMOKE");
    auto& day6 = offer.AddChild("Offer").Add<MarkerDay6>();
    day6.m_Marker = marker;
    day6.m_PlayerMoveController = i_Stage.Mover;
    day6.m_MiniGame = i_Part;
    day6.m_CompletedShadow = i_Stage.Shadows;
    // The ending sits on the offer's own object. Only the offer has one; the mission's green
    // controller works with its delays and its return position instead.
    auto& end = day6.Object().Add<SmokeMiniGameCompletedController>();
    end.m_DangerousSmokingV2 = i_Part;
    end.m_UniversalMainCameraController = i_Stage.Environment.m_UniversalMainCameraController;
    day6.m_Day6MiniGameMarkerCompletedController = end;
    return offer;
}

} // namespace

void AddFreeRunSmoking(const FreeRunStage& i_Stage) {
    SceneObject& place = i_Stage.Root.AddChild("SmokingSpot");
    DangerousSmokingV2& part = addPart(place, i_Stage);
    // The offer is built first, as an argument, because the mission needs it as the object to
    // hide.
    addMission(i_Stage, place, part, addOffer(i_Stage, place, part));
    i_Stage.AddEntry(eEntry::JailSmoke, k_Back, 90);
}

} // namespace Cellblock
