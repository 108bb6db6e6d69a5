#include "engine/navigation/NavAgent.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

#include <algorithm>

namespace Cellblock {
namespace {

constexpr Vec3 k_Route[] = {{0.9f, 0, 1.2f},   {0.9f, 0, 4.2f},   {0.9f, 0, 7.5f},  {-0.9f, 0, 9},
                            {-0.9f, 0, 12.1f}, {-0.9f, 0, 15.4f}, {0.9f, 0, 16.4f}, {0.9f, 0, 17}};
constexpr float k_Nearness = 0.2f; ///< metres
constexpr float k_Reach = 1.45f; ///< metres from an officer's beat within which waiting is no safer than going on
constexpr float k_Patience = 3; ///< seconds for a leg
constexpr float k_Berth = 1.15f; ///< metres across between the way and an officer, past his ring and the player's body
constexpr float k_Lead = 0.8f; ///< metres further, beyond which he would soon be back

MiniGameAssassinInHallway& level() {
    return *Scene::Find<MiniGameAssassinInHallway>();
}

Vec3 here() {
    return level().m_CharacterPlayer->Object().Position();
}

/// Whether every officer whose beat lies on the way has just gone by, and is heading off to the far side.
bool isClear(Vec3 i_Goal) {
    return std::ranges::all_of(Scene::FindAll<CharacterAssassinInHallwayPolice>(), [&](const auto* i_Officer) {
        const Vec3 at = i_Officer->Object().Position();
        if (!i_Officer->m_IsCanMove || at.z < here().z + k_Reach || at.z > i_Goal.z) return true;
        const float side = Sign(i_Goal.x), gap = side * (i_Goal.x - at.x);
        return i_Officer->m_Agent->Velocity().x * side < 0 && gap > k_Berth && gap < k_Berth + k_Lead;
    });
}

Routine walkTo(Finger& i_Finger, Vec3 i_Goal) {
    const float giveUp = Time::RealNow() + k_Patience;
    while (level().InputWorks() && Distance(here(), i_Goal) > k_Nearness && Time::RealNow() < giveUp)
        co_await SteerAlong(i_Finger, i_Goal - here());
}

Routine closeHint(Finger& i_Finger) {
    co_await i_Finger.Release();
    if (CanTap("StartHint")) co_await i_Finger.Tap("StartHint");
}

} // namespace

/// Winds between the chats, and crosses each patrol's beat behind his back.
Routine WinAssassinInHallway(Finger& i_Finger) {
    if (!level().InputWorks()) co_return co_await closeHint(i_Finger);
    const Vec3* next = std::ranges::find_if(k_Route, [](Vec3 i_At) { return i_At.z > here().z + k_Nearness; });
    const Vec3 goal =
        next != std::end(k_Route) ? *next : Scene::Find<CharacterAssassinInHallwayVictim>()->Object().Position();
    if (!isClear(goal)) co_return co_await i_Finger.Release();
    if (!i_Finger.IsDown()) co_await i_Finger.React();
    co_await walkTo(i_Finger, goal);
}

/// Walks into the nearest witness.
Routine LoseAssassinInHallway(Finger& i_Finger) {
    if (!level().InputWorks()) co_return co_await closeHint(i_Finger);
    const auto* nearest = std::ranges::min(Scene::FindAll<CharacterAssassinInHallwayBase>(), {}, [](const auto* i_One) {
        return Distance(i_One->Object().Position(), here());
    });
    co_await walkTo(i_Finger, nearest->Object().Position());
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::AssassinInHallway, WinAssassinInHallway,
                                LoseAssassinInHallway};

} // namespace Cellblock
