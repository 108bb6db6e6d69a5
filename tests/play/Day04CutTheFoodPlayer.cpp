#include "minigames/chores/cutthefood/CutTheFood.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"
#include "minigames/chores/cutthefood/Day04CutTheFood.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

using eTargetType = CutTheFoodTarget::eTargetType;

constexpr float k_Caution = 0.35f; ///< metres of belt before a tin reaches the blade, at which a wary cook lets go

Vec2 holdPoint() {
    return ScreenAt(0.5f, 0.3f);
}

/// Whether a tin lies under the blade, or will within the caution distance.
bool isTinNear(const CutTheFood& i_Part) {
    const CutTheFoodSpawner& spawner = *i_Part.m_CutTheFoodSpawner;
    const float blade = spawner.Object().InverseTransformPoint(i_Part.m_Knife->Object().Position()).z;
    for (const Ref<CutTheFoodTargetContainer>& slot : spawner.m_Targets) {
        if (!slot) continue;
        CutTheFoodTarget* food = slot->Current();
        if (!food || food->TargetType() != eTargetType::Enemy) continue;
        const float position = slot->Object().LocalPosition().z;
        if (position + food->OffsetStart() > blade - k_Caution && position + food->OffsetFinish() < blade + 0.05f)
            return true;
    }
    return false;
}

/// Holds the chop down while only food comes, as a wary cook does, or only while a tin does.
Routine chop(Finger& i_Finger, const CutTheFood& i_Part, bool i_IsWary) {
    const bool isSafe = isTinNear(i_Part) != i_IsWary;
    if (isSafe && !i_Finger.IsDown())
        co_await i_Finger.Press(holdPoint());
    else if (i_Finger.IsDown() && (!isSafe || !i_Part.m_Knife->m_IsCut))
        // Also a press that the fading tutorial card took.
        co_await i_Finger.Release();
    else
        co_await NextFrame{};
}

Routine play(Finger& i_Finger, bool i_IsWary) {
    const Day04CutTheFood& level = *Scene::Find<Day04CutTheFood>();
    const CutTheFood& part = *level.m_CutTheFoodData.CutTheFood;
    switch (level.StateProgression()) {
    case Day04CutTheFood::eStateProgression::WalkToTable:
        co_await WalkToMarker(i_Finger, level.m_CutTheFoodData.Marker);
        co_return;
    case Day04CutTheFood::eStateProgression::GotoExit:
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        co_await WalkToMarker(i_Finger, level.m_ExitData.Marker);
        co_return;
    default: break;
    }
    switch (part.StateProgression()) {
    case CutTheFood::eStateProgression::Tutorial: co_await i_Finger.Tap("GotIt"); break;
    case CutTheFood::eStateProgression::MiniGame: co_await chop(i_Finger, part, i_IsWary); break;
    default:
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        co_await NextFrame{};
    }
}

} // namespace

/// Walks to the belt, chops the food and lets go while a tin passes, then leaves by the door.
Routine WinDay04CutTheFood(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Chops the tins.
Routine LoseDay04CutTheFood(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day04CutTheFood, WinDay04CutTheFood, LoseDay04CutTheFood};

} // namespace Cellblock
