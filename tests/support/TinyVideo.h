#pragma once

#include <filesystem>
#include <string>

namespace Cellblock {

/// Writes half a second of MP4, 64 pixels square. Its top half is red and then green; its bottom half is black.
/// Returns the file's address.
std::string WriteTinyVideo(const std::filesystem::path& i_Path);

} // namespace Cellblock
