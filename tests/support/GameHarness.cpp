/*
 * Starts the real game with a test's changes and waits for its mini-games. Most setters put a
 * function in one of two lists; `Launch` runs the configuration list while loading and the scene
 * list once the boot scene is built, each in the order of the calls, so a later change wins. The
 * lists are not emptied, which lets `Relaunch` apply them again. Once launched, `WaitForMiniGame`
 * runs frames until the wanted level is in view.
 */
#include "support/GameHarness.h"

#include "content/Boot.h"
#include "content/screens/Screens.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/screens/MenuScreensRefs.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/SplashScreenManagerV2.h"
#include "ui/screens/CanvasFade.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

namespace {

using eMiniGameType = GameConstants::eMiniGameType;

// It reports the kind it was made for, because `WaitForMiniGame` compares that with the kind it
// awaits.
class StandInLevel final : public MiniGameBase {
public:
    explicit StandInLevel(eMiniGameType i_Kind) : m_Kind(i_Kind) {}

    eMiniGameType MiniGameType() const override { return m_Kind; }

private:
    eMiniGameType m_Kind;
};

void setTemplate(GameConfig& io_Config, eMiniGameType i_Kind, const BuildFunction& i_Build) {
    auto& entries = io_Config.Prefabs.MiniGames.m_MiniGames;
    // The entry goes in front of those already there, which stay in the list. Of two calls for one
    // kind, the later ends up first.
    entries.emplace(entries.begin(), i_Kind, Template<MiniGameBase>(EnumName(i_Kind), i_Build));
}

} // namespace

BuildFunction EmptyLevel(eMiniGameType i_Kind) {
    return [i_Kind](SceneObject& i_Root) { i_Root.Add<StandInLevel>(i_Kind); };
}

GameHarness& GameHarness::Configure(std::string i_Json) {
    // The text is parsed when the amendment runs, so a malformed fragment shows at `Launch` and
    // not at this call.
    return Configure([i_Json](GameConfig& io_Config) { io_Config.Read(ConfigNode::Parse(i_Json, "test.json")); });
}

GameHarness& GameHarness::Configure(std::function<void(GameConfig&)> i_Amend) {
    m_ConfigAmendments.push_back(std::move(i_Amend));
    return *this;
}

GameHarness& GameHarness::SetDays(std::vector<std::vector<eMiniGameType>> i_Days) {
    return Configure([i_Days](GameConfig& io_Config) {
        // Earlier changes to the days are lost here, so amendments that index a day or mission
        // must be queued after this one. {{A, B}, {C}} becomes a day of two missions and a day of
        // one.
        io_Config.Levels.m_Days.clear();
        io_Config.Levels.m_RandomContinueDays.clear();
        io_Config.GamePlay.GameFinishedType = GameConstants::eGameFinishedType::Restart;
        for (const auto& kinds : i_Days) {
            auto& day = io_Config.Levels.m_Days.emplace_back();
            for (const eMiniGameType kind : kinds) day.m_Missions.emplace_back().GameType = kind;
        }
        // Looked up when the amendment runs, so a room from the game or from an earlier
        // `SetTemplate` is kept.
        if (!io_Config.Prefabs.MiniGames.Contains(eMiniGameType::Room))
            setTemplate(io_Config, eMiniGameType::Room, EmptyLevel(eMiniGameType::Room));
    });
}

GameHarness& GameHarness::SetTemplate(eMiniGameType i_Kind, BuildFunction i_Build) {
    return Configure([i_Kind, i_Build](GameConfig& io_Config) { setTemplate(io_Config, i_Kind, i_Build); });
}

GameHarness& GameHarness::AddScreen(std::string i_Name, BuildFunction i_Build) {
    return AmendScene([i_Name, i_Build](SceneObject& i_Root) {
        // Inactive objects are searched too, or the menu would not be found while it is switched
        // off. The qualified name reaches the free function that this method hides.
        Cellblock::AddScreen(i_Root.GetInChildren<MenuScreensRefs>(eSearch::IncludeInactive)->Object(), i_Name,
                             i_Build);
    });
}

GameHarness& GameHarness::AmendScene(BuildFunction i_Amend) {
    m_SceneAmendments.push_back(std::move(i_Amend));
    return *this;
}

GameHarness& GameHarness::StartAtLevel(int i_Level) {
    // Written to the store at once and not queued, so a relaunch does not set the level back.
    Preferences::SetInt("HighScoreLevel", i_Level);
    return *this;
}

void GameHarness::Launch() {
    LoadConfiguration([this] {
        for (const auto& amend : m_ConfigAmendments) amend(GameConfig::Instance());
    });
    // The list is copied into the builder, which then does not depend on the harness. The boot
    // scene comes first, as amendments such as `AddScreen` look for objects in it.
    Scene::Load([amendments = m_SceneAmendments](SceneObject& i_Root) {
        BuildBootScene(i_Root);
        for (const BuildFunction& amend : amendments) amend(i_Root);
    });
}

void GameHarness::Relaunch() {
    Harness::Relaunch();
    Launch();
}

MiniGameBase* GameHarness::CurrentMiniGame() {
    return Scene::Find<MiniGameBase>();
}

// A splash whose root is inactive counts as gone, and so does a fade that is missing, has no image
// or has its image disabled.
bool GameHarness::IsScreenClear() {
    const auto* splash = Scene::Find<SplashScreenManagerV2>();
    if (splash && splash->m_Root->Object().IsActiveInHierarchy()) return false;
    const CanvasFade* fade = Scene::Find<CanvasFade>();
    return !fade || !fade->m_FadeImage || !fade->m_FadeImage->IsEnabled();
}

testing::AssertionResult GameHarness::WaitForMiniGame(eMiniGameType i_Kind, float i_Timeout) {
    const auto isThere = [i_Kind] { return CurrentMiniGame() && CurrentMiniGame()->MiniGameType() == i_Kind; };
    // One timeout covers both the arrival and the clearing of the screen. The lines below then
    // tell which of the two was missing.
    if (RunUntil([&] { return isThere() && IsScreenClear(); }, i_Timeout)) return testing::AssertionSuccess();
    if (isThere()) return testing::AssertionFailure() << "the screen stayed covered";
    return testing::AssertionFailure() << "waited for " << EnumName(i_Kind) << " but found "
                                       << (CurrentMiniGame() ? EnumName(CurrentMiniGame()->MiniGameType())
                                                             : "no mini-game");
}

} // namespace Cellblock
