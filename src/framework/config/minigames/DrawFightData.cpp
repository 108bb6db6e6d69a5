/*
 * Draws the brawl's next gesture from the fight's own list, using the weights kept in the shared
 * gesture settings.
 */
#include "framework/config/minigames/DrawFightData.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/util/WeightedPick.h"

namespace Cellblock {

eGestureType MiniGamesData::DrawFightData::GetNewRandomGesture(eGestureType i_IgnoreGesture) const {
    // A copy, because the erase drops every occurrence of the ignored gesture and the authored
    // list must stay whole.
    std::vector<eGestureType> others = m_Gestures;
    std::erase(others, i_IgnoreGesture);
    const auto candidates = GameConfig::Instance().Settings.Gestures.GetGestures(others);
    if (candidates.empty()) return eGestureType::Circle;

    const auto* pick = WeightedPick(candidates, &GesturesData::GestureData::ChanceToSpawn);
    // The pick points at an element that is itself a pointer, hence the two steps to `Type`.
    return pick ? (*pick)->Type : eGestureType::Circle;
}

} // namespace Cellblock
