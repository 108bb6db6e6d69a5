#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"
#include "framework/core/Managers.h"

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

/// What the developer's settings views show.
struct BaseData {
    virtual ~BaseData() = default;
    /// Called when its view gains the focus.
    virtual void OnFocus() {}
    void SelectScriptableObject() {}
};

struct AnalyticsData : BaseData {};

/// Where shared files are copied from and to.
struct SyncData : BaseData {
    std::string SDKPath;
    std::string DestPath;
    std::string FileObject; ///< the asset that lists the files
    std::vector<std::string> FilesListPath;

    /// Points the destination at the project's folder, which is the working directory.
    void OnFocus() override { DestPath = std::filesystem::current_path().string(); }
    void addFileToArray() {}
};

/// The developer's own settings, beside the game's.
struct GameSettingsData {
    Cellblock::SyncData SyncData;
    Cellblock::AnalyticsData AnalyticsData;

    void OnFocus() {
        SyncData.OnFocus();
        AnalyticsData.OnFocus();
    }
};

struct FilePath {
    std::string Path;
    bool IsEnabled = true;
};

/// The files to copy.
struct SyncFilePaths {
    std::string FileObject;
    std::vector<FilePath> Paths;

    void addFileToArray() {}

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

    /// Refills the root object's missing references to the services.
    static void ManagersReset() { Managers::Instance().Reset(); }
};

/// Where web tools would run; there are none yet.
class WebToolsManager final : public Component {};

} // namespace Cellblock
