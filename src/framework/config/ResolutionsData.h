#pragma once

#include <string>
#include <vector>

namespace Cellblock {

/// The table of known device resolutions.
struct ResolutionsData {
    struct ResolutionData {
        std::string Name;
        int Width = 0; ///< pixels
        int Height = 0; ///< pixels
        float DPI = 0;

        std::string Label() const;
        std::string ToString() const { return Name + " " + Label(); }
    };

    std::vector<ResolutionData> m_ResolutionDatas;
    bool IsDebugEnabled = true;

    /// The first entry of that size, upright or on its side; null when there is none.
    const ResolutionData* GetResolutionData(int i_Width, int i_Height) const;
    /// The entry for the size that the game is drawn at.
    const ResolutionData* GetResolutionData() const;
};

} // namespace Cellblock
