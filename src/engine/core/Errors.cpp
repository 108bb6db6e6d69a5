#include "engine/core/Errors.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace Engine {
namespace {

constexpr size_t k_MostKept = 20;
std::vector<std::string> s_Records;

/// The engine names a place by the type whose code it called; any other text comes back as it is.
std::string readable(const std::string& i_Where) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(i_Where.c_str(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : i_Where;
}

} // namespace

void Errors::Record(std::string_view i_Where, std::string_view i_What) {
    if (s_Records.size() < k_MostKept) {
        s_Records.push_back(
            fmt::format("frame {}, {}: {}", Time::FrameCount(), readable(std::string(i_Where)), i_What));
    }
}

std::vector<std::string> Errors::Take() {
    return std::exchange(s_Records, {});
}

} // namespace Engine
