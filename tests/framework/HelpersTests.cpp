/*
 * Exercises the framework's small helpers one by one: splines, value and container utilities,
 * authored dictionaries, type lookup, file tools, resources, name search, screen metrics and store
 * links. The tests share no fixture. Those that need scene objects, the data folder or a launched
 * game create their own harness, while the rest call the helpers directly. Most of the checks sit
 * on boundaries, such as empty input, destroyed objects, duplicate keys and paths that leave the
 * data folder.
 */
#include "engine/platform/Device.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/eTags.h"
#include "framework/util/CatmullRom2D.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/Money.h"
#include "framework/util/ResourcesObject.h"
#include "framework/util/ScreenData.h"
#include "framework/util/Utils.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Cellblock {
namespace {

// Boost.Describe records the enumerators along with the type, which lets the enum's length be
// counted without a sentinel member.
BOOST_DEFINE_ENUM_CLASS(eThree, One, Two, Three)

TEST(Spline, PassesThroughItsControlPointsOnCatmullRomTangents) {
    // Four samples per segment on an open curve: the three points used below make two segments and
    // so 8 samples.
    CatmullRom2D spline(4, false);
    // Asking before the first update and updating with no points are both errors, whereas a single
    // point is accepted and gives an empty curve of length 0.
    EXPECT_THROW(spline.GetPoisitions(), std::logic_error);
    EXPECT_THROW(spline.Update(std::vector<Vec2>{}), std::invalid_argument);
    spline.Update({{5, 5}});
    EXPECT_TRUE(spline.GetPoisitions().empty());
    EXPECT_EQ(spline.Distance(), 0);

    spline.Update({{0, 0}, {8, 0}, {8, 8}});
    const std::vector<Vec2>& samples = spline.GetPoisitions();
    ASSERT_EQ(samples.size(), 8u);
    // Halfway along the first segment the tangents are (4, 0) and (4, 4), half the distance
    // between neighbouring points. The end tangent weighs -0.125 there, so y is -0.125 * 4 = -0.5.
    EXPECT_EQ(samples[2], Vec2(4, -0.5f));
    EXPECT_EQ(samples[4], Vec2(8, 0));
    // The last segment of an open curve is spaced to land on the final control point, which no
    // later segment would supply.
    EXPECT_EQ(samples[7], Vec2(8, 8));

    // Closing the curve adds a third segment back to the start, hence 3 * 4 = 12 samples ending at
    // (0, 0).
    spline.Update(4, true);
    EXPECT_EQ(spline.GetPoisitions().size(), 12u);
    EXPECT_EQ(spline.GetPoisitions().back(), Vec2(0, 0));
}

TEST(Spline, IsMeasuredAlongItsSamples) {
    CatmullRom2D spline(4, false);
    spline.Update({{0, 0}, {10, 0}});
    EXPECT_FLOAT_EQ(spline.Distance(), 10);
    // On this straight line x equals the distance travelled; distances before the start or past
    // the end are held at 0 and 10.
    for (const auto& [distance, x] : {std::pair{-1.f, 0.f}, {4.f, 4.f}, {11.f, 10.f}})
        EXPECT_NEAR(spline.GetPosition(distance).x, x, 1e-4f);
}

TEST(Spline, SamplesEachControlPointAndTakesObjectsLocalPlaces) {
    CatmullRom2D spline(4, false);
    spline.Update({{0, 0}, {8, 0}, {8, 8}});
    std::vector<Vec2> atControls;
    for (const auto& sample : spline.GetControlPoints()) atControls.push_back(sample.position);
    EXPECT_THAT(atControls, testing::ElementsAre(Vec2(0, 0), Vec2(8, 0), Vec2(8, 8)));
    EXPECT_EQ(spline.GetPoints()[2].position, spline.GetPoisitions()[2]);
    // Drawn before the harness exists, so this call has to work without a running application.
    spline.DrawSpline(Color::Hex(0xff0000));

    Harness app;
    SceneObject& root = Scene::Create("Root");
    // The root is moved off the origin to tell local from world places: the curve must end at (3,
    // 3), not (8, 8).
    root.SetPosition({5, 5, 5});
    std::vector<Ref<SceneObject>> objects{root.AddChild("A", {0, 0, 1}), root.AddChild("B", {3, 0, 1})};
    // Built from objects, a curve needs at least three of them, and a resolution of 1 is refused
    // as well.
    EXPECT_THROW(CatmullRom2D(objects, 4, false), std::invalid_argument);
    objects.emplace_back(root.AddChild("C", {3, 3, 1}));
    EXPECT_THROW(CatmullRom2D(objects, 1, false), std::invalid_argument);
    EXPECT_EQ(CatmullRom2D(objects, 4, false).GetPoisitions().back(), Vec2(3, 3));
}

TEST(ValueHelpers, KeepToTheirEdges) {
    EXPECT_TRUE(ComparableExtensions::IsBetweenInclusive(1, 1, 3) && ComparableExtensions::IsBetweenInclusive(3, 1, 3));
    EXPECT_FALSE(ComparableExtensions::IsBetweenInclusive(3.5f, 1.f, 3.f));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)) &&
                StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(BoolExtensions::Toggle(false));
    bool flag = true;
    Utils::ToggleBool(flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(Utils::GetEnumLength<eThree>(), 3);

    // A half is rounded away from zero as the amount is written, not as the binary number holds it.
    for (const auto& [amount, money] : {std::pair{2.675, 2.68},
                                        {-2.675, -2.68},
                                        {1.005, 1.01},
                                        {0.125, 0.13},
                                        {2.674999, 2.67},
                                        {-0.004, 0.0},
                                        {7.0, 7.0},
                                        {1e16, 1e16}})
        EXPECT_EQ(Money(amount).Value, money) << amount;
    EXPECT_EQ(double(Money(3.14159)), 3.14);

    Harness app;
    Ref<SceneObject> gone = Scene::Create("Gone"), kept = Scene::Create("Kept");
    EXPECT_TRUE(ObjectExtensions::HasValue(gone));
    gone->Destroy();
    // A step passes between the destruction and the question, so nothing is promised about the
    // reference within the same frame.
    app.Step();
    EXPECT_FALSE(ObjectExtensions::HasValue(gone));
    // Holds both kinds of empty reference, one whose object was destroyed and one never set. Both
    // must go, while the repeated live entry stays twice.
    std::vector<Ref<SceneObject>> list{gone, kept, {}, kept};
    Utils::ClearNullInList(list);
    EXPECT_EQ(list, (std::vector<Ref<SceneObject>>{kept, kept}));
    std::map<int, Ref<SceneObject>> byNumber{{1, gone}, {2, kept}};
    Utils::ClearNullInDic(byNumber);
    EXPECT_THAT(byNumber, testing::ElementsAre(testing::Key(2)));
    // Starts as a null pointer, so the helper has to create the map as well as leave it empty.
    std::unique_ptr<std::map<int, int>> made;
    Utils::InitAndClearDic(made);
    EXPECT_TRUE(made && made->empty());

    int visits = 0;
    ForEach2(list, [&](const Ref<SceneObject>& i_Object) { visits += i_Object == kept; });
    EXPECT_EQ(visits, 2);
}

TEST(AuthoredDictionary, PairsItsListsByIndexAndWritesThemBack) {
    SerializedDictionary<eTags, int> tags;
    ReadValue(ConfigNode::Parse(R"({"valueData": [1, 2, 3, 4], "keyData": ["Player", "Police", "Player"]})", "test"),
              tags);
    // Pairs are made by position: the second Player replaces the first, giving 3 instead of 1, and
    // the fourth value waits unused because it has no key.
    EXPECT_THAT(tags, testing::UnorderedElementsAre(testing::Pair(eTags::Player, 3), testing::Pair(eTags::Police, 2)));
    tags.keyData.push_back(eTags::Bullet);
    tags.OnAfterDeserialize(); // a value for it now
    EXPECT_EQ(tags.at(eTags::Bullet), 4);
    // Writing back rebuilds both lists from the map, so the four authored keys shrink to three and
    // the cleared values return.
    tags.valueData.clear();
    tags.OnBeforeSerialize();
    EXPECT_EQ(tags.valueData.size(), 3u);
    EXPECT_EQ(tags.keyData.size(), 3u);
}

TEST(GameTypes, AreFoundByNameInTheOrderAsked) {
    EXPECT_EQ(Utils::GetTypeByString({}), nullptr);
    EXPECT_FALSE(Utils::TypeExists({"Cellblock::Nothing"}));
    // Names are tried in the order given: the unknown first one is passed over, and the search
    // stops before the third.
    const GameType* found =
        Utils::GetTypeByString({"Nothing", "Cellblock::Sdk::Social", "Cellblock::Sdk::AdMediation"});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, "Cellblock::Sdk::Social");
    EXPECT_THAT(Utils::GetFieldValue("Cellblock::Sdk::MobileAnalytics", "k_Version"),
                testing::Optional(testing::StartsWith("local")));
    // An unknown field and an unknown type give the same empty result, so a caller can't tell them
    // apart.
    EXPECT_EQ(Utils::GetFieldValue("Cellblock::Sdk::MobileAnalytics", "k_Nothing"), std::nullopt);
    EXPECT_EQ(Utils::GetFieldValue("Nothing", "k_Version"), std::nullopt);
}

TEST(DataFolderTools, CopyAndDeleteOnlyInsideTheDataFolder) {
    Harness app;
    namespace fs = std::filesystem;
    const fs::path data = Application::Options().DataFolder;
    fs::create_directories(data / "from/inner");
    std::ofstream(data / "from/a.txt") << "a";
    std::ofstream(data / "from/inner/b.txt") << "b";

    // Missing parents of the destination are created, and both counters include nested content:
    // two files, and the two folders from and inner.
    EXPECT_TRUE(Utils::CopyFolder("from", "to/copy"));
    EXPECT_TRUE(fs::exists(data / "to/copy/inner/b.txt"));
    EXPECT_EQ(Utils::CopiedFiles.Value(), 2);
    EXPECT_EQ(Utils::CopiedFolders.Value(), 2);
    EXPECT_TRUE(Utils::CopyFile("from/a.txt", "single/a.txt"));
    EXPECT_FALSE(Utils::CopyFile("from/missing.txt", "single/b.txt"));

    // Each path is refused for its form: one climbs out directly, one is absolute although it
    // points inside the folder, and one climbs out only after its dots are resolved.
    for (const fs::path& outside : {fs::path("../escaped"), data / "from", fs::path("from/../../escaped")}) {
        EXPECT_FALSE(Utils::CopyFolder("from", outside)) << outside;
        EXPECT_FALSE(Utils::CopyFile("from/a.txt", outside)) << outside;
        EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath(outside)) << outside;
    }
    EXPECT_FALSE(fs::exists(data.parent_path() / "escaped"));
    EXPECT_TRUE(fs::exists(data / "from"));
    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("to"));
    EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath("to"));
    // These three spellings all resolve to the data folder itself, which may be neither removed
    // nor copied.
    for (const char* folderItself : {".", "from/..", "./"}) {
        EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath(folderItself)) << folderItself;
        EXPECT_FALSE(Utils::CopyFolder(folderItself, "to/all")) << folderItself;
    }
    // A folder copied into its own subfolder would keep meeting its own output, so that is
    // refused, as is copying it onto itself.
    EXPECT_FALSE(Utils::CopyFolder("from", "from/inner/copy"));
    EXPECT_FALSE(Utils::CopyFolder("from", "from"));
    EXPECT_TRUE(fs::exists(data / "from/a.txt"));
}

TEST(Resources, BuildWhatIsRegisteredUnderThePath) {
    Harness app;
    Resources::Register("Props/Bucket", {"Bucket", [](SceneObject&) {}});
    // The two paths disagree on purpose: only m_Path is used for the lookup, and nothing is
    // registered under Props/Mop.
    ResourcesObject bucket{.m_FullPath = "Assets/Resources/Props/Bucket", .m_Path = "Props/Mop"};
    EXPECT_EQ(Utils::InstantiateResourcesObject(bucket), nullptr);
    bucket.SetPath("Props/Bucket");
    const SceneObject* built = Utils::InstantiateResourcesObject(bucket);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Name(), "Bucket");
}

TEST(FindingByName, ADirectChildComesFirstButFindObjectTakesTheLast) {
    Harness app;
    SceneObject& root = Scene::Create("Root");
    SceneObject& panel = root.AddChild("Panel");
    SceneObject& deep = panel.AddChild("Label");
    EXPECT_EQ(FindDeepChild(&root, "Label"), &deep);

    SceneObject& direct = root.AddChild("Label");
    // Being inactive does not hide the direct child from FindDeepChild, but it does from
    // FindObject when the third argument is false.
    direct.SetActive(false);
    EXPECT_EQ(FindDeepChild(&root, "Label"), &direct);
    EXPECT_EQ(FindDeepChild(&root, "Panel/Label"), &deep);
    EXPECT_EQ(FindDeepChild(nullptr, "Label"), nullptr);
    EXPECT_EQ(FindObject(root, "Label", false), &deep);
    // The last argument widens the search from the panel to the whole tree, where the direct child
    // comes after the nested one.
    EXPECT_EQ(FindObject(panel, "Label", true, true), &direct);
}

TEST(ScreenMetrics, AnUnknownDensityIsATypicalPhones) {
    ScreenData screen;
    screen.CalculateData({1080, 1920}, 0);
    // With the density given as 0, 320 dots per inch are assumed: 1080 / 320 = 3.375 and 1920 /
    // 320 = 6.
    EXPECT_EQ(screen.m_ScreenSizeInch, Vec2(3.375f, 6));
    EXPECT_EQ(screen.m_FinalRes, Vec2(1080, 1920));
    EXPECT_EQ(screen.Scaling, 1);
}

TEST(StorePage, OpensOnlyWithAnId) {
    // Declared before the harness so that it is destroyed after it, as the subscribed handler
    // keeps a reference to this list.
    std::vector<std::string> urls;
    GameHarness game;
    game.Launch();
    Device::OnUrlOpened.Subscribe([&](const std::string& i_Url) { urls.push_back(i_Url); });
    // The first id alone decides here: without it no page opens, even though the second is given.
    Utils::OpenUrlStore("", "12345");
    Utils::OpenUrlStore("com.example.cellblock", "");
    EXPECT_THAT(urls, testing::ElementsAre("market://details?id=com.example.cellblock"));
}

} // namespace
} // namespace Cellblock
