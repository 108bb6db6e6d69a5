/*
 * Finds the table entry whose size matches a given screen or the current display.
 */
#include "framework/config/ResolutionsData.h"

#include "engine/core/Display.h"
#include "framework/util/FindFirst.h"

#include <fmt/format.h>

namespace Cellblock {

std::string ResolutionsData::ResolutionData::Label() const {
    return fmt::format("{}, {}, {}", Width, Height, DPI);
}

const ResolutionsData::ResolutionData* ResolutionsData::GetResolutionData(int i_Width, int i_Height) const {
    return FindFirst(m_ResolutionDatas, [&](const ResolutionData& i_Entry) {
        // Comparing the smaller and larger sides ignores orientation: 1080 by 1920 matches an
        // entry of 1920 by 1080. The match is exact, so a size not listed gives null.
        return std::minmax(i_Entry.Width, i_Entry.Height) == std::minmax(i_Width, i_Height);
    });
}

const ResolutionsData::ResolutionData* ResolutionsData::GetResolutionData() const {
    return GetResolutionData(Engine::Display::Width(), Engine::Display::Height());
}

} // namespace Cellblock
