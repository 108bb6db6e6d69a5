#pragma once

#include <string>
#include <vector>

namespace Cellblock {

/// Dresses the player, for one scene, in a variant of the day's outfit.
struct PlayerExtraSkinsData {
    struct PlayerSkinData {
        std::string OriginalSkinName;
        std::string TargetSkinName;
    };

    bool IsWork = false;
    std::string m_DefaultSkinName; ///< for an outfit that has no variant
    std::vector<PlayerSkinData> m_SkinNameDatas;

    const std::string& GetSkinName() const;
};

} // namespace Cellblock
