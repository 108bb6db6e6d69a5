/*
 * Plays the arcade cabinet as a person would, by taps through a Finger. Each routine looks at the
 * cabinet's state afresh after it has waited, since the game goes on meanwhile. GoToArcade brings
 * the player there, TapArcadeButton presses what the display shows, BrawlUntil fights and
 * LeaveArcade goes back to the Wait state.
 */
#include "play/ArcadePlayer.h"

#include "engine/cameras/CameraBrain.h"
#include "hub/arcade/ArcadeMachineEnemy.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "hub/room/Room.h"
#include "play/RoomPlayer.h"

namespace Cellblock {
namespace {

using eState = ArcadeMachineRoot::eState;

ArcadeMachineRoot& machine() {
    return *Scene::Find<ArcadeMachineRoot>();
}

bool isCameraStill() {
    return !Scene::Find<CameraBrain>()->IsBlending();
}

float distanceOf(const ArcadeMachineEnemy& i_Enemy) {
    return std::abs(i_Enemy.Object().LocalPosition().x);
}

} // namespace

Routine GoToArcade(Finger& i_Finger) {
    using enum Room::eStateProgression;
    while (machine().State() == eState::Wait) {
        co_await i_Finger.React();
        const Room::eStateProgression state = Scene::Find<Room>()->StateProgression();
        // Getting up takes time, so the loop comes round until the room is Idle and the cabinet
        // can be used.
        if (state == RestInBed || state == SitOnToilet) co_await i_Finger.Tap(ScreenAt(0.5f, 0.45f));
        if (state == Idle) co_await UseSpot(i_Finger, WelcomeRoomActiveObjects::eType::ArcadeMachine);
    }
    co_await i_Finger.React();
    co_await i_Finger.WaitUntil("the cabinet fills the picture", isCameraStill);
}

Routine TapArcadeButton(Finger& i_Finger, std::string i_Name) {
    i_Finger.Note("going for " + i_Name);
    co_await i_Finger.React();
    // A button that is not active is passed over without a tap, which lets LeaveArcade simply try
    // again.
    if (const SceneObject* button = machine().Object().FindDescendant(i_Name, eSearch::ActiveOnly))
        co_await i_Finger.Tap(ScreenPointOf(button->Position()));
}

Routine BrawlUntil(Finger& i_Finger, int i_Score) {
    i_Finger.Note("brawling");
    while (machine().State() == eState::Game && machine().Score() < i_Score) {
        // They walk at a steady pace, so a person times the tap rather than reacts.
        const ArcadeMachineEnemy* enemy = NearestArcadeEnemy();
        // Distance is the enemy's local x without its sign, so one at -0.8 is 0.8 away and is
        // struck on the left side of the screen.
        if (enemy && distanceOf(*enemy) < machine().m_PlayerController->AttackDistance()) {
            co_await i_Finger.Tap(ScreenAt(enemy->Object().LocalPosition().x < 0 ? 0.27f : 0.73f, 0.22f));
            co_await i_Finger.React();
        } else {
            co_await NextFrame{};
        }
    }
}

Routine LeaveArcade(Finger& i_Finger) {
    while (machine().State() != eState::Wait) co_await TapArcadeButton(i_Finger, "ArcadeExit");
}

ArcadeMachineEnemy* NearestArcadeEnemy() {
    ArcadeMachineEnemy* nearest = nullptr;
    // The fallen are skipped, so the result is null when nobody is left standing.
    for (ArcadeMachineEnemy* enemy : machine().Object().GetAllInChildren<ArcadeMachineEnemy>())
        if (!enemy->IsDie() && (!nearest || distanceOf(*enemy) < distanceOf(*nearest))) nearest = enemy;
    return nearest;
}

} // namespace Cellblock
