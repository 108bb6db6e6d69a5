#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

namespace Cellblock {

enum class ePopupMode { LevelLoad = 1, LevelComplete = 2 };
BOOST_DESCRIBE_ENUM(ePopupMode, LevelLoad, LevelComplete)

/// When the rate-us popup may appear.
struct RateUsEditor {
    std::vector<int> RateUsLevels = {6, 15, 25}; ///< as the analytics hub counts them
    ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;

    /// The remote setting.
    bool IsRateUsEnabled() const;
    void SetIsRateUsEnabled(bool i_Value);
};

} // namespace Cellblock
