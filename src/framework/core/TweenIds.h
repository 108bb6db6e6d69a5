#pragma once

#include "engine/tween/TweenId.h"
#include "framework/Game.h"

#include <array>
#include <span>
#include <vector>

namespace Cellblock {

/// The framework's tween ids. A reset kills every tween but those with a reserved id.
struct TweenIdsBase {
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80; ///< not reserved
    static constexpr std::array IdsBase{RateUsRays, NoKillOnReset};

    /// The reserved ids: `IdsBase`, then `TweenIds::Ids`.
    static std::span<const TweenId> IdsToExcludeFromGameReset();

private:
    static const std::vector<TweenId> m_IdsToExcludeFromGameReset;
};

/// The game's own reserved tween ids.
struct TweenIds final : TweenIdsBase {
    static constexpr int Example = 1;
    static constexpr std::array Ids{Example};
};

} // namespace Cellblock
