#pragma once

#include "framework/config/MiniGamesData.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace Cellblock {

/// The pose in which the player is found in the cell.
BOOST_DEFINE_ENUM_CLASS(eStartAnimationType, Default, SitOnToilet, RestInBed)

/// Tuning of the cell.
struct MiniGamesData::WelcomeRoomData {
    struct IdleIndicatorData {
        RangeValue DelayToStart; ///< seconds
        float Time = 0; ///< seconds

        BOOST_DESCRIBE_CLASS(IdleIndicatorData, (), (DelayToStart, Time), (), ())
    };

    struct StartAnimationData {
        struct StartAnimatioChanceData {
            eStartAnimationType AnimationType = eStartAnimationType::Default;
            int Chance = 0; ///< a weight

            BOOST_DESCRIBE_CLASS(StartAnimatioChanceData, (), (AnimationType, Chance), (), ())
        };

        std::vector<StartAnimatioChanceData> m_StartAnimatioChanceDatas;

        /// A pose drawn by weight; `Default` when none has any.
        eStartAnimationType GetNewRandomStartAnimation() const;

        BOOST_DESCRIBE_CLASS(StartAnimationData, (), (m_StartAnimatioChanceDatas), (), ())
    };

    float DelayToShowDrahToMove = 1.5f; ///< seconds
    IdleIndicatorData IdleIndicator;
    StartAnimationData StartAnimation;

    BOOST_DESCRIBE_CLASS(WelcomeRoomData, (), (DelayToShowDrahToMove, IdleIndicator, StartAnimation), (), ())
};

} // namespace Cellblock
