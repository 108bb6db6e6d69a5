/*
 * Builds a claim button with a swinging reward arrow and checks that the reward follows the
 * arrow's position when the button is tapped. The first tap's ad is closed early and pays nothing,
 * the second is watched to the end and pays. The whole course runs once with IsUseCollectables on
 * and once with it off.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/kit/Widgets.h"
#include "framework/collectables/CoinSender.h"
#include "framework/collectables/CollectableSender.h"
#include "framework/storage/StorageManager.h"
#include "minigame/world/Rotator.h"
#include "minigame/world/Scaler.h"
#include "services/ads/widgets/Button_ClaimMoney_RV_1.h"
#include "support/ServicesGame.h"

namespace Cellblock {
namespace {

void buildClaim(SceneObject& i_Root) {
    SceneObject& canvas = AddScreenCanvas(i_Root, "Canvas", eCanvasOrder::Popups);
    auto& claim = i_Root.Add<Button_ClaimMoney_RV_1>();
    // Four bounds make three sectors. The arrow below starts at 44, just inside the first bound.
    claim.m_MultiplierAngles = {45, 15, -15, -45};
    claim.m_ClaimRV = AddButton<ExtendedButton_RV>(canvas, "ClaimMoney", "", At::Centre());
    SceneObject& button = claim.m_ClaimRV->Object();
    // Both kinds of sender are filled in because the test runs with either setting.
    claim.m_MultipliedCoinSender = button.Add<CollectableSender>();
    claim.m_MultipliedCoinSender->m_CollectableIcon = RectTransform::Of(button);
    claim.m_MultipliedCoinSenderLegacy = button.Add<CoinSender>();
    claim.m_MultipliedCoinSenderLegacy->m_CoinIcon = RectTransform::Of(button);
    claim.m_CoinGroupScaler = canvas.AddChild("Coin Group Reward").Add<Scaler>();
    claim.m_RewardArrowTransform = canvas.AddChild("Reward Arrow", {}, {0, 0, 44});
    claim.m_RewardArrowRotator = claim.m_RewardArrowTransform->Add<Rotator>();
    claim.m_RewardArrowRotator->FinalLocalRotation = {0, 0, -88};
    claim.m_RewardArrowRotator->LoopCount = Tween::k_Endless;
    claim.m_RewardArrowRotator->LoopType = eLoopType::Yoyo;
}

TEST(ClaimMoney, PaysByTheMultiplierUnderTheNeedleAtTheTap) {
    // A std::string rather than a literal, so that + can join it into the JSON below.
    for (const std::string usesCollectables : {"true", "false"}) {
        ServicesGame game;
        game.Configure(R"({"HUD": {"IsUseCollectables": )" + usesCollectables + "}}");
        game.Start();
        auto& claim = Scene::Build("Claim", buildClaim).Require<Button_ClaimMoney_RV_1>();
        std::string heard;
        claim.Set(
            50, {}, [&] { heard += "success "; }, [&] { heard += "failed "; }, [&] { heard += "landed"; });
        // The amount changes with the arrow, so the tap has to follow as soon as the wanted amount
        // is up and the button is free. From a base of 50, 150 means a multiplier of 3 and 200 one
        // of 4.
        const auto tapAt = [&](int i_Amount) {
            ASSERT_TRUE(game.RunUntil([&] { return claim.m_MoneyToReceivedRV() == i_Amount && CanTap("ClaimMoney"); }));
            game.Drum("ClaimMoney", 1);
        };

        tapAt(150);
        game.Tap("CloseAd");
        game.Run(0.2f);
        // The arrow is moving again after the failed ad, and the offer has gone from 150 to 100.
        EXPECT_EQ(claim.m_MoneyToReceivedRV(), 100);
        // Read after the failed attempt, so the difference covers the second claim alone.
        const int before = StorageManager::Instance().CoinsAmount();
        tapAt(200);
        game.Run(9);
        EXPECT_EQ(StorageManager::Instance().CoinsAmount() - before, 200);
        EXPECT_EQ(heard, "failed success landed");
    }
}

} // namespace

} // namespace Cellblock
