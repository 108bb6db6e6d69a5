/*
 * Builds small free-run scenes in code and checks the jail's entries, its exits, the guiding
 * arrows, the view from behind and the boss's phone call, then plays one real level through. The
 * fixtures over EmptyStage share a shape: a helper launches and builds the scene, and the test
 * then moves the player, switches objects or raises the static events that the game's own parts
 * would raise, steps the game and reads the result. The static recipe in FreeRunV2 and the
 * GameConfig are the state that passes between a test and the code it drives. Both count from the
 * moment a scene starts, so settings go in through Configure before the build, while the recipe is
 * written after the launch and before the build.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/ArrowFreeRunMission.h"
#include "hub/freerun/ArrowsRootController.h"
#include "hub/freerun/FreeRunBehindViewController.h"
#include "hub/freerun/FreeRunV2Jail.h"
#include "hub/freerun/FreeRunV2Yard.h"
#include "hub/freerun/MarkerFreeRunV2Exit.h"
#include "hub/freerun/Screen_FreeRun.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/yard/phoneboss/BossCallFreeRun.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/chat/Screen_CallPhone.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {
namespace {

using eEntry = FreeRunV2::ePlayerEnterPosition;
using eStage = FreeRunV2::eFreeRunStage;
using eCompletedType = MiniGamePartBase::eCompletedType;

// Shared by the gym entry's point, the gym camera's pose and the check on where the player lands.
// It lies off the origin, where the player is made, so a player who was not moved fails that
// check.
constexpr Vec3 k_GymDoor{5, 0, 5};

/// A jail with one entry of its own, the gym's, and a default one; two mission records for the same kind; green and
/// yellow arrow targets, of which one of each is switched off.
class FreeRunJail : public EmptyStage {
protected:
    // The defaults describe a fresh visit with one green marker open. Passing true for the
    // checkpoint stands for a green game that resumes, and passing false for the last argument
    // closes the one green target that the mission record leaves alone.
    void buildJail(eEntry i_Entry, bool i_IsLoadMiniGameCheckPoint = false, bool i_IsGreenOpen = true) {
        launch(); // whose start forgets the recipe
        // The jail reads both statics when it starts, so they have to be written before build()
        // makes it.
        FreeRunV2::s_PlayerEnterPosition = i_Entry;
        FreeRunV2::s_LoadMiniGameCheckPoint = i_IsLoadMiniGameCheckPoint;
        build([=, this](SceneObject& i_Root) {
            auto& jail = i_Root.AddChild("Jail").Add<FreeRunV2Jail>();
            m_Jail = jail;
            m_Player = AddPlayer(i_Root, {}).Mover;
            jail.m_PlayerMoveController = m_Player;
            UniversalMainCameraController& zones = AddCameraZones(i_Root, {.Time = 0});
            AddCameraZone(zones, "Gym", {.At = k_GymDoor, .Time = 0});
            // This zone has a trigger box and the gym's has none, a difference that the bird view
            // test relies on. The box lies away from the origin, so the player does not stand in
            // it at the start.
            AddCameraZone(zones, "Smoke", {}, AddTriggerBox(i_Root, "SmokeZone", {-5, 0, 0}, Vec3(2)));
            jail.m_UniversalMainCameraController = zones;
            jail.m_BirdView = AddCameraPose(i_Root, "BirdView", {.Pitch = 70});

            m_GymThing = i_Root.AddChild("GymThing");
            m_DefaultThing = i_Root.AddChild("DefaultThing");
            // Both begin switched off, so finding one active proves that its record was applied.
            for (SceneObject* thing : {m_GymThing.Get(), m_DefaultThing.Get()}) thing->SetActive(false);
            // Two records share the gym's entry, and the second would put the player at (-9, 0, 0)
            // without a camera or objects. Landing at the gym door therefore shows that the first
            // match wins.
            jail.m_PlayerPositions = {
                {eEntry::JailGym,
                 AddPoint(i_Root, "AtGym", k_GymDoor, 90),
                 false,
                 FreeRunV2Base::eCameraName::Gym,
                 {m_GymThing}},
                {eEntry::JailGym, AddPoint(i_Root, "Elsewhere", {-9, 0, 0})},
            };
            // The default record gets objects but no point, which is why an entry that falls back
            // to it leaves the player at the origin.
            jail.m_DefaultPlayerPosition.EnableGOs = {m_DefaultThing};

            m_First = i_Root.AddChild("First");
            m_Second = i_Root.AddChild("Second");
            for (SceneObject* thing : {m_First.Get(), m_Second.Get()}) thing->SetActive(false);
            // The kind comes from the level that is running, so the mission records below match it
            // whatever level launch() starts.
            const auto kind = GameConfig::Instance().Levels.GetCurentMiniGame().FreeRunGameType;
            // Both records name the same kind and differ in the object they switch on, so a lookup
            // that took the last match, or applied both, would show in m_Second.
            jail.m_MiniGameGameObjectsController.m_MiniGameGameObjectsData = {{{kind}, {m_First}, {}},
                                                                              {{kind}, {m_Second}, {}}};

            SceneObject& yellows = i_Root.AddChild("Yellows");
            m_Yellow = AddPoint(yellows, "Yellow", {30, 0, 0});
            // This target is off from the start and gets no arrow, whereas GreenOff below starts
            // on and is closed by the mission record.
            AddPoint(yellows, "YellowOff", {-30, 0, 0}).SetActive(false);
            SceneObject& greens = i_Root.AddChild("Greens");
            m_Green = AddPoint(greens, "Green", {0, 0, 40});
            m_Green->SetActive(i_IsGreenOpen);
            m_GreenOff = AddPoint(greens, "GreenOff", {0, 0, -40});
            // Filled in afterwards because m_GreenOff does not exist yet when the records are
            // written. If the arrows were handed out before this record was applied, GreenOff
            // would still count as an open green target, and the arrow lists would differ.
            jail.m_MiniGameGameObjectsController.m_MiniGameGameObjectsData[0].m_DisableGOs = {m_GreenOff};
            m_Exit = AddPoint(i_Root, "Exit", {0, 0, 60});
            jail.m_ArrowsData = {yellows, {}, greens, m_Exit};
        });
    }

    /// The targets of the yellow and the green arrows, in the order they were made.
    static std::pair<std::vector<std::string>, std::vector<std::string>> arrowTargets() {
        // The first list holds the yellow targets and the second the rest, sorted by the arrow
        // object's name. Targets are given by name, so a test can compare whole lists, order
        // included.
        std::pair<std::vector<std::string>, std::vector<std::string>> targets;
        const auto* screen = MenuManager::Instance().GetMenuScreen<Screen_FreeRun>();
        for (const SceneObject* arrow : screen->ArrowsRootController->m_Root->Object().Children()) {
            auto& list = arrow->Name() == "YellowArrow" ? targets.first : targets.second;
            list.push_back(arrow->Require<ArrowFreeRunMission>().m_LookTransform->Name());
        }
        return targets;
    }

    // The build callback in buildJail fills these, so they are empty until it has run.
    Ref<FreeRunV2Jail> m_Jail;
    Ref<PlayerMoveController> m_Player;
    Ref<SceneObject> m_GymThing, m_DefaultThing, m_First, m_Second, m_Yellow, m_Green, m_GreenOff, m_Exit;
};

// Besides place, heading, camera and objects, a recorded entry leaves the joystick usable at once
// and brings no start hint. That absence is watched for half a second, since a single look could
// come before a late hint.
TEST_F(FreeRunJail, AnEntryTakesItsFirstRecordWithItsPlaceZoneAndObjects) {
    buildJail(eEntry::JailGym);
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.01f, k_GymDoor));
    EXPECT_NEAR(m_Player->Object().EulerAngles().y, 90, 0.1f);
    EXPECT_EQ(CameraRoot::Instance().LastCameraAnimationName, "Gym");
    EXPECT_TRUE(m_GymThing->IsActiveSelf());
    EXPECT_FALSE(m_DefaultThing->IsActiveSelf());
    EXPECT_TRUE(m_Player->InputWorks());
    EXPECT_FALSE(m_Game.RunUntil(
        [] { return Scene::Find<Screen_SimpleMove>()->m_StartHint.Root->Object().IsActiveSelf(); }, 0.5f));
}

// The smoke entry has a camera zone in this jail but no position record, so a zone of that name
// alone is not enough to pick a place.
TEST_F(FreeRunJail, AnEntryWithoutARecordTakesTheDefaultOneAndKeepsThePlayerWhereHeStands) {
    buildJail(eEntry::JailSmoke);
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.01f, Vec3(0)));
    EXPECT_TRUE(m_DefaultThing->IsActiveSelf());
    EXPECT_FALSE(m_GymThing->IsActiveSelf());
}

TEST_F(FreeRunJail, TheDefaultEntryShowsTheJoystickHint) {
    buildJail(eEntry::JailDefault);
    EXPECT_TRUE(
        m_Game.RunUntil([] { return Scene::Find<Screen_SimpleMove>()->m_StartHint.Root->Object().IsActiveSelf(); }));
}

// The five steps give the screen time to open, so that finding it closed means something.
TEST_F(FreeRunJail, AGreenGameThatResumesOpensNoJoystick) {
    buildJail(eEntry::JailDefault, true);
    m_Game.Step(5);
    EXPECT_FALSE(MenuManager::Instance().GetMenuScreen<Screen_SimpleMove>()->IsOpen());
}

// YellowOff must be missing from the yellow list and the exit must come after the real yellow
// target. The exit's colour depends on how many greens are open once the mission record has been
// applied.
TEST_F(FreeRunJail, TheMissionsFirstRecordSwitchesItsObjectsBeforeTheArrowsAreHandedOut) {
    buildJail(eEntry::JailDefault);
    EXPECT_TRUE(m_First->IsActiveSelf());
    EXPECT_FALSE(m_Second->IsActiveSelf());
    // The switched-off green target leaves one green, so the exit's arrow is yellow.
    EXPECT_EQ(arrowTargets(), std::pair(std::vector<std::string>{"Yellow", "Exit"}, std::vector<std::string>{"Green"}));
}

// Green is closed by the argument and GreenOff by the mission record, which leaves no open green,
// so the exit moves from the yellow list to the green one.
TEST_F(FreeRunJail, WithoutAnOpenGreenMarkerTheExitGetsTheGreenArrow) {
    buildJail(eEntry::JailDefault, false, false);
    EXPECT_EQ(arrowTargets(), std::pair(std::vector<std::string>{"Yellow"}, std::vector<std::string>{"Exit"}));
}

TEST_F(FreeRunJail, WithTheArrowsSwitchedOffTheScreenOpensWithoutAny) {
    m_Game.Configure([](GameConfig& io_Config) { io_Config.GamePlay.FreeRunArrow.IsWork = false; });
    buildJail(eEntry::JailDefault);
    EXPECT_TRUE(MenuManager::Instance().GetMenuScreen<Screen_FreeRun>()->IsOpen());
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the template's angle brackets.
    EXPECT_EQ(arrowTargets(), (std::pair<std::vector<std::string>, std::vector<std::string>>{}));
}

// The default camera and the smoke zone both go over to the bird view, and the smoke trigger is
// switched off. The gym keeps its own camera.
TEST_F(FreeRunJail, TheBirdViewTakesOverTheZonesOfTheOpenFloors) {
    buildJail(eEntry::JailDefault);
    const UniversalMainCameraController& zones = *m_Jail->m_UniversalMainCameraController;
    EXPECT_EQ(zones.DefaultCamera.Get(), m_Jail->m_BirdView.Get());
    EXPECT_EQ(zones.GetCameraAnimation("Smoke").Get(), m_Jail->m_BirdView.Get());
    EXPECT_FALSE(zones.GetCameraTriggerData("Smoke")->Trigger->Object().IsActiveSelf());
    EXPECT_NE(zones.GetCameraAnimation("Gym").Get(), m_Jail->m_BirdView.Get());
}

/// A free-run level between two others, whose jail and yard each have a player and one exit.
class FreeRunExits : public EmptyStage {
protected:
    /// On the second day, whose levels begin in the cell, unlike the first day's.
    void launchWith(MarkerFreeRunV2Exit::eType i_Type, Vec3 i_ExitPlace = {0, 0, 6}) {
        // Levels count from one across the days: 1 is the first day's single level, 2 to 4 are the
        // second day's, so 3 is the free run and 4 the level after it. The exit tests compare
        // against these numbers.
        m_Game.SetDays({{eKind::GymNext}, {eKind::GymNext, eKind::FreeRunV2, eKind::GymNext}}).StartAtLevel(3);
        m_Game.SetTemplate(eKind::GymNext, EmptyLevel(eKind::GymNext));
        // The captures are by value because a stage exit builds the level again after launchWith
        // has returned, when references to its arguments would no longer be valid.
        m_Game.SetTemplate(eKind::FreeRunV2, [=](SceneObject& i_Root) {
            const auto place = [=](SceneObject& i_Place) {
                AddPlayer(i_Place, {});
                auto& exit = i_Place.AddChild("Exit").Add<MarkerFreeRunV2Exit>();
                exit.m_Marker = AddMarker(i_Place, "ExitMarker", i_ExitPlace);
                exit.m_Type = i_Type;
                // The stage and the entry are set for each type of exit, but the stage exit's test
                // is the one that checks where they lead.
                exit.m_LoadStage = eStage::Yard;
                exit.m_PlayerPosition = eEntry::YardFromJail;
            };
            // Both prefabs are built by the same function, so their names are what tells the yard
            // from the jail in shown().
            i_Root.Add<FreeRunV2>().m_PrefabsData = {{"Jail", place}, {"Yard", place}};
        });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::Room));
        GameManager::Instance().LevelStarted(); // as the cell's door does
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::FreeRunV2));
    }

    static SceneObject& shown() { return GameHarness::CurrentMiniGame()->Object().Child(0); }
    static Marker& marker() { return *Scene::Find<MarkerFreeRunV2Exit>()->m_Marker; }
    static void stepOnExit() {
        Scene::Find<PlayerMoveController>()->Object().SetPosition(marker().Object().Position());
    }

    // Waits until the place now shown is destroyed, which empties the Ref, and a mini game is
    // there again. Call it while the old place still stands: called later, it would take the new
    // place for the old one and wait in vain.
    void waitForReload() {
        const Ref<SceneObject> old = shown();
        ASSERT_TRUE(m_Game.RunUntil([&] { return !old && GameHarness::CurrentMiniGame(); }));
        m_Game.Step(2);
    }
};

TEST_F(FreeRunExits, AnExitShowsOnlyOnceThePlayerIsFarEnoughFromIt) {
    launchWith(MarkerFreeRunV2Exit::eType::Stage, {0, 0, 2});
    m_Game.Step(10);
    EXPECT_FALSE(marker().Object().IsActiveSelf());
    Scene::Find<PlayerMoveController>()->Object().SetPosition({0, 0, -1.6f});
    m_Game.Step(2);
    EXPECT_TRUE(marker().Object().IsActiveSelf());
}

// The default exit place is 6 away, beyond that limit, so no step is needed before the marker is
// looked at.
TEST_F(FreeRunExits, AnExitFarFromThePlayerShowsAtOnce) {
    launchWith(MarkerFreeRunV2Exit::eType::Stage);
    EXPECT_TRUE(marker().Object().IsActiveSelf());
}

// One step after the player is put on the marker his input is already off, while the old place
// still stands, so the wait for the reload can begin there. The level number stays at 3 because
// changing stages does not complete a level.
TEST_F(FreeRunExits, AStageExitWalksThePathAndBringsTheYardAtItsEntryWithinTheSameLevel) {
    launchWith(MarkerFreeRunV2Exit::eType::Stage);
    stepOnExit();
    m_Game.Step();
    EXPECT_FALSE(Scene::Find<PlayerMoveController>()->InputWorks());
    waitForReload();
    EXPECT_EQ(shown().Name(), "Yard");
    EXPECT_EQ(FreeRunV2::s_PlayerEnterPosition.Value(), eEntry::YardFromJail);
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
}

TEST_F(FreeRunExits, ANextLevelExitCompletesTheLevelAndForgetsTheRecipe) {
    launchWith(MarkerFreeRunV2Exit::eType::NextLevel);
    // Set to something other than None, so that finding None afterwards shows that the recipe was
    // cleared.
    FreeRunV2::s_FreeRunStage = eStage::Yard;
    stepOnExit();
    ASSERT_TRUE(m_Game.RunUntil([] { return StorageManager::Instance().CurrentLevel() == 4; }));
    EXPECT_EQ(FreeRunV2::s_FreeRunStage.Value(), eStage::None);
    // Read as soon as the level number has risen to 4 and before the next level is waited for,
    // since the finished state belongs to the time between the two.
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Finished);
    ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::GymNext));
}

TEST_F(FreeRunExits, ARoomExitLeadsToTheCell) {
    launchWith(MarkerFreeRunV2Exit::eType::Room);
    stepOnExit();
    ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::Room));
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
}

/// Arrows over the free run's screen, with the rig following a player at the origin.
class FreeRunArrows : public EmptyStage {
protected:
    // Init reads m_Targets, so the build callback must have filled it by then. Arrows are
    // collected in child order, and the tests take arrow i to belong to target i.
    void buildArrows(const std::vector<Vec3>& i_Targets) {
        build([&](SceneObject& i_Root) {
            AddPlayer(i_Root, {});
            for (size_t i = 0; i < i_Targets.size(); ++i)
                m_Targets.push_back(AddPoint(i_Root, fmt::format("Target{}", i), i_Targets[i]));
            CameraRoot::Instance().StartFollowToPlayer(AddCameraPose(i_Root, "Follow", {}), true);
        });
        MenuManager::Instance().OpenMenuScreen("Screen_FreeRun");
        auto& arrows = *MenuManager::Instance().GetMenuScreen<Screen_FreeRun>()->ArrowsRootController;
        arrows.Init({}, m_Targets);
        m_Game.Step(2);
        for (SceneObject* arrow : arrows.m_Root->Object().Children())
            m_Arrows.push_back(arrow->Get<ArrowFreeRunMission>());
    }

    // Looks at the inner arrow object, because the component's own object is not what gets
    // switched when its target is in view.
    bool isShown(size_t i_Index) const { return m_Arrows[i_Index]->m_Arrow->IsActiveSelf(); }
    Vec2 placeOf(size_t i_Index) const { return m_Arrows[i_Index]->m_Self->AnchoredPosition(); }
    // Positions count from the middle of the arrows' parent, so an arrow at the right edge has x
    // equal to half the width.
    Vec2 halfFrame() const { return m_Arrows[0]->m_Self->Parent()->Size() * 0.5f; }

    std::vector<Ref<SceneObject>> m_Targets;
    std::vector<Ref<ArrowFreeRunMission>> m_Arrows;
};

TEST_F(FreeRunArrows, AnArrowPointsFromTheEdgeAtWhatIsOffScreenAndHidesForWhatIsOnIt) {
    buildArrows({{0, 0, 0}, {200, 0, 0}, {0, 0, -200}});
    EXPECT_FALSE(isShown(0));

    ASSERT_TRUE(isShown(1));
    EXPECT_NEAR(placeOf(1).x, halfFrame().x, 0.5f);
    const float angle = m_Arrows[1]->m_Self->Object().EulerAngles().z;
    // Euler angles wrap at 360, so a slight turn of -10 degrees reads as 350. Within 45 degrees of
    // zero therefore means below 45 or above 315.
    EXPECT_TRUE(angle < 45 || angle > 315) << angle;

    // Behind the camera: mirrored, so pointing down rather than up.
    ASSERT_TRUE(isShown(2));
    EXPECT_NEAR(placeOf(2).y, -halfFrame().y, 0.5f);

    // The target is still off screen here, so the arrow's disappearance comes from the target
    // being switched off, and it returns once the target is on again.
    m_Targets[1]->SetActive(false);
    m_Game.Step();
    EXPECT_FALSE(isShown(1));
    m_Targets[1]->SetActive(true);
    m_Game.Step();
    EXPECT_TRUE(isShown(1));
}

TEST_F(FreeRunArrows, AnArrowShrinksWithTheDistanceBeyondTheEdgeUnlessThatDistanceIsZero) {
    m_Game.Configure([](GameConfig& io_Config) {
        io_Config.GamePlay.FreeRunArrow.DistanceScale = {.IsWork = true, .ScaleMin = 0.5f, .Distance = 0};
    });
    buildArrows({{0, 0, 400}});
    EXPECT_NEAR(m_Arrows[0]->m_DsitanceScale->LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(m_Arrows[0]->m_Scale->LocalScale().x, 0.95f, 1e-4f);

    // Written straight into the live config, and one step is enough for the arrow to take it up.
    GameConfig::Instance().GamePlay.FreeRunArrow.DistanceScale.Distance = 1;
    m_Game.Step();
    EXPECT_NEAR(m_Arrows[0]->m_DsitanceScale->LocalScale().x, 0.5f, 1e-4f);
}

// The part is never started. It serves as the argument of the two static events, which are all
// that the arrows listen to here.
TEST_F(FreeRunArrows, APartHidesTheArrowsUntilItEnds) {
    buildArrows({{200, 0, 0}});
    SceneObject& root = MenuManager::Instance().GetMenuScreen<Screen_FreeRun>()->ArrowsRootController->m_Root->Object();
    auto& part = Scene::Create("Part").Add<BossCallFreeRun>();
    MarkerDay6::OnStarted.Raise(part);
    m_Game.Run(1);
    EXPECT_FALSE(root.IsActiveSelf());
    MarkerDay6::OnCompleted.Raise(part);
    m_Game.Step();
    EXPECT_TRUE(root.IsActiveSelf());
}

class FreeRunBehindView : public EmptyStage {};

// No step lies between an event and the check after it, so the button has to change inside the
// event's handler. The last event shows that another camera's start hides it even when no part
// runs.
TEST_F(FreeRunBehindView, TheButtonShowsOnlyWhileTheBehindViewPlaysAndNoPartRuns) {
    launch();
    MenuManager::Instance().OpenMenuScreen("Screen_FreeRunBehindView");
    m_Game.Step();
    const SceneObject& button = *Scene::Find<FreeRunBehindViewController>()->m_Root;
    EXPECT_FALSE(button.IsActiveSelf());

    CameraRoot& rig = CameraRoot::Instance();
    // Of these arguments the animation's name decides: the call with "Gym" below passes the same
    // others and has the opposite effect.
    CameraRoot::OnStartAnimation.Raise("FreeRunV2_3rd", rig, {}, {}, 0, 0, eEase::Linear);
    EXPECT_TRUE(button.IsActiveSelf());
    auto& part = Scene::Create("Part").Add<BossCallFreeRun>();
    MarkerDay6::OnStarted.Raise(part);
    EXPECT_FALSE(button.IsActiveSelf());
    MarkerDay6::OnCompleted.Raise(part);
    EXPECT_TRUE(button.IsActiveSelf());
    CameraRoot::OnStartAnimation.Raise("Gym", rig, {}, {}, 0, 0, eEase::Linear);
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(FreeRunBehindView, TheToggleSwapsTheBehindPoseForItsOtherSideAndBack) {
    Ref<FreeRunV2Jail> jail;
    m_Game.Configure([](GameConfig& io_Config) {
        io_Config.GamePlay.FreeRunCamera.CameraType = GamePlayVariablesEditor::FreeRunCameraData::eType::Behind;
    });
    build([&](SceneObject& i_Root) {
        jail = i_Root.AddChild("Jail").Add<FreeRunV2Jail>();
        jail->m_PlayerMoveController = AddPlayer(i_Root, {}).Mover;
        jail->m_UniversalMainCameraController = AddCameraZones(i_Root, {});
        CameraAnimation& behind = AddCameraPose(i_Root, "FreeRunV2_3rd", {.Yaw = 0});
        jail->m_UniversalMainCameraController->DefaultCamera = behind;
        // The record pairs the behind pose with a rotator and a hand turned by 180 degrees. While
        // the pose holds them as TempRotator and TempHand it shows the other side, and when they
        // are empty it shows its own.
        jail->m_Person3DViewData = {behind, AddPoint(i_Root, "OtherRotator", {}, 180),
                                    AddPoint(i_Root, "OtherHand", {}, 180)};
        jail->m_GreenMarkers = {AddPoint(i_Root, "Green", {0, 0, -10})};
    });
    // The only green marker lies behind him, which the other side faces.
    const CameraAnimation& pose = *jail->m_Person3DViewData.CameraAnimation;
    EXPECT_TRUE(MenuManager::Instance().GetMenuScreen<Screen_FreeRunBehindView>()->IsOpen());
    // The other side is already in use at the start. The first update empties the pose's hand, and
    // the second gives it the rotator again.
    EXPECT_EQ(pose.TempHand.Get(), jail->m_Person3DViewData.TempHand.Get());
    FreeRunBehindViewController::OnUpdatedView.Raise();
    EXPECT_FALSE(pose.TempHand);
    FreeRunBehindViewController::OnUpdatedView.Raise();
    EXPECT_TRUE(pose.TempRotator);
}

class FreeRunBossCall : public EmptyStage {
protected:
    // One value serves for all three delays. The camera is switched off beforehand so that finding
    // it enabled can be credited to the call.
    void buildCall(float i_Delay) {
        build([&](SceneObject& i_Root) {
            auto player = AddPlayer(i_Root, {});
            m_Player = player.Mover;
            m_Call = player.Object().Add<BossCallFreeRun>();
            m_Call->m_Camera = AddVirtualCamera(i_Root, "Call", {});
            m_Call->m_Camera->SetEnabled(false);
            m_Call->m_DelayToActivateCamera = m_Call->m_DelayToActivateCall = m_Call->m_DelayToActivateChat = i_Delay;
        });
        m_Call->StartMiniGame(*m_Player,
                              [this](MiniGamePartBase&, eCompletedType i_Type) { m_Ends.push_back(i_Type); });
    }

    bool isPhoning() const { return m_Player->CharacterPlayerRun().Animator().GetBool(BossCallFreeRun::k_Phone); }

    Ref<PlayerMoveController> m_Player;
    Ref<BossCallFreeRun> m_Call;
    std::vector<eCompletedType> m_Ends;
};

// Nothing steps the game after StartMiniGame, so with zero delays all three must happen within
// that call.
TEST_F(FreeRunBossCall, WithoutDelaysTheCameraThePoseAndTheChatComeAtOnce) {
    buildCall(0);
    EXPECT_TRUE(m_Call->m_Camera->IsEnabled());
    EXPECT_TRUE(isPhoning());
    EXPECT_TRUE(MenuManager::Instance().GetMenuScreen<Screen_CallPhone>()->IsOpen());
}

TEST_F(FreeRunBossCall, ALostChatFailsTheCallOnceAndPutsThePhoneAway) {
    buildCall(0.5f);
    EXPECT_FALSE(m_Call->m_Camera->IsEnabled());
    // Even if the three delays of 0.5 run one after another they add up to 1.5, which 1.6 covers.
    m_Game.Run(1.6f);
    EXPECT_TRUE(isPhoning());

    Screen_CallPhone::OnChatCompleted.Raise(false, nullptr);
    // The call has already failed by now, so this success must be ignored, leaving FailGameplay as
    // the single entry.
    Screen_CallPhone::OnChatCompleted.Raise(true, nullptr);
    m_Game.Step();
    EXPECT_FALSE(isPhoning());
    EXPECT_THAT(m_Ends, testing::ElementsAre(eCompletedType::FailGameplay));
}

// The first event ends the call with a victory. The second finds no call under way and must not
// add another end.
TEST_F(FreeRunBossCall, AChatThatEndsWhileNoCallIsUnderWayChangesNothing) {
    buildCall(0);
    Screen_CallPhone::OnChatCompleted.Raise(true, nullptr);
    Screen_CallPhone::OnChatCompleted.Raise(true, nullptr);
    m_Game.Step();
    EXPECT_THAT(m_Ends, testing::ElementsAre(eCompletedType::Victory));
}

} // namespace
} // namespace Cellblock

namespace Cellblock {
namespace {

// The jail seen from behind the player, as the setting may have it: its button turns the view, and the walk is played
// in it as in the bird's view.

class BehindViewPlay : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so moving this below m_Game would
    // look the case up inside a game. m_Player takes m_Game and has to stay after it.
    const LevelCase& m_Case = FreeRunCaseOf(GameConstants::eMiniGameType::CleanTheFloor); // before the harness
    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(BehindViewPlay, TheButtonTurnsTheViewFromBehindAndTheLevelIsWonInIt) {
    m_Game.Configure([](GameConfig& io_Config) {
        io_Config.GamePlay.FreeRunCamera.CameraType = GamePlayVariablesEditor::FreeRunCameraData::eType::Behind;
    });
    m_Case.Launch(m_Game);
    ASSERT_TRUE(m_Player.ReachLevel());
    ASSERT_TRUE(MenuManager::Instance().IsScreenOpened("Screen_FreeRunBehindView"));
    const FreeRunBehindViewController& turn = *Scene::Find<FreeRunBehindViewController>();
    // The button appears once the camera from behind plays, which can come after the level is
    // reached, so it is waited for before being tapped.
    ASSERT_TRUE(m_Game.RunUntil([&turn] { return turn.m_Root->IsActiveInHierarchy(); }, 3))
        << "the jail's usual view is the one from behind";
    // Turning the view to its other side flips the sign of the camera's forward z. The test
    // compares with the sign it began with, so it does not matter which side the jail picks first.
    const auto lookingUp = [] { return Camera::Main()->Object().Forward().z > 0; };
    const bool wasLookingUp = lookingUp();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(turn.m_Button->Object())));
    // Gives the camera time to finish turning before its direction is read.
    m_Game.Run(1);
    EXPECT_NE(lookingUp(), wasLookingUp);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(turn.m_Button->Object())));
    m_Game.Run(1);
    EXPECT_EQ(lookingUp(), wasLookingUp);
    // The two taps have brought back the first side, and the level is then played to its end
    // without leaving the view from behind.
    EXPECT_TRUE(m_Player.WinLevel());
}

} // namespace
} // namespace Cellblock
