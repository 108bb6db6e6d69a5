/*
 * Gathers helpers for store links, audio muting, canvas coordinates, resources, type lookup and
 * files. Muting and unmuting share the list of sources that were silenced, and the type lookups
 * all end in a search of GameTypes. The file functions take paths relative to the data folder and
 * pass them through inDataFolder before they touch the disk.
 */
#include "framework/util/Utils.h"

#include "engine/core/Application.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/util/ResourcesObject.h"
#include "services/analytics/AnalyticsManager.h"

namespace Cellblock {

namespace {

void openStore(const std::string& i_GooglePlayId, const std::string& i_Category) {
    // Without an id neither the store opens nor an event is logged.
    if (i_GooglePlayId.empty()) return;
    Device::OpenUrl(Utils::GetUrlStore(i_GooglePlayId, ""));
    Managers::Instance().Analytics->LogEvent(i_Category, i_GooglePlayId, "None", 0, {});
}

} // namespace

std::string Utils::GetUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    return i_GooglePlayId.empty() ? "" : "market://details?id=" + i_GooglePlayId;
}

void Utils::OpenUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    openStore(i_GooglePlayId, "OpenStoreURL");
}

void Utils::OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    openStore(i_GooglePlayId, "OpenCrossPromoUrlStore");
}

void Utils::MuteAllAudioSources() {
    // The list starts anew at each call, so unmute before muting again, or the sources silenced
    // earlier are no longer in it.
    m_AudioSources.Value().clear();
    for (AudioSource* source : Scene::FindAll<AudioSource>()) {
        // A source that was already muted stays out of the list, so unmuting later does not turn
        // it on.
        if (!source->IsPlaying() || source->IsMuted) continue;
        source->IsMuted = true;
        m_AudioSources.Value().emplace_back(source);
    }
}

void Utils::UnMuteAllAudioSources() {
    // A source may have gone since it was muted, hence the test.
    for (const Ref<AudioSource>& source : m_AudioSources.Value())
        if (source) source->IsMuted = false;
}

Vec3 Utils::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
    return ScreenToUISpace(parentCanvas, Vec2(Camera::Main()->WorldToScreenPoint(worldPos)));
}

Vec3 Utils::ScreenToUISpace(const Canvas& parentCanvas, Vec2 i_ScreenPos) {
    // The screen point becomes a point in the canvas rectangle, at depth 0, and then goes through
    // the canvas object's transform.
    return parentCanvas.Object().TransformPoint(Vec3(parentCanvas.Rectangle().ScreenToLocal(i_ScreenPos), 0));
}

void Utils::QuitApplication() {
    Application::Quit();
}

void Utils::SetVertexColor(Color i_Color, Mesh& io_Mesh) {
    for (Vertex& vertex : io_Mesh.EditVertices()) vertex.Tint = i_Color;
}

SceneObject* Utils::InstantiateResourcesObject(const ResourcesObject& i_Object) {
    const Template<> resource = Resources::Load(i_Object.Path());
    return resource ? &Instantiate(resource) : nullptr;
}

const GameType* Utils::GetTypeByString(const std::vector<std::string>& i_Types) {
    // The order of the names decides: the first one that is known wins, wherever it stands in
    // GameTypes.
    for (const std::string& name : i_Types)
        if (const GameType* type = GetTypeByName(name)) return type;
    return nullptr;
}

const GameType* Utils::GetTypeByName(std::string_view i_TypeName) {
    const auto type = std::ranges::find(GameTypes(), i_TypeName, &GameType::Name);
    return type == GameTypes().end() ? nullptr : &*type;
}

std::optional<std::string> Utils::GetFieldValue(std::string_view i_TypeName, std::string_view i_FieldName) {
    const GameType* type = GetTypeByName(i_TypeName);
    if (!type) return {};
    const auto member = type->Members.find(i_FieldName);
    if (member == type->Members.end()) return {};
    // The value is read at this moment. An empty optional means an unknown type or member, which
    // differs from a member whose text is empty.
    return member->second();
}

namespace {

namespace fs = std::filesystem;

/// The path inside the data folder; none when it would lead out of it, names the folder itself, or there is no data
/// folder.
std::optional<fs::path> inDataFolder(const fs::path& i_Path) {
    const std::string& folder = Application::Options().DataFolder;
    if (folder.empty() || i_Path.empty() || i_Path.is_absolute()) return {};
    // Normalised before the test, so that "a/../b" passes as "b" while "a/../../b" becomes "../b"
    // and is refused. "a/.." becomes ".", the data folder itself, and is refused as well, which
    // keeps a removal from taking the whole folder.
    const fs::path inside = i_Path.lexically_normal();
    if (inside.empty() || inside == "." || *inside.begin() == "..") return {};
    return fs::path(folder) / inside;
}

} // namespace

bool Utils::CopyFolder(const fs::path& i_Source, const fs::path& i_Destination) {
    const auto source = inDataFolder(i_Source), destination = inDataFolder(i_Destination);
    std::error_code error;
    if (!source || !destination || !fs::is_directory(*source, error)) return false;
    // From source "a", destination "a/b" gives "b" and "a" itself gives ".", both refused; "c"
    // gives "../c" and may go on.
    const fs::path within = destination->lexically_relative(*source);
    if (within.empty() || *within.begin() != "..") return false; // a copy into itself would never end
    fs::create_directories(*destination, error);
    if (error) return false;
    // The destination counts as a folder too. The counters are not reset here, so they add up over
    // calls.
    ++CopiedFolders.Value();
    for (auto entry = fs::recursive_directory_iterator(*source, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path target = *destination / fs::relative(entry->path(), *source, error);
        if (entry->is_directory(error)) {
            // The iterator yields a folder before its contents, so the target folder is made
            // before its files are copied.
            fs::create_directories(target, error);
            ++CopiedFolders.Value();
        } else if (fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, error)) {
            ++CopiedFiles.Value();
        }
    }
    return !error;
}

bool Utils::CopyFile(const fs::path& i_Source, const fs::path& i_Destination) {
    const auto source = inDataFolder(i_Source), destination = inDataFolder(i_Destination);
    std::error_code error;
    if (!source || !destination || !fs::is_regular_file(*source, error)) return false;
    // The copy does not make missing parent folders itself.
    fs::create_directories(destination->parent_path(), error);
    return fs::copy_file(*source, *destination, fs::copy_options::overwrite_existing, error) && !error;
}

bool Utils::RemoveFileOrDirectoryRelativePath(const fs::path& i_Path) {
    const auto path = inDataFolder(i_Path);
    std::error_code error;
    // Nothing removed counts as failure. On an error remove_all returns the largest count, which
    // is above 0, so the error needs its own test.
    return path && fs::remove_all(*path, error) > 0 && !error;
}

} // namespace Cellblock
