/*
 * Finds assets by name in the "assets/" folder beside the program, reads them whole and lists
 * folders. Read and List throw LaunchError on failure, while Exists just answers false.
 */
#include "engine/platform/Assets.h"

#include "engine/core/Errors.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

std::string Assets::PathOf(std::string_view i_Name) {
    static const std::string s_Folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> program(SDL_GetBasePath(), &SDL_free);
        // SDL's path ends in a separator. Without one, the folder is sought in the working
        // directory.
        return std::string(program ? program.get() : "") + "assets/";
    }();
    return s_Folder + std::string(i_Name);
}

bool Assets::Exists(std::string_view i_Name) {
    std::error_code error;
    return std::filesystem::exists(PathOf(i_Name), error);
}

std::string Assets::Read(std::string_view i_Name) {
    const std::ifstream file(PathOf(i_Name), std::ios::binary);
    if (!file) throw LaunchError("cannot read " + PathOf(i_Name));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view i_Folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(i_Folder), error)) {
        // The folder stays in the name, so a result can go straight to Read. Subfolders are not
        // entered.
        if (entry.is_regular_file()) names.push_back(std::filesystem::path(i_Folder) / entry.path().filename());
    }
    // A folder that cannot be opened yields an empty loop, so the error only shows here.
    if (error) throw LaunchError("cannot read " + PathOf(i_Folder));
    // Directory order is unspecified; sorting makes it repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace Engine
