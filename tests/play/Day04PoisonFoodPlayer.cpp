/*
 * Plays the food counter one action at a time. During the mini-game, each call compares the tray
 * with the current man's order and taps the first thing still missing, or the next button once
 * nothing is. Progress is read back from the tray instead of being remembered here, so a call can
 * pick up from any half-filled tray. Winning and losing share this path; the losing flag only adds
 * pills to orders that would not get them.
 */
#include "engine/physics/Collider.h"
#include "minigames/chores/poisonfood/Day04PoisonFood.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

Routine tap(Finger& i_Finger, const SceneObject& i_Object) {
    co_await i_Finger.React();
    // The position is read after the reaction, so the tap aims at where the object is by then,
    // 0.08 above its origin.
    co_await i_Finger.Tap(ScreenPointOf(i_Object.Position() + Vec3(0, 0.08f, 0)));
}

const PoisonTheFoodFood* dishOf(const PoisonTheFood& i_Part, Sprite i_Icon) {
    for (const Ref<PoisonTheFoodFood>& food : i_Part.m_FoodData.Foods)
        if (food->Icon == i_Icon) return food.Get();
    return nullptr;
}

const PoisonTheFoodSauce* sauceOf(const PoisonTheFood& i_Part, Sprite i_Icon, bool i_IsPoison) {
    // When poison is wanted the icon is ignored, which is why that caller passes an empty one.
    for (const Ref<PoisonTheFoodSauce>& sauce : i_Part.m_FoodData.Sauces)
        if (i_IsPoison ? sauce->IsPoison : sauce->Icon == i_Icon) return sauce.Get();
    return nullptr;
}

bool isPouring(const PoisonTheFood& i_Part) {
    return std::ranges::any_of(i_Part.m_FoodData.Sauces, [](const auto& i_Sauce) { return i_Sauce->IsAnimation(); });
}

/// Reads the bubble and puts on the tray what it asks for, the pills too for Big Tony, and serves; or, to lose, pours
/// the pills for the first man in line.
Routine serve(Finger& i_Finger, const PoisonTheFood& i_Part, bool i_ToLose) {
    const PoisonTheFoodCharacter& prisoner = *i_Part.m_CharactersData.CurrentCharacter;
    const PoisonTheFoodTray& tray = *prisoner.PoisonTheFoodTray;
    const Sprite dish = prisoner.Speech.GetFoodIcon(), sauce = prisoner.Speech.GetSauceIcon();
    const bool wantsPills = prisoner.IsEnemy() || i_ToLose;
    // The dish comes first, and a wrong one on the tray counts as missing too.
    if (!tray.Food || tray.Food->Icon != dish) {
        if (const PoisonTheFoodFood* food = dishOf(i_Part, dish)) co_await tap(i_Finger, food->Object());
    } else if (wantsPills && !tray.IsHavePoison) {
        co_await tap(i_Finger, sauceOf(i_Part, {}, true)->Object());
    } else if (!prisoner.IsEnemy() && sauce && (!tray.Sauce || tray.Sauce->m_Icon != sauce)) {
        // Reached only with the right dish and any wanted pills in place; an enemy's sauce order
        // is skipped, as is an order without sauce.
        co_await tap(i_Finger, sauceOf(i_Part, sauce, false)->Object());
    } else if (isPouring(i_Part)) {
        // Holds back the next button while any sauce is still in its animation.
        co_await NextFrame{};
    } else {
        co_await tap(i_Finger, i_Part.m_NextButtonData.Collider->Object());
    }
}

Routine play(Finger& i_Finger, bool i_ToLose) {
    const Day04PoisonFood& level = *Scene::Find<Day04PoisonFood>();
    const PoisonTheFood& part = *level.m_PoisonTheFood.PoisonTheFood;
    if (level.StateProgression() == Day04PoisonFood::eStateProgression::WalkToTable) {
        co_await WalkToMarker(i_Finger, level.m_PoisonTheFood.Marker);
        co_return;
    }
    using eStep = PoisonTheFood::eStateProgression;
    switch (part.StateProgression()) {
    case eStep::TutorialFood:
    case eStep::TutorialPoison: co_await i_Finger.Tap("GotIt"); break;
    case eStep::MiniGame:
        // The current character is checked here because serve dereferences it at once.
        if (part.StateGiveFood() == PoisonTheFood::eStateGiveFood::Food && part.m_CharactersData.CurrentCharacter)
            co_await serve(i_Finger, part, i_ToLose);
        else
            co_await NextFrame{};
        break;
    default: co_await NextFrame{};
    }
}

} // namespace

/// Walks to the counter and serves every man his order, with the sleeping pills for Big Tony.
Routine WinDay04PoisonFood(Finger& i_Finger) {
    return play(i_Finger, false);
}

/// Pours the pills for the first man in line.
Routine LoseDay04PoisonFood(Finger& i_Finger) {
    return play(i_Finger, true);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day04PoisonFood, WinDay04PoisonFood, LoseDay04PoisonFood};

} // namespace Cellblock
