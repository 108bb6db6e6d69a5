#pragma once

#include "engine/platform/AudioSource.h"
#include "framework/Game.h"
#include "framework/util/GameTypes.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Mesh;
} // namespace Engine

namespace Cellblock {

struct ResourcesObject;

/// Platform helpers: the store page, silence during videos, canvas space, lookups of the game's types by name, and
/// file tools that keep to the game's data folder.
struct Utils {
    /// What the last `MuteAllAudioSources` muted.
    static inline Global<std::vector<Ref<AudioSource>>> m_AudioSources;
    /// Folders and files that `CopyFolder` has copied.
    static inline Global<int> CopiedFolders, CopiedFiles;

    /// The store page's address; empty for an empty id. The App Store id is not used.
    static std::string GetUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    /// Opens the store page and logs it; with an empty id, neither.
    static void OpenUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    /// The same, logged as a cross-promotion.
    static void OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);

    /// Mutes whatever can be heard and remembers it, forgetting what an earlier call muted.
    static void MuteAllAudioSources();
    static void UnMuteAllAudioSources();

    /// The world position, on the canvas, that covers a point of the scene.
    static Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos);
    /// The world position, on the canvas, under a screen point.
    static Vec3 ScreenToUISpace(const Canvas& parentCanvas, Vec2 i_ScreenPos);

    static void QuitApplication();

    /// The name as it is, for a log tag.
    static const std::string& GetFuncName(const std::string& i_FuncName) { return i_FuncName; }
    /// How many named values the enumeration has.
    template <class Enum>
    static constexpr int GetEnumLength() {
        return int(boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value);
    }
    static void ToggleBool(bool& io_Value) { io_Value = !io_Value; }
    /// Tints every vertex of the mesh.
    static void SetVertexColor(Color i_Color, Mesh& io_Mesh);
    /// Drops the entries that are null or whose target is gone, from the last to the first.
    template <class T>
    static void ClearNullInList(std::vector<T>& io_List) {
        for (auto entry = io_List.size(); entry-- > 0;)
            if (!io_List[entry]) io_List.erase(io_List.begin() + std::ptrdiff_t(entry));
    }
    /// Drops the keys whose value is null or gone.
    template <class Dictionary>
    static void ClearNullInDic(Dictionary& io_Dictionary) {
        std::erase_if(io_Dictionary, [](const auto& i_Entry) { return !i_Entry.second; });
    }
    /// Makes the dictionary if there is none, and empties it.
    template <class Dictionary>
    static void InitAndClearDic(std::unique_ptr<Dictionary>& io_Dictionary) {
        if (!io_Dictionary) io_Dictionary = std::make_unique<Dictionary>();
        io_Dictionary->clear();
    }
    /// Builds the template registered under the record's path; null when there is none.
    static SceneObject* InstantiateResourcesObject(const ResourcesObject& i_Object);

    /// The first of the named types that the game has, trying the names in order; null when none is.
    static const GameType* GetTypeByString(const std::vector<std::string>& i_Types);
    static bool TypeExists(const std::vector<std::string>& i_Types) { return GetTypeByString(i_Types); }
    static const GameType* GetTypeByName(std::string_view i_TypeName);
    /// The named member's value; none when the type or the member is unknown.
    static std::optional<std::string> GetFieldValue(std::string_view i_TypeName, std::string_view i_FieldName);

    // Paths are relative to the game's data folder; one that leads out of it, or an absent folder, does nothing.

    /// Copies a folder and all in it, making folders as needed and counting what it copied; false on a failure.
    static bool CopyFolder(const std::filesystem::path& i_Source, const std::filesystem::path& i_Destination);
    /// Copies a file that exists over the destination, making its folder; false when nothing was copied.
    static bool CopyFile(const std::filesystem::path& i_Source, const std::filesystem::path& i_Destination);
    /// Deletes a file or a folder with all in it; true when something was deleted.
    static bool RemoveFileOrDirectoryRelativePath(const std::filesystem::path& i_Path);
};

} // namespace Cellblock
