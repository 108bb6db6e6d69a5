#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files in `assets/` beside the program. Names are relative to that folder: "config/levels.json".
namespace Assets {

/// The file's path on disk, in the `assets/` folder beside the program.
std::string PathOf(std::string_view i_Name);
/// Whether the file is there.
bool Exists(std::string_view i_Name);
/// The whole file. A missing one throws a LaunchError.
std::string Read(std::string_view i_Name);
/// The names of the files in a folder, sorted. A missing folder throws a LaunchError.
std::vector<std::string> List(std::string_view i_Folder);

} // namespace Assets
} // namespace Engine
