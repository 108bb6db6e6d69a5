#include "engine/platform/Device.h"
#include "framework/util/CatmullRom2D.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/ScreenData.h"
#include "framework/util/Utils.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

TEST(Spline, PassesThroughItsControlPointsOnCatmullRomTangents) {
    CatmullRom2D spline(4, false);
    EXPECT_THROW(spline.GetPoisitions(), std::logic_error);
    EXPECT_THROW(spline.Update({}), std::invalid_argument);
    spline.Update({{5, 5}});
    EXPECT_TRUE(spline.GetPoisitions().empty());
    EXPECT_EQ(spline.Distance(), 0);

    spline.Update({{0, 0}, {8, 0}, {8, 8}});
    const std::vector<Vec2>& samples = spline.GetPoisitions();
    ASSERT_EQ(samples.size(), 8u);
    EXPECT_EQ(samples[2], Vec2(4, -0.5f));
    EXPECT_EQ(samples[4], Vec2(8, 0));
    EXPECT_EQ(samples[7], Vec2(8, 8));

    spline.Update(4, true);
    EXPECT_EQ(spline.GetPoisitions().size(), 12u);
    EXPECT_EQ(spline.GetPoisitions().back(), Vec2(0, 0));
}

TEST(Spline, IsMeasuredAlongItsSamples) {
    CatmullRom2D spline(4, false);
    spline.Update({{0, 0}, {10, 0}});
    EXPECT_FLOAT_EQ(spline.Distance(), 10);
    for (const auto& [distance, x] : {std::pair{-1.f, 0.f}, {4.f, 4.f}, {11.f, 10.f}})
        EXPECT_NEAR(spline.GetPosition(distance).x, x, 1e-4f);
}

TEST(FindingByName, ADirectChildComesFirstButFindObjectTakesTheLast) {
    Harness app;
    SceneObject& root = Scene::Create("Root");
    SceneObject& panel = root.AddChild("Panel");
    SceneObject& deep = panel.AddChild("Label");
    EXPECT_EQ(FindDeepChild(&root, "Label"), &deep);

    SceneObject& direct = root.AddChild("Label");
    direct.SetActive(false);
    EXPECT_EQ(FindDeepChild(&root, "Label"), &direct);
    EXPECT_EQ(FindDeepChild(&root, "Panel/Label"), &deep);
    EXPECT_EQ(FindDeepChild(nullptr, "Label"), nullptr);
    EXPECT_EQ(FindObject(root, "Label", false), &deep);
    EXPECT_EQ(FindObject(panel, "Label", true, true), &direct);
}

TEST(ScreenMetrics, AnUnknownDensityIsATypicalPhones) {
    ScreenData screen;
    screen.CalculateData({1080, 1920}, 0);
    EXPECT_EQ(screen.m_ScreenSizeInch, Vec2(3.375f, 6));
}

TEST(StorePage, OpensOnlyWithAnId) {
    std::vector<std::string> urls;
    GameHarness game;
    game.Launch();
    Device::OnUrlOpened.Subscribe([&](const std::string& i_Url) { urls.push_back(i_Url); });
    Utils::OpenUrlStore("", "12345");
    Utils::OpenUrlStore("com.example.cellblock", "");
    EXPECT_THAT(urls, testing::ElementsAre("market://details?id=com.example.cellblock"));
}

} // namespace
} // namespace Cellblock
