#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"
#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace Cellblock {

/// Tuning of the electric-chair rescue.
struct MiniGamesData::DeathChairData {
    struct HelmetData {
        std::vector<float> InputZoneSizes; ///< each step's good zone, in fractions of the bar
        float MoveTime = 2; ///< seconds a sweep
        eEase Ease = eEase::InOutSine;

        BOOST_DESCRIBE_CLASS(HelmetData, (), (InputZoneSizes, MoveTime, Ease), (), ())
    };

    bool HaveTimer = false;
    float Timer = 15; ///< seconds
    float RedTimer = 7; ///< seconds left at which the timer turns red
    int HitCountToPowerBox = 0;
    float WrongCableCutTime = 3; ///< seconds lost
    int HitCountToHandLock = 3;
    HelmetData Helmet;

    BOOST_DESCRIBE_CLASS(DeathChairData, (),
                         (HaveTimer, Timer, RedTimer, HitCountToPowerBox, WrongCableCutTime, HitCountToHandLock,
                          Helmet),
                         (), ())
};

} // namespace Cellblock
