/*
 * Sets up the boss's call as a game played on the spot in the yard. The marker, the talking spot,
 * the camera and the game itself hang under one object, so the mission can list them as one entry
 * beside its green target. The green controller is handed the marker, the player's mover and the
 * call as its game part, while the player's own animator carries the reactions. These wait on the
 * chat's static completion event, whose flag picks cheer or dismay.
 */
#include "content/levels/freerun/FreeRunBossCall.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigurePose.h"
#include "content/kit/Markers.h"
#include "content/kit/Phoning.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/FreeRunYard.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/ShadowInitController.h"
#include "minigames/yard/phoneboss/BossCallFreeRun.h"
#include "ui/chat/Screen_CallPhone.h"

namespace Cellblock {
namespace {

constexpr Vec3 k_Spot = FreeRunYard::k_CallCorner;
constexpr Vec3 k_Marker = k_Spot + Vec3(-1.4f, 0, 0);
constexpr float k_TalkYaw = 320; ///< towards the court, with the crates behind him

/// His hands go to his head and he quails, as the boss's voice carries from the phone he has put away.
ClipPtr dismay() {
    // The base pose is const, so both ends of the sway below start from the same hands and face
    // and differ only in crouch and head.
    const FigurePose aghast = FigurePose()
                                  .Hand(eHand::Left, {-0.3f, 1.42f, 0.1f})
                                  .Hand(eHand::Right, {0.3f, 1.42f, 0.1f})
                                  .Face({.Smile = -1, .Mouth = 0.45f, .Eyes = 1.15f, .BrowLift = 1, .Frown = -1});
    // Built on the first call and shared by later ones.
    static const ClipPtr s_Clip =
        FigureClip::Swaying(0.3f, aghast.Crouch(0.06f).Head(8, 0, -6), aghast.Crouch(0.1f).Head(12, 0, 6));
    return s_Clip;
}

/// After a won call he cheers; after a lost one he stands aghast, with curses over him.
void addReactions(CharacterPlayerRun& io_Player) {
    io_Player.Animator().Graph().Base().Hold("Dismayed", dismay(), k_FigureFree);
    io_Player.Animator().Graph().Base().Hold("Cheering", FigureClips::Cheer(), k_FigureFree);
    SceneObject& curses = AddSpeechBubble(io_Player.Object(), {-0.6f, 2.1f, 0.2f}, "🤬💢", {0.66f, 0.4f}).Root;
    curses.SetActive(false);
    // Both flags are written on each result, one the opposite of the other, so a win after a loss
    // also clears the dismay and hides the curses.
    Screen_CallPhone::OnChatCompleted.Subscribe(io_Player, [&io_Player, &curses](bool i_IsWon, const auto&) {
        io_Player.Animator().SetBool("Dismayed", !i_IsWon);
        io_Player.Animator().SetBool("Cheering", i_IsWon);
        curses.SetActive(!i_IsWon);
    });
}

} // namespace

void AddFreeRunBossCall(const FreeRunStage& i_Stage) {
    SceneObject& place = i_Stage.Root.AddChild("BossCall");
    Marker& marker = AddMarker(place, "CallMarker", k_Marker, 90);
    marker.m_Target = AddPoint(place, "CallSpot", k_Spot, k_TalkYaw);
    AddWorldIcon(AddFreeRunHint(marker.Object(), "CALL THE BOSS"), "📱", {0, 0.42f, 0}, 0.42f);

    auto& green = place.AddChild("CallGame").Add<GreenMiniGameController>();
    auto& call = green.Object().Add<BossCallFreeRun>();
    call.m_Camera = AddVirtualCamera(
        place, "CallCamera",
        {.At = k_Spot + Vec3(0, 1.45f, 0), .Pitch = 10, .Yaw = 140, .Distance = 3.8f, .Lift = -1.25f, .Time = 1});
    // Starts disabled, so that it does not take the view while he is still walking about the yard.
    call.m_Camera->SetEnabled(false);
    call.m_DelayToActivateCamera = 0.2f;
    call.m_DelayToActivateCall = 0.6f;
    call.m_DelayToActivateChat = 1.2f;
    call.m_DelayToCompletedV1 = call.m_DelayToFailV1 = 0.4f;
    place.Add<CameraEnableZero>();
    AddPhoning(i_Stage.Player);
    addReactions(i_Stage.Player);

    green.m_Day6MiniGamePartBase = call;
    green.m_Marker = marker;
    green.m_PlayerMoveController = i_Stage.Mover;
    green.m_DelayToCompleted = 0.6f;
    green.m_DelayToFail = 1.2f;
    green.m_SetPlayerEnterPositionInFail = true;
    // This must be the same value that AddEntry registers below, since a lost call looks for its
    // starting place by it.
    green.m_PlayerEnterPosition = FreeRunV2::ePlayerEnterPosition::BossCall;
    green.m_CompletedShadow = i_Stage.Shadows;

    // 1.6 m short of the marker and facing +x, towards it, so he starts again beside the ring and
    // not on it.
    i_Stage.AddEntry(FreeRunV2::ePlayerEnterPosition::BossCall, k_Marker + Vec3(-1.6f, 0, -0.3f), 90);
    SceneObject& target = i_Stage.AddGreenTarget("CallTarget", k_Marker + Vec3(0, 0.5f, 0));
    i_Stage.AddMission({GameConstants::eMiniGameType::PhoneBoss}, {place, target});
}

} // namespace Cellblock
