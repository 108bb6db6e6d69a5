#include "engine/core/Errors.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <utility>

namespace Engine {
namespace {

constexpr size_t k_MostKept = 20;
std::vector<std::string> s_Records;

} // namespace

void Errors::Record(std::string_view i_Where, std::string_view i_What) {
    if (s_Records.size() < k_MostKept) {
        s_Records.push_back(fmt::format("frame {}, {}: {}", Time::FrameCount(), i_Where, i_What));
    }
}

std::vector<std::string> Errors::Take() {
    return std::exchange(s_Records, {});
}

} // namespace Engine
