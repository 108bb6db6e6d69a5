/*
 * Joins the reserved tween ids of the framework and the game into one list, built once during
 * static initialization.
 */
#include "framework/core/TweenIds.h"

namespace Cellblock {

const std::vector<TweenId> TweenIdsBase::m_IdsToExcludeFromGameReset = [] {
    std::vector<TweenId> ids(IdsBase.begin(), IdsBase.end());
    ids.insert(ids.end(), TweenIds::Ids.begin(), TweenIds::Ids.end());
    return ids;
}();

std::span<const TweenId> TweenIdsBase::IdsToExcludeFromGameReset() {
    return m_IdsToExcludeFromGameReset;
}

} // namespace Cellblock
