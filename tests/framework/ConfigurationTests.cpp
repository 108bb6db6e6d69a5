/*
 * Checks how the configuration is read, what stops a launch, and the small rules that live in the
 * configuration types. JSON fragments are parsed into a ConfigNode and read over the defaults; the
 * checks on levels then run on the merged result, and a failure is thrown as a LaunchError that
 * names the file and field. The tests catch that error as text and compare a part of it. The rest
 * exercises the level table, camera poses, dialogue trees, rewards, the start date, weighted picks
 * and the template tables, mostly without launching the game.
 */
#include "content/Boot.h"
#include "content/levels/Levels.h"
#include "engine/platform/Preferences.h"
#include "framework/config/CameraVariablesEditor.h"
#include "framework/config/ConfigCheck.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/Dialogues.h"
#include "framework/config/FadeData.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/SettingsData.h"
#include "framework/config/minigames/DrawFightData.h"
#include "framework/config/minigames/ShellData.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "support/GameHarness.h"
#include "ui/screens/MenuScreenBaseV2.h"

#include <gmock/gmock.h>

#include <set>

namespace Cellblock {
namespace {

using testing::HasSubstr;
using eMiniGameType = GameConstants::eMiniGameType;

// Turns the outcome of an action into text, so that success, "no error", and failure can stand in
// the same table of cases. Only a LaunchError is caught; another exception fails the test. The
// message must fit on one line.
std::string launchErrorOf(const Action& i_Action) {
    try {
        i_Action();
    } catch (const LaunchError& error) {
        EXPECT_THAT(error.what(), testing::Not(HasSubstr("\n")));
        return error.what();
    }
    return "no error";
}

// Wraps missions into a configuration with a single day; an empty argument gives a day without
// missions.
std::string oneDayOf(const std::string& i_Missions) {
    return R"({"Levels": {"m_Days": [{"m_Missions": [)" + i_Missions + "]}]}}";
}

TEST(Configuration, TheShippedOneIsSound) {
    Harness app;
    EXPECT_EQ(launchErrorOf([] { LoadConfiguration(); }), "no error");
}

TEST(Configuration, AFragmentOverwritesOnlyTheFieldsItNames) {
    Harness app;
    GameConfig config;
    config.Read(ConfigNode::Parse(R"({
        "IsIOSATT": true,
        "Menus": {"ShowNoThanksEase": "OutBack", "LevelComplete": {"AddCoins": 7}},
        "Fade": {"m_Color": "#ff000033"},
        "MiniGames": {"Shell": {"CupChangeCount": {"Max": 4}, "Bids": [5, 10]}},
        "HUD": {"EarnObject": {"EarnObjectUIAnimData": {"Override": {"BurstMode": {
            "BurstOffset": [1, 2], "DelayBetweenCoinsCurve": [[0, 1], [1, 3]]}}}}}
    })",
                                  "test.json"));

    EXPECT_TRUE(config.IsIOSATT);
    EXPECT_EQ(config.Menus.ShowNoThanksEase, eEase::OutBack);
    EXPECT_EQ(config.Menus.LevelComplete.AddCoins, 7);
    // The fragment does not name this field, so 3 is its default, kept although its neighbour
    // AddCoins was overwritten.
    EXPECT_EQ(config.Menus.LevelComplete.RVMult, 3);
    // The last two digits are the alpha: hexadecimal 33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(config.Fade.Color(), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(config.MiniGames.Shell.CupChangeCount.Max, 4);
    EXPECT_EQ(config.MiniGames.Shell.Bids, (std::vector{5, 10}));
    const auto& burst = config.HUD.EarnObject.EarnObjectUIAnimData.at(eCoinSenderType::Override).BurstMode;
    EXPECT_EQ(burst.BurstOffset, Vec2(1, 2));
    // The curve is linear between its keys (0, 1) and (1, 3): at 0.25 it is 1 + 0.25 * 2 = 1.5.
    EXPECT_FLOAT_EQ(burst.DelayBetweenCoinsCurve.Evaluate(0.25f), 1.5f);
}

TEST(Configuration, ABadOneStopsTheLaunchNamingTheFileAndTheField) {
    const std::string mission = "days.json: Levels.m_Days[0].m_Missions[0]";
    // Mistakes in the JSON itself are reported under the name of the fragment, while those found
    // in the merged levels are reported under days.json. Days are counted from 1, so with a single
    // day both 2 and 0 are refused. Some needs depend on the rest: a second day calls for a Room
    // template, and Shell is refused as a GameType but accepted as a FreeRunGameType. 3000000000
    // is more than a 32-bit integer holds.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"Menus\": ", "assets/test.json: bad JSON"},
        {R"({"Menu": {}})", "test.json: Menu: unknown key"},
        {R"({"MiniGames": {"Gym": {"Barbell": {"Stepz": []}}}})",
         "test.json: MiniGames.Gym.Barbell.Stepz: unknown key"},
        {R"({"Menus": {"LevelComplete": {"AddCoins": 1.5}}})", "Menus.LevelComplete.AddCoins: expected a whole"},
        {R"({"Menus": {"LevelComplete": {"AddCoins": 3000000000}}})", "AddCoins: the number is out of range"},
        {R"({"Menus": []})", "test.json: Menus: expected an object"},
        {R"({"Fade": {"m_Color": "#12345g"}})", "Fade.m_Color: expected a colour"},
        {R"({"Input": {"DragSensitivity": [1, 2, 3]}})", "Input.DragSensitivity: expected 2 numbers"},
        {oneDayOf(R"({"GameType": "Riot"})"), "m_Missions[0].GameType: unknown enumerator \"Riot\""},
        {oneDayOf(R"({"Dialogue": "nowhere"})"), "m_Missions[0].Dialogue: there is no assets/dialogues/nowhere.json"},
        {R"({"Levels": {"m_Days": []}})", "days.json: Levels.m_Days: there are no days"},
        {oneDayOf(""), "days.json: Levels.m_Days[0].m_Missions: the day has no missions"},
        {R"({"Levels": {"m_RandomContinueDays": [2]}})", "days.json: Levels.m_RandomContinueDays: there is no day 2"},
        {R"({"Levels": {"m_RandomContinueDays": [0]}})", "there is no day 0"},
        {oneDayOf(R"({"GameType": "Shell"})"), mission + ".GameType: there is no template for Shell"},
        {oneDayOf(R"({"GameType": "FreeRunV2", "FreeRunGameType": "Storage"})"),
         mission + ".FreeRunGameType: there is no template for Storage"},
        {oneDayOf(R"({"GameType": "FreeRunV2", "FreeRunGameType": "Shell"})"), "no error"},
        {R"({"Levels": {"m_Days": [{"m_Missions": [{"GameType": "GymNext"}]}, {"m_Missions": [{"GameType": "GymNext"}]}]}})",
         "there is no template for Room"},
        {R"({"GamePlay": {"GameFinishedType": "Continue"}})", "GameFinishedType: there is no template for FreeRun"},
        {oneDayOf(R"({"GameType": "GymNext", "Item": {"IsWork": true, "ItemType": "Item_20"}})"),
         mission + ".Item.ItemType: there is no reward record for Item_20"},
        {oneDayOf(R"({"GameType": "PhoneBoss"})"), mission + ".Dialogue: the call has no dialogue"},
        {oneDayOf(R"({"GameType": "FreeRunV2", "FreeRunGameType": "PhoneBoss"})"), mission + ".BossCallData.Dialogue"},
        {oneDayOf(R"({"GameType": "GymNext", "Room": {"PhoneBoss": true}})"), mission + ".Room.PhoneBossD.Dialogue"},
    };

    for (const auto& [json, expected] : cases) {
        GameHarness game;
        // Each case starts from a sound day with only three templates registered. That is why
        // Shell, Storage, Room and FreeRun are reported as lacking one, whatever the game ships.
        game.SetDays({{eMiniGameType::GymNext}}).Configure([](GameConfig& io_Config) {
            io_Config.Prefabs.MiniGames.m_MiniGames.clear();
        });
        for (const auto kind : {eMiniGameType::GymNext, eMiniGameType::FreeRunV2, eMiniGameType::PhoneBoss})
            game.SetTemplate(kind, EmptyLevel(kind));
        // The case's own fragment comes last, so it overrides the sound setup above.
        game.Configure(json);
        EXPECT_THAT(launchErrorOf([&] { game.Launch(); }), HasSubstr(expected)) << json;
    }
}

TEST(Configuration, EveryKindOfTheShippedDaysNeedsATemplateAScreenAndAScriptedPlayer) {
    Harness app;
    LoadConfiguration();
    const std::pair<eMiniGameType, std::string> cases[] = {
        {eMiniGameType::TestMiniGame, "no error"},
        {eMiniGameType::GoToRoom,
         "days.json: Levels.m_Days[0].m_Missions[1].GameType: there is no template for GoToRoom"},
        {eMiniGameType::GymNext, "m_Missions[1].GameType: there is no screen for GymNext"},
    };
    GameConfig& config = GameConfig::Instance();
    // The last row has to remain GymNext: the check after the loop works on the configuration that
    // this row leaves behind.
    for (const auto& [kind, expected] : cases) {
        config.Levels.m_Days.resize(1);
        // Cutting back to one mission removes the kind added by the previous row, so the one under
        // test is always at index 1, as the messages expect.
        config.Levels.m_Days[0].m_Missions.resize(1);
        config.Levels.m_Days[0].m_Missions.emplace_back().GameType = kind;
        EXPECT_THAT(launchErrorOf([&] { CheckLevels(config); }), HasSubstr(expected));
    }
    // A screen is the content's own need; the tests add theirs.
    EXPECT_THAT(launchErrorOf([&] { CheckLevelNeeds(config, {}); }),
                HasSubstr("m_Missions[1].GameType: there is no scripted player for GymNext"));
}

TEST(Configuration, EachKindIsRegisteredByOneRow) {
    // The level table is merged by union, which can double a row without a conflict.
    std::set<eMiniGameType> seen;
    for (const LevelRow& level : LevelRows())
        EXPECT_TRUE(seen.insert(level.Kind).second) << "a second row for kind " << int(level.Kind);
}

TEST(Configuration, EachLevelsScreenOpensWithItsKind) {
    GameHarness game;
    game.Launch();
    for (const LevelRow& level : LevelRows()) {
        // Rows without a screen have nothing to open, and a screen opened by the level's rules
        // need not list the kind.
        if (!level.Screen || level.IsScreenOpenedByRules) continue;
        // A screen that is closed at this moment is inactive, so a plain search could miss it.
        const SceneObject* object = Scene::FindByName(level.Screen, eSearch::IncludeInactive);
        ASSERT_TRUE(object) << level.Screen;
        const auto* screen = object->Get<MenuScreenBaseV2>();
        ASSERT_TRUE(screen) << level.Screen;
        EXPECT_THAT(screen->m_ShowMiniGames, testing::Contains(level.Kind)) << level.Screen;
    }
}

std::shared_ptr<Dialogues> dialogueOf(const std::string& i_Windows, int i_FirstWindow = 0) {
    // FirstWindow is a position in the list of windows and not an id.
    return Dialogues::Read(ConfigNode::Parse(R"({"TabList": ["Call"], "Set": [{"FirstWindow": )" +
                                                 std::to_string(i_FirstWindow) + R"(, "Windows": [)" + i_Windows +
                                                 "]}]}",
                                             "dialogues/call.json"));
}

TEST(CameraPoses, StepRoundAtBothEndsAndNeedARigToBeRecorded) {
    Harness app;
    CameraVariablesEditor::TransformArrayData poses;
    EXPECT_EQ(poses.TransformData(), nullptr);
    EXPECT_EQ(poses.Name(), "");
    poses.save(); // no rig in the scene
    EXPECT_TRUE(poses.m_TransformDatas.empty());

    poses.m_TransformDatas = {{{0, 0, 0}, {0, 0, -5}, "Wide"}, {{20, 0, 0}, {0, 0, -3}, "Close"}};
    // An index beyond the list is brought back when the pose is read, and the corrected value is
    // stored: with two poses, 7 becomes 1.
    poses.m_CameraIndex = 7;
    EXPECT_EQ(poses.Name(), "Close");
    EXPECT_EQ(poses.m_CameraIndex, 1);
    // Stepping on from the last pose leads to the first, and stepping back from the first leads to
    // the last.
    poses.nextTransform();
    EXPECT_EQ(poses.Name(), "Wide");
    poses.prevTransform();
    EXPECT_EQ(poses.Name(), "Close");
    // Without a rig there is nothing to move, and the call must not create one.
    poses.updateCamera();
    EXPECT_EQ(Scene::Find<CameraRoot>(), nullptr);
}

TEST(Dialogue, AnUnsoundTreeStopsTheLaunch) {
    EXPECT_THAT(launchErrorOf([] { dialogueOf(R"({"ID": 1, "Connections": [9]})"); }),
                HasSubstr("dialogues/call.json: Set[0].Windows[0].Connections: no node has the id 9"));
    // Ids must be unique within a set, and the error points at the second window that uses one.
    EXPECT_THAT(launchErrorOf([] { dialogueOf(R"({"ID": 1}, {"ID": 1})"); }), HasSubstr("Windows[1].ID"));
    // With a single window 0 is the only valid start, so 1 is out of range.
    EXPECT_THAT(launchErrorOf([] { dialogueOf(R"({"ID": 1})", 1); }), HasSubstr("Set[0].FirstWindow"));
}

TEST(Dialogue, TheWalkFollowsIdsAndSkipsAnswersThatLeadNowhere) {
    // Ids and positions differ on purpose: the walk starts at position 1, which has the id 5. Both
    // answers read "No", but the one with id 2 has no connection and is passed over, so the
    // trigger and the way onward come from id 3.
    const auto call = dialogueOf(R"(
        {"ID": 7, "Text": "Bye"},
        {"ID": 5, "Text": "Well?", "Type": "Choice", "Connections": [2, 3]},
        {"ID": 2, "Text": "No", "Type": "ChoiceAnswer", "TriggerText": "Unused"},
        {"ID": 3, "Text": "No", "Type": "ChoiceAnswer", "Trigger": true, "TriggerText": "IsRed", "Connections": [4]},
        {"ID": 4, "Text": "Pity", "Connections": [7]})",
                                 1);

    EXPECT_EQ(call->GetCurrentDialogue(), "Well?");
    EXPECT_EQ(call->GetChoiceTrigger("No"), "IsRed");
    EXPECT_EQ(call->Next(), 2);
    EXPECT_FALSE(call->NextChoice("Yes"));
    EXPECT_TRUE(call->NextChoice("No"));
    EXPECT_TRUE(call->GetChoices().empty());
    // Choosing "No" leads through id 3 to "Pity", whose connection is id 7. The result is that
    // window's position, 0; after the last window it is -1.
    EXPECT_EQ(call->Next(), 0);
    EXPECT_EQ(call->GetCurrentDialogue(), "Bye");
    EXPECT_EQ(call->Next(), -1);
    EXPECT_FALSE(call->SetTree("Other"));
    // Selecting the tree again rewinds it to its first window, although the walk had reached its
    // end.
    EXPECT_TRUE(call->SetTree("Call"));
    EXPECT_EQ(call->GetCurrentDialogue(), "Well?");
}

TEST(RewardWheels, TheMiddleCoinSlotIsAPercentageRoundedToEven) {
    const MenuVariablesEditor::DayCompletedData wheels;
    // Slot 2 adds 15 percent and rounds a half to the even neighbour: 10 gives 11.5 and then 12,
    // 30 gives 34.5 and then 34, 70 gives 80.5 and then 80. Ordinary rounding would give 35 and
    // 81.
    for (const auto& [slot, coins, reward] :
         {std::tuple{2, 100, 115}, {2, 10, 12}, {2, 30, 34}, {2, 70, 80}, {1, 100, 300}, {7, 100, 200}})
        EXPECT_EQ(wheels.RewardMoney.GetReward(slot, coins), reward) << slot << " " << coins;
    EXPECT_FLOAT_EQ(wheels.RewardItem.GetReward(4, 0.95f), 1);
    EXPECT_FLOAT_EQ(wheels.RewardItem.GetReward(-1, 0.5f), 0.6f);
}

TEST(Prizes, TheirStateLivesUnderTheKeysThatSavedGamesUse) {
    Harness app;
    DayRewardsData rewards;
    rewards.m_DayRewards.resize(2);
    rewards.m_DayRewards[1].ItemType = GameConstants::eItemType::Phone;
    // 3 lies beyond the two rewards and yields the second. It must be the element itself and not a
    // copy, because the checks below compare its address.
    const auto& phone = rewards.GetDayRewardData(3);
    std::vector<bool> claims;
    DayRewardsData::DayRewardData::OnClaimedUpdated.Subscribe(
        [&](const auto&, bool i_Claimed) { claims.push_back(i_Claimed); });

    phone.SetProgression(0.99f);
    EXPECT_EQ(rewards.GetCanClaimInWelcomeScreen(), nullptr);
    // A prize can be claimed only above 0.99; that value itself is not enough.
    phone.SetProgression(0.991f);
    EXPECT_EQ(rewards.GetCanClaimInWelcomeScreen(), &phone);
    EXPECT_TRUE(rewards.IsCanClaimInWelcomeScreen(2));

    // Claiming raises the event, takes the prize off the claimable ones and marks its animation as
    // still to be played, until ClearGoToClaimAnimation is called.
    phone.SetClaimed(true);
    EXPECT_EQ(claims, std::vector{true});
    EXPECT_EQ(rewards.GetCanClaimInWelcomeScreenCount(), 0);
    EXPECT_EQ(rewards.GetNoClaimAnimation(), &phone);
    rewards.ClearGoToClaimAnimation();
    EXPECT_EQ(rewards.GetNoClaimAnimation(), nullptr);

    // The keys are spelled out here because a change to them would lose the progress in existing
    // saves. They end in the item's name, so renaming an enumerator changes them too.
    EXPECT_EQ(Preferences::GetFloat("dayRewardPrizeProgressiondayRewardPrizePhone"), 0.991f);
    EXPECT_EQ(Preferences::GetInt("claimeddayRewardPrizePhone"), 1);
    EXPECT_EQ(Preferences::GetInt("claimAnimationdayRewardPrizePhone"), 1);
    // Clearing writes a key only for the prize that was waiting, not for the unclaimed one.
    EXPECT_FALSE(Preferences::HasKey("claimAnimationdayRewardPrizeCigs"));
}

TEST(StartDate, IsFixedAtTheFirstCallAndAnUnreadableOneCountsAsAbsent) {
    // "12x" begins like a number but does not end as one. The long number still fits into 64 bits,
    // so parsing alone would accept it although it is no usable date.
    for (const char* stored : {"", "yesterday", "12x", "9000000000000000000"}) {
        Harness app;
        const SettingsData::DateTimeData date{.m_UseCurrentDay = true};
        Preferences::SetString(date.k_CurrentTime, stored);

        const auto first = date.DateTimeStart();
        EXPECT_LT(std::chrono::abs(first.time_since_epoch() - Time::Date().time_since_epoch()), std::chrono::days(1))
            << stored;
        app.Run(2);
        // Two seconds later the answer is the same, so the first call must have replaced the
        // unreadable value with the date it returned.
        EXPECT_EQ(date.DateTimeStart(), first) << stored;
    }
}

TEST(RandomPicks, FollowTheirWeightsAndFallBackWithoutAny) {
    Harness app;
    MiniGamesData::WelcomeRoomData::StartAnimationData poses{{{eStartAnimationType::SitOnToilet, 1},
                                                              {eStartAnimationType::Default, 0},
                                                              {eStartAnimationType::RestInBed, 3}}};
    std::map<eStartAnimationType, int> picks;
    std::map<int, int> integers;
    for (int draw = 0; draw < 2000; ++draw) {
        ++picks[poses.GetNewRandomStartAnimation()];
        ++integers[RangeIntValue(2, 4).Value()];
    }
    // The weights 1, 0 and 3 add up to 4, so a quarter of 2000 draws, 500, is expected. The
    // tolerance of 80 is about four standard deviations, which makes a chance failure very rare.
    EXPECT_NEAR(picks[eStartAnimationType::SitOnToilet], 500, 80);
    EXPECT_EQ(picks[eStartAnimationType::Default], 0);
    // Both ends of the range belong to it.
    EXPECT_THAT(integers, testing::ElementsAre(testing::Key(2), testing::Key(3), testing::Key(4)));

    // When the weights add up to nothing, the result is Default, even though the list does not
    // contain it.
    poses.m_StartAnimatioChanceDatas = {{eStartAnimationType::RestInBed, 0}};
    EXPECT_EQ(poses.GetNewRandomStartAnimation(), eStartAnimationType::Default);

    GameConfig::Instance().Read(ConfigNode::Parse(R"({"Settings": {"Gestures": {"Gestures": [
        {"Type": "Z", "ChanceToSpawn": 100}, {"Type": "N", "ChanceToSpawn": 1}]}}})",
                                                  "test.json"));
    MiniGamesData::DrawFightData fight{
        .m_Gestures = {eGestureType::Z, eGestureType::Loop, eGestureType::N, eGestureType::Z}};
    // Z is the gesture to avoid and is left out despite its weight of 100. Loop has no chance in
    // the settings, so N remains as the sole candidate.
    EXPECT_EQ(fight.GetNewRandomGesture(eGestureType::Z), eGestureType::N);
    // Only Z and Loop are left now, neither of which can be picked, and the fallback is Circle.
    fight.m_Gestures.resize(2);
    EXPECT_EQ(fight.GetNewRandomGesture(eGestureType::Z), eGestureType::Circle);
}

TEST(TemplateTable, ServesTheFirstEntryOfAKindAndReportsWhatWasAskedFor) {
    const BuildFunction build = [](SceneObject&) {};
    PrefabsData prefabs;
    auto& table = prefabs.MiniGames;
    table.m_MiniGames = {{eMiniGameType::Room, {"First", build}}, {eMiniGameType::Room, {"Second", build}}};
    // Asking for a missing kind gives an empty template and does not count as a load; the flag
    // turns true with the first one found, and Init clears it.
    EXPECT_FALSE(table.GetPrefab(eMiniGameType::Shell));
    EXPECT_FALSE(table.OneMiniGameLoadedCompleted());
    EXPECT_EQ(table.GetPrefab(eMiniGameType::Room).Name(), "First");
    EXPECT_TRUE(table.OneMiniGameLoadedCompleted());
    table.Init();
    EXPECT_FALSE(table.OneMiniGameLoadedCompleted());

    EXPECT_FALSE(prefabs.Skins.GetSkin("Guard"));
    prefabs.Skins.m_Skins = {{{"Inmates", build}, {"Punk"}}, {{"Staff", build}, {"Cook", "Guard"}}};
    EXPECT_EQ(prefabs.Skins.GetSkin("Guard").Name(), "Staff");
    // An unknown name gets the first entry of the table, while an empty table, as above, gives an
    // empty template.
    EXPECT_EQ(prefabs.Skins.GetSkin("Nobody").Name(), "Inmates");
}

} // namespace
} // namespace Cellblock
