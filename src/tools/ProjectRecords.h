#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

#include <filesystem>

namespace Cellblock {

// Records for keeping a project in step with the kit that projects share. The running game reads none of them.

struct SDKVersionInfo {
    std::string Name, Version, URL;

    void Open() const { Device::OpenUrl(URL); }
};

struct SDKVersions {
    std::string PluginsVersion = "0.1";
    std::vector<SDKVersionInfo> SDKVersionsInfo;
};

/// Where shared files are copied from and to.
struct SyncData {
    std::string SDKPath;
    std::string DestPath;
    std::vector<std::string> FilesListPath;

    /// Points the destination at the project's folder, which is the working directory.
    void OnFocus() { DestPath = std::filesystem::current_path().string(); }
};

struct FilePath {
    std::string Path;
    bool IsEnabled = true;
};

/// The files to copy.
struct SyncFilePaths {
    std::vector<FilePath> Paths;

    void DisableAllFilesPath() {
        for (FilePath& path : Paths) path.IsEnabled = false;
    }
};

struct WebToolsEditor {
    bool IsWebToolsEnabled = false;
    bool IsFeedbackEnabled = false;
    int FeedbackQuestionLimit = 3;
    bool IsFeedbackRewardEnabled = false;
    int FeedbackRewardAmount = 100;
    std::string FeedbackRewardCurrency = "GEMS!";
};

} // namespace Cellblock
