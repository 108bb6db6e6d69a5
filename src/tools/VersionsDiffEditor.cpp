/*
 * Keeps two lists of service versions, one for the shared kit and one for the project, each tied
 * to its own JSON file, and compares them by name. Loading and saving move a list between memory
 * and its file, while updating changes versions in memory only. Syncing copies the file itself, so
 * the project's list must be loaded again before the status shows the result.
 */
#include "tools/VersionsDiffEditor.h"

#include "framework/config/RecordLoader.h"
#include "framework/util/Utils.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Cellblock {

void VersionsData::LoadFromJson() {
    std::ostringstream text;
    text << std::ifstream(m_JsonFilePath).rdbuf();
    try {
        // Read into a local first, so that a file that fails halfway cannot leave the member half
        // filled.
        Cellblock::VersionsList loaded;
        ReadValue(ConfigNode::Parse(text.str(), m_JsonFilePath), loaded);
        VersionsList = std::move(loaded);
    } catch (const LaunchError&) {
        // The list stays as it was.
    }
}

void VersionsData::SaveToJson() const {
    using Json = nlohmann::json;
    Json versions = Json::array();
    for (const VersionInfo& entry : VersionsList.Versions)
        versions.push_back({{"Name", entry.Name}, {"Version", entry.Version}});
    // The replace handler writes a substitute character for invalid UTF-8, where the default one
    // would throw.
    std::ofstream(m_JsonFilePath) << Json{{"Versions", versions}}.dump(4, ' ', false, Json::error_handler_t::replace)
                                  << '\n';
}

void VersionsData::UpdateVersions() {
    // Where each service that the list may name keeps its version.
    constexpr std::tuple<std::string_view, std::string_view, std::string_view> k_Sources[] = {
        {"MAX", "Cellblock::Sdk::AdMediation", "k_Version"},
        {"GameAnalytics", "Cellblock::Sdk::DesignAnalytics", "k_Version"},
        {"AppsFlyer", "Cellblock::Sdk::Attribution", "k_Version"},
        {"AppMetrica", "Cellblock::Sdk::MobileAnalytics", "k_Version"},
        {"Facebook", "Cellblock::Sdk::Social", "k_Version"},
    };
    for (VersionInfo& entry : VersionsList.Versions) {
        // Names must match exactly, case included; an entry that is not in the table keeps its
        // version.
        const auto source =
            std::ranges::find(k_Sources, entry.Name, [](const auto& i_Source) { return get<0>(i_Source); });
        if (source == std::end(k_Sources)) continue;
        const std::optional<std::string> version = Utils::GetFieldValue(get<1>(*source), get<2>(*source));
        if (version && !version->empty()) entry.Version = *version;
    }
}

std::string VersionsDiffEditor::VersionsDiffStatus() const {
    const std::string prefix = "SDK Sync Needed: ";
    const std::vector<VersionInfo>& project = VersionsProject.VersionsList.Versions;
    if (project.empty()) return prefix + "can't find versions json in project folder";

    std::string names;
    for (const VersionInfo& entry : VersionsSDK.VersionsList.Versions) {
        const auto match = std::ranges::find(project, entry.Name, &VersionInfo::Name);
        // A service that only the kit lists is passed over. With MAX at 2.0 in the kit and 1.0 in
        // the project, the result is "SDK Sync Needed: MAX | ".
        if (match != project.end() && match->Version != entry.Version) names += entry.Name + " | ";
    }
    return names.empty() ? names : prefix + names;
}

void VersionsDiffEditor::SyncJsonToProject() const {
    namespace fs = std::filesystem;
    if (!fs::is_regular_file(VersionsSDK.m_JsonFilePath)) return;
    // A bare file name has an empty parent path; made absolute, it gives a real folder to create.
    const fs::path destination = fs::absolute(VersionsProject.m_JsonFilePath);
    fs::create_directories(destination.parent_path());
    fs::copy_file(VersionsSDK.m_JsonFilePath, destination, fs::copy_options::overwrite_existing);
}

} // namespace Cellblock
