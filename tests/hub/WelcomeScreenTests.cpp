/*
 * Plays the welcome room through a simulated game and checks the prize banner and its vault, the
 * date typed on a new day, and the box for the player's name; the date formatter is called
 * directly, without a game. The prize tests set up what is earned or owned before the room opens,
 * tap objects by name, wait for a state, and then compare the whole vault as one string. The name
 * tests type through the touch input and compare what is stored with what is shown.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "framework/storage/StorageManager.h"
#include "hub/welcome/NewDayAnimation.h"
#include "hub/welcome/StashUIContainer.h"
#include "hub/welcome/StashUIGraphics.h"
#include "hub/welcome/WelcomeRoomClaimPrize.h"
#include "hub/welcome/WelcomeTextAnimation.h"
#include "minigame/core/CultureHelperManager.h"
#include "sdk/local/LocalAdNetwork.h"
#include "support/CellGame.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {
namespace {

using enum CellGame::eState;
using eItem = CellGame::eItem;

/// A letter for each entry: closed, ready to claim, won, or won and new.
std::string vault() {
    std::string looks;
    for (const StashUIContainer* entry : Scene::FindAll<StashUIContainer>()) {
        // The three looks are tested apart from each other, so an entry with two of them active
        // adds two letters and one with none adds nothing. Either shifts the string away from its
        // expected six letters and fails the comparison.
        if (entry->m_Close->Object().IsActiveSelf()) looks += '-';
        if (entry->m_CanClaim->Object().IsActiveSelf()) looks += 'R';
        if (entry->m_Open->Object().IsActiveSelf()) looks += entry->m_Open->IsNew() ? 'N' : 'W';
    }
    return looks;
}

TEST(PrizeBanner, OnlyAWatchedVideoClaimsThePrizeWhichIsThenStashed) {
    CellGame game;
    game.Earn(eItem::Knife).OpenAt(CellGame::k_Noon);
    Sdk::LocalAdNetwork::Script& ads = GetSystem<Sdk::LocalAdNetwork>().Behaviour;
    // With the ad set to be skipped, WatchVideo must fail to claim just as NoVideo does. The
    // banner has to outlive each refusal, since every pass begins by tapping it again.
    ads.IsSkipped = true;
    for (const char* answer : {"NoVideo", "WatchVideo"}) {
        game.Tap("ClaimPrize");
        game.Tap(answer);
        game.Run(1);
        EXPECT_FALSE(game.Prize(eItem::Knife).Claimed()) << answer;
    }

    ads.IsSkipped = false;
    game.Tap("ClaimPrize");
    game.Tap("WatchVideo");
    ASSERT_TRUE(game.WaitFor(AnimationToPrizePlace));
    // The knife is an object of its own only while it travels; once it is in place it is gone and
    // its vault entry shows it, as N.
    EXPECT_TRUE(Visible("Knife"));
    ASSERT_TRUE(game.WaitFor(PrizePlace));
    EXPECT_FALSE(Visible("Knife"));
    EXPECT_EQ(vault(), "--N---");

    game.Tap("CloseVault");
    // This time the vault is opened from the stash, with no banner left to claim. The same entry
    // has lost its new mark, so the third letter goes from N to W.
    ASSERT_TRUE(game.Use(CellGame::eSpot::Stash));
    EXPECT_FALSE(Visible("ClaimPrize"));
    ASSERT_TRUE(game.WaitFor(PrizePlace));
    game.Step();
    EXPECT_EQ(vault(), "--W---");
}

TEST(PrizeBanner, WaitsForTheFirstWordsAndLeadsSeveralPrizesToTheVault) {
    CellGame game;
    game.Earn(eItem::Cigs).Earn(eItem::Pills).Own(eItem::Phone).OpenAt(CellGame::k_FirstVisit);
    game.Run(2);
    EXPECT_FALSE(Visible("ClaimPrizes"));
    game.Tap("ClaimPrizes");
    // The two earned items are counted and the phone, already owned, is not. In the vault they are
    // the two R's, and the phone is the W.
    EXPECT_EQ(Scene::Find<WelcomeRoomClaimPrize>()->m_CountText->Text(), "2");
    ASSERT_TRUE(game.WaitFor(PrizePlace));
    EXPECT_EQ(vault(), "RW--R-");

    game.Tap("ClaimablePrize");
    game.Tap("WatchVideo");
    game.Tap("WonPrize");
    EXPECT_EQ(vault(), "WW--R-");
    game.Tap("BackToVault");
    game.Tap("CloseVault");
    ASSERT_TRUE(game.WaitFor(Idle));
    // One claim of the two leaves a single R, so the banner comes back under its name for one
    // prize, ClaimPrize instead of ClaimPrizes.
    EXPECT_TRUE(Visible("ClaimPrize"));
}

TEST(NewDay, TypesTheDateOfThatDayOfTheSentenceBeforeTheNightLifts) {
    CellGame game;
    // The sentence starts on 28 February of a leap year and the expected date is one day later. A
    // count that gave February 28 days would type Friday, March 1 instead.
    game.Configure(
        R"({"Settings": {"StartDate": {"m_UseCurrentDay": false, "m_Year": 2024, "m_Month": 2, "m_Day": 28}}})");
    game.OpenAt(CellGame::k_Morning);
    // Inactive objects are included because the animation need not be switched on yet when it is
    // looked up.
    const Ref<WelcomeTextAnimation> writing(Scene::Find<WelcomeTextAnimation>(eSearch::IncludeInactive));
    // The night stays dark behind the date until it is all there to read.
    const Ref<CanvasGroup> night(
        Scene::Find<NewDayAnimation>(eSearch::IncludeInactive)->m_Background->Object().Get<CanvasGroup>());
    // Looks in every 0.05 seconds while the new day is on screen: as long as the date is
    // incomplete, the background must be fully opaque. The check after the loop fails if the date
    // was never finished.
    while (Visible("NewDay")) {
        game.Run(0.05f);
        if (writing->m_Date->Text() != "Thursday, February 29") {
            ASSERT_EQ(night->Alpha(), 1);
        }
    }
    EXPECT_EQ(writing->m_Date->Text(), "Thursday, February 29");
}

TEST(DateLabel, ReadsTheAmericanPatternLetters) {
    using namespace std::chrono;
    // Day, month, minutes and seconds have one digit here, so padded and unpadded letters give
    // different texts. The evening's 21 hours show the 24-hour clock, and its year 2005 tells "y"
    // (5) from "yyyyy" (02005).
    const local_seconds morning = local_days{2024y / March / 5} + 9h + 7min + 3s;
    const local_seconds evening = local_days{2005y / December / 25} + 21h + 30min;
    // A pattern of one letter names a whole standard format: "d" alone gives 3/5/2024, while the d
    // in "MMMM d" is just the day. A percent sign makes a lone letter an ordinary one again, so
    // "%y" gives 5. Quotes and backslashes keep letters as they are, and an unclosed quote runs to
    // the end.
    const struct {
        local_seconds Date;
        std::string_view Pattern, Text;
    } cases[] = {
        {morning, "dddd, MMMM d", "Tuesday, March 5"},
        {morning, "MMMM d, yyyy", "March 5, 2024"},
        {morning, "ddd dd MMM yy", "Tue 05 Mar 24"},
        {morning, "M/d/y", "3/5/24"},
        {evening, "MM-dd yyyyy", "12-25 02005"},
        {evening, "%y", "5"},
        {morning, "d 'of' MMMM", "5 of March"},
        {morning, R"("day" d, \d)", "day 5, d"},
        {morning, "'unclosed d", "unclosed d"},
        {morning, "h:mm:ss tt", "9:07:03 AM"},
        {evening, "HH:mm t", "21:30 P"},
        {morning, "d", "3/5/2024"},
        {morning, "D", "Tuesday, March 5, 2024"},
        {morning, "M", "March 5"},
        {morning, "y", "March 2024"},
        {morning, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CultureHelperManager::FormatDate(c.Date, c.Pattern), c.Text) << c.Pattern;
}

TEST(PlayerName, ItsBoxLeavesTheBuffMeterAndItsIconInSight) {
    CellGame game;
    game.OpenAt(CellGame::k_Noon);
    ASSERT_TRUE(game.WaitFor(Idle));
    const Rect name = Scene::Find<TextField>()->Object().Get<RectTransform>()->ScreenRect();
    const auto* meter = Scene::FindByName("BuffMeter");
    ASSERT_TRUE(meter);
    for (const RectTransform* part : meter->GetAllInChildren<RectTransform>()) {
        const Rect rect = part->ScreenRect();
        // Two rectangles are apart if one lies wholly past the other on either axis; edges that
        // merely touch count as apart.
        const bool isApart = rect.Max.y <= name.Min.y || rect.Min.y >= name.Max.y || rect.Max.x <= name.Min.x ||
                             rect.Min.x >= name.Max.x;
        EXPECT_TRUE(isApart) << part->Object().Name() << " lies under the name";
    }
}

TEST(PlayerName, WhateverIsTypedIsStoredAndShownAsTextAndNothingBecomesTheDefault) {
    CellGame game;
    game.OpenAt(CellGame::k_Noon);
    const std::string usual = StorageManager::Instance().PlayerName();
    // Looked up anew at each use, because the relaunch in the loop builds the scene again and a
    // kept pointer would outlive its field.
    const auto field = [] { return Scene::Find<TextField>(); };
    const auto retype = [&](const std::string& i_Name) {
        game.Tap("PlayerName");
        // Emptied between the tap and the typing, so that the box holds i_Name alone and not the
        // old name with the new one added.
        field()->SetText("");
        ASSERT_TRUE(game.Play(game.Touch().Type(i_Name)));
        game.Step(2);
    };

    for (const std::string& name :
         {std::string("{0} <b>Al</b> <color=#f"), std::string("Вася 囚人 😎'); --"), std::string(3000, 'W')}) {
        retype(name);
        // The relaunch makes the name come back from storage. The samples hold a format
        // placeholder, rich text tags, a quote, several scripts and 3000 wide letters, and each
        // must return unchanged.
        game.Relaunch();
        ASSERT_TRUE(game.WaitForMiniGame(GameConstants::eMiniGameType::Room));
        EXPECT_EQ(StorageManager::Instance().PlayerName(), name);
        EXPECT_EQ(field()->m_Label->Text(), name);
        EXPECT_FALSE(field()->m_Label->m_Style.RichText);
        EXPECT_LE(field()->m_Label->TextSize().x, field()->m_Label->Rectangle().Size().x) << "it fits its box";
    }
    retype("");
    // The default read before any typing comes back, not the last name stored, which was the 3000
    // letters.
    EXPECT_EQ(field()->Text(), usual);
}

} // namespace
} // namespace Cellblock
