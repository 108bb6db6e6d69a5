#include "framework/core/TweenIds.h"

namespace Cellblock {

std::span<const TweenId> TweenIdsBase::IdsToExcludeFromGameReset() {
    static const std::vector<TweenId> s_Reserved = [] {
        std::vector<TweenId> ids(IdsBase.begin(), IdsBase.end());
        ids.insert(ids.end(), TweenIds::Ids.begin(), TweenIds::Ids.end());
        return ids;
    }();
    return s_Reserved;
}

} // namespace Cellblock
