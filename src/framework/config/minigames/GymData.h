#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"
#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace Cellblock {

/// Tuning of the three gym exercises.
struct MiniGamesData::GymData {
    /// The belt's speed runs from 0 to 1.
    struct TreadmillData {
        float InputAddVelocity = 1.5f; ///< speed gained a second with input
        float InputRemoveVelocity = -0.4f; ///< speed gained a second without
        float SecondsToWin = 5; ///< inside the good band
        float LoseVelocity = 0.2f; ///< change of the time earned, a second outside the band
        float VelocityRangeMin = 0.65f; ///< the good band, exclusive
        float VelocityRangeMax = 0.85f;

        BOOST_DESCRIBE_CLASS(TreadmillData, (),
                             (InputAddVelocity, InputRemoveVelocity, SecondsToWin, LoseVelocity, VelocityRangeMin,
                              VelocityRangeMax),
                             (), ())
    };

    struct KettlebellData {
        /// A good zone, in fractions of the bar.
        struct KettlebellZoneData {
            float Start = 0;
            float Finish = 0;

            BOOST_DESCRIBE_CLASS(KettlebellZoneData, (), (Start, Finish), (), ())
        };

        struct KettlebellTapData {
            Color BG;
            Color Tap;
            std::vector<KettlebellZoneData> KettlebellZoneDatas;

            BOOST_DESCRIBE_CLASS(KettlebellTapData, (), (BG, Tap, KettlebellZoneDatas), (), ())
        };

        float ProgressionTime = 2; ///< seconds a sweep
        eEase ProgressionEase = eEase::InOutSine;
        std::vector<KettlebellTapData> KettlebellTapDatas; ///< one a tap

        BOOST_DESCRIBE_CLASS(KettlebellData, (), (ProgressionTime, ProgressionEase, KettlebellTapDatas), (), ())
    };

    /// The lift bar's fill runs from 0 to 1.
    struct BarbellData {
        struct StepData {
            bool IsWork = false; ///< taps fill the bar in this step
            int Index = 0;
            float DownAdd = 0.2f; ///< fill a tap
            float VelocityRemove = 2; ///< fill lost a second

            BOOST_DESCRIBE_CLASS(StepData, (), (IsWork, Index, DownAdd, VelocityRemove), (), ())
        };

        float DownAdd = 0.2f; ///< fill a tap
        float VelocityRemove = 2; ///< fill lost a second
        std::vector<StepData> Steps;

        BOOST_DESCRIBE_CLASS(BarbellData, (), (DownAdd, VelocityRemove, Steps), (), ())
    };

    TreadmillData Treadmill;
    KettlebellData Kettlebell;
    BarbellData Barbell;

    BOOST_DESCRIBE_CLASS(GymData, (), (Treadmill, Kettlebell, Barbell), (), ())
};

} // namespace Cellblock
