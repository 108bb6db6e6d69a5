/*
 * Plays the changing room by the level's progression, one action for each call of
 * WinChangeUpCloth. Points in the scene are turned into screen points at the moment of use, so the
 * gestures follow the garments and the prisoner.
 */
#include "minigames/chores/changeclothes/ChangeUpCloth.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "minigames/chores/changeclothes/JailDress.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

Routine pullOffNextGarment(Finger& i_Finger, const ChangeUpCloth& i_Level) {
    const auto garment = std::ranges::find_if(i_Level.m_Clothes, &ChangeUpCloth::ClothData::IsWorn);
    const Vec3 grip = garment->Trigger->Object().Position();
    // Even places in the list go to one side and odd ones to the other: garment 0 is pulled 0.6
    // along positive x, garment 1 as far along negative x.
    const float side = (garment - i_Level.m_Clothes.begin()) % 2 ? -1 : 1;
    co_await i_Finger.React();
    co_await i_Finger.Drag(ScreenPointOf(grip), ScreenPointOf(grip + Vec3(0.6f * side, 0.5f, 0)), 0.5f);
}

} // namespace

/// Flings the garments to either side, hoses the prisoner up and down, and drops the suit on him.
Routine WinChangeUpCloth(Finger& i_Finger) {
    using enum ChangeUpCloth::eStateProgression;
    const ChangeUpCloth& level = *Scene::Find<ChangeUpCloth>();
    const auto onPrisoner = [&](float i_Height) {
        return ScreenPointOf(level.m_CharacterChangeUpCloth->Object().Position() + k_Up * i_Height);
    };
    switch (level.StateProgression()) {
    case GotoMarker: co_await WalkToMarker(i_Finger, level.m_Marker); break;
    case WaitDownToClothTrigger: co_await pullOffNextGarment(i_Finger, level); break;
    case WaitDownWaterGun:
        co_await i_Finger.React();
        // The finger stays down after this, and the DragWaterGun state moves it on from here.
        co_await i_Finger.Press(onPrisoner(0.6f));
        break;
    // The aim swings between 0.35 and 1.25 above his position, once up and down in about 2.1
    // seconds.
    case DragWaterGun: co_await i_Finger.MoveTowards(onPrisoner(0.8f + 0.45f * std::sin(3 * Time::Now()))); break;
    case WaitDownToDressTrigger:
        co_await i_Finger.React();
        co_await i_Finger.Drag(ScreenPointOf(level.m_JailDress->Object().Position()), onPrisoner(0.8f), 0.4f);
        break;
    default: co_await i_Finger.Release(); break;
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::ChangeUpCloth, WinChangeUpCloth};

} // namespace Cellblock
