#pragma once

#include "framework/config/MiniGamesData.h"
#include "framework/config/eGestureType.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace Cellblock {

/// Tuning of the draw-to-fight brawl.
struct MiniGamesData::DrawFightData {
    int PlayerHealth = 0; ///< hits
    int EnemyHealth = 0; ///< hits
    std::vector<eGestureType> m_Gestures;

    /// One of the fight's other gestures, drawn by weight; `Circle` when there is none.
    eGestureType GetNewRandomGesture(eGestureType i_IgnoreGesture) const;

    BOOST_DESCRIBE_CLASS(DrawFightData, (), (PlayerHealth, EnemyHealth, m_Gestures), (), ())
};

} // namespace Cellblock
