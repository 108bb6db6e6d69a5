/*
 * Covers the configuration side: the settings file and its error messages, keyboard shortcuts, the
 * comparison of SDK versions, and remote values laid over authored ones. Settings are changed by
 * reading small JSON texts into the live instance, so a test needs a running harness or game
 * before it amends them. The version tests work on real files in a scratch folder, and the remote
 * ones on a small record defined here.
 */
#include "framework/config/ConfigNode.h"
#include "framework/config/RecordLoader.h"
#include "sdk/Services.h"
#include "services/remote/GameDataRemoteSettingsBase.h"
#include "services/settings/GameSettings.h"
#include "support/ServicesGame.h"
#include "tools/ShortcutsActions.h"

#include <fstream>
#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using namespace testing;

void amend(std::string_view i_Json) {
    // The second argument is the name that parse errors carry; no file is opened.
    GameSettings::Instance().Read(ConfigNode::Parse(i_Json, "config/sdk.json"));
}

TEST(GameSettings, AMistakeNamesItsFieldButNotItsSecret) {
    Harness app;
    // In turn: a key in the wrong case, a list in place of a text, a text in place of a number, an
    // unknown mode, and a string that is never closed. The last one breaks the parsing before a
    // field is known, so only the file can be named.
    const std::pair<const char*, const char*> k_Cases[] = {
        {R"({"AdsMediation": {"MAXSdkKey": "secret"}})", "MAXSdkKey"},
        {R"({"AdsMediation": {"MAXSDKKey": ["secret"]}})", "MAXSDKKey"},
        {R"({"General": {"BuildNumber": "secret"}})", "BuildNumber"},
        {R"({"RateUs": {"RateUsPopupMode": "Never"}})", "RateUsPopupMode"},
        {R"({"General": {"AppsFlyerId": "secret}})", "sdk.json"},
    };
    for (const auto& [json, named] : k_Cases)
        EXPECT_THAT([&] { amend(json); },
                    ThrowsMessage<LaunchError>(AllOf(HasSubstr(named), Not(HasSubstr("secret")))));
}

TEST(GameSettings, DescribesTheBuild) {
    ServicesGame game({{"IsBannerEnabled", 1}});
    game.Launch();
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(settings.General.m_AdsDetailsStatus(),
              "Ads: True | Banner: True | Interstitial: False | RewardVideo: True | DummyAds: False");
    // Reading touches only the keys that are present, so the Android id keeps its value.
    amend(R"({"AdsMediation": {"AdMobAppIdIos": ""}})");
    EXPECT_TRUE(settings.AdsMediation.m_IsAdMobAppIdIosEmpty());
    EXPECT_FALSE(settings.AdsMediation.m_IsAdMobAppIdAndroidEmpty());
}

TEST(Shortcuts, BoundActionsAreNoLongerOffered) {
    Harness app;
    // The binding uses the display text "Next Level", while the results are keyed by the field
    // name NextLevel.
    amend(R"({"Shortcuts": {"ShortcutsGroup": [{"Shortcuts": [{"Keys": [{"Key": "N"}], "Action": "Next Level"}]}]}})");
    EXPECT_THAT(ShortcutsActions::NotUsedFields(),
                AllOf(SizeIs(15), Contains(Pair("PrevLevel", "Previous Level")), Not(Contains(Key("NextLevel")))));
    for (const auto& [name, action] : ShortcutsActions::AllFields())
        GameSettings::Instance().Shortcuts.ShortcutsGroup[0].Shortcuts.push_back({{}, std::string(action)});
    // "Dummy" is still offered after the loop has bound what AllFields() returns.
    EXPECT_THAT(ShortcutsActions::NotUsedFields(), ElementsAre(Pair("Dummy", "Dummy")));
}

TEST(Versions, TheDiffNamesWhatBothListsHaveInOtherVersions) {
    // Only names in both lists are compared, so "Other" and the absent "B" in the second row cause
    // no report. Versions are compared as text: "2.0" differs from "2". The names come in the
    // order of the SDK list, not the project's.
    const std::pair<std::vector<VersionInfo>, const char*> k_Cases[] = {
        {{}, "SDK Sync Needed: can't find versions json in project folder"},
        {{{"Other", "9"}, {"A", "1"}}, ""},
        {{{"B", "2.0"}, {"A", "0"}}, "SDK Sync Needed: A | B | "},
    };
    VersionsDiffEditor diff;
    diff.VersionsSDK.VersionsList.Versions = {{"A", "1"}, {"B", "2"}};
    for (const auto& [project, status] : k_Cases) {
        diff.VersionsProject.VersionsList.Versions = project;
        EXPECT_EQ(diff.VersionsDiffStatus(), status);
    }
}

TEST(Versions, AreUpdatedSavedSyncedAndKeptWhenAFileIsBad) {
    const ScratchFolder folder;
    VersionsDiffEditor diff;
    VersionsData &kit = diff.VersionsSDK, &project = diff.VersionsProject;
    kit.m_JsonFilePath = folder.Path() / "kit.json";
    project.m_JsonFilePath = folder.Path() / "new/project.json";
    // This call and the next must return without throwing.
    project.SaveToJson(); // its folder is missing
    diff.SyncJsonToProject(); // and so is the kit's file

    // One name that UpdateVersions knows and one that it must leave alone. The quotes in the
    // second also have to survive being written to JSON and read back.
    kit.VersionsList.Versions = {{"AppMetrica", "old"}, {"Not \"built\" in", "kept"}};
    kit.UpdateVersions();
    kit.SaveToJson();
    diff.SyncJsonToProject();
    const auto isUpToDate =
        ElementsAre(FieldsAre("AppMetrica", StartsWith("local")), FieldsAre("Not \"built\" in", "kept"));
    project.LoadFromJson();
    EXPECT_THAT(project.VersionsList.Versions, isUpToDate);

    for (const char* bad : {"", "{\"Versions\": [", "{\"Versions\": [{\"Name\": 1}]}"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. Empty, cut off or wrongly typed, it leaves the list from the last good load in
        // place.
        std::ofstream(project.m_JsonFilePath) << bad;
        project.LoadFromJson();
        EXPECT_THAT(project.VersionsList.Versions, isUpToDate) << bad;
    }
}

struct RemoteTuning final : GameDataRemoteSettingsBase {
    int Count = 0;
    bool IsOn = false;
    std::string Name;

    void LoadFromGameConfiguration() override {
        Count = 3;
        IsOn = true;
        Name = "authored";
    }

protected:
    void readJson(const ConfigNode& i_Node) override;
    std::string toJson(bool) const override { return {}; }
};

// The member names listed here are the JSON keys that readJson can fill.
BOOST_DESCRIBE_STRUCT(RemoteTuning, (), (Count, IsOn, Name))

void RemoteTuning::readJson(const ConfigNode& i_Node) {
    ReadValue(i_Node, *this);
}

TEST(RemoteSettingsRecord, ARemoteTextOverwritesWhatItCanAndAMistakeStopsItSilently) {
    Harness app;
    struct Case {
        std::optional<std::string> Json;
        int Count;
        bool IsOn;
        std::string Name;
    };
    // Authored values come first and remote ones overwrite them key by key, with no rollback. In
    // the fourth row Count becomes 5, IsOn fails on "no", and Name is never reached. Text that
    // does not parse changes nothing, and neither does an unknown key.
    const Case k_Cases[] = {
        {std::nullopt, 3, true, "authored"},
        {R"({"Count": 5, "IsOn": false, "Name": "remote"})", 5, false, "remote"},
        {R"({"Name": "remote"})", 3, true, "remote"},
        {R"({"Count": 5, "IsOn": "no", "Name": "remote"})", 5, true, "authored"}, // read in the order of the keys
        {R"({"Count": 5, )", 3, true, "authored"},
        {R"({"Colour": "red"})", 3, true, "authored"},
    };
    for (const Case& test : k_Cases) {
        RemoteTuning tuning;
        tuning.Init(test.Json, {});
        EXPECT_EQ(std::tie(tuning.Count, tuning.IsOn, tuning.Name), std::tie(test.Count, test.IsOn, test.Name))
            << test.Json.value_or("none");
    }
}

} // namespace

} // namespace Cellblock
