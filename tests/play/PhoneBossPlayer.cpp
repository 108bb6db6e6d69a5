/*
 * Plays the phone level one step per call: walks to the marker, picks up, then plays the chat.
 * Winning and losing differ only in how the chat is answered.
 */
#include "minigames/yard/phoneboss/PhoneBoss.h"
#include "play/FlowScreens.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

Routine play(Finger& i_Finger, bool i_ToWin) {
    using enum PhoneBoss::eStateProgression;
    const PhoneBoss& level = *Scene::Find<PhoneBoss>();
    switch (level.StateProgression()) {
    case GotoPhoneZone: co_await WalkToMarker(i_Finger, level.m_Marker); break;
    case Tutorial: co_await i_Finger.Tap("PickUp"); break;
    case Phone:
        // With no chat on screen yet the turn just ends, and a later call looks again.
        if (IsChatOpen()) co_await PlayChat(i_Finger, i_ToWin);
        break;
    default: break;
    }
}

} // namespace

Routine WinPhoneBoss(Finger& i_Finger) {
    return play(i_Finger, true);
}

Routine LosePhoneBoss(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::PhoneBoss, WinPhoneBoss, LosePhoneBoss};

} // namespace Cellblock
