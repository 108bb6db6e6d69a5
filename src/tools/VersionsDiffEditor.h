#pragma once

#include "framework/Game.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

struct VersionInfo {
    std::string Name;
    std::string Version;
};
BOOST_DESCRIBE_STRUCT(VersionInfo, (), (Name, Version))

/// The whole content of a versions file.
struct VersionsList {
    std::vector<VersionInfo> Versions;
};
BOOST_DESCRIBE_STRUCT(VersionsList, (), (Versions))

/// A list of the outside services' versions, and the file that keeps it.
struct VersionsData {
    bool m_IsSDK = false; ///< the shared kit's list, not this project's
    Cellblock::VersionsList VersionsList;
    std::string m_JsonFilePath; ///< relative to the project's folder, which is the working directory

    const std::string& JsonFilePath() const { return m_JsonFilePath; }
    /// Only the developer's settings view chooses the file; while the game runs this does nothing.
    void setJsonFilePath() {}
    /// When its view opens: the list is read from the file.
    void onInspectorInit() { LoadFromJson(); }

    /// A file that is missing or invalid leaves the list as it is.
    void LoadFromJson();
    /// A failure is ignored.
    void SaveToJson() const;
    /// Takes the version of every listed service that is built in.
    void UpdateVersions();
};

/// Tells a developer which services' versions differ between this project and the kit that projects share.
struct VersionsDiffEditor {
    VersionsData VersionsSDK{.m_IsSDK = true};
    VersionsData VersionsProject;

    /// Empty when no service on both lists differs.
    std::string VersionsDiffStatus() const;
    bool IsDiffExists() const { return !VersionsDiffStatus().empty(); }
    Color GetDiffStatusColor() const { return Color::Hex(IsDiffExists() ? 0xffff00 : 0x00ff00); }
    /// Copies the kit's file, if there is one, over the project's.
    void SyncJsonToProject() const;
};

} // namespace Cellblock
