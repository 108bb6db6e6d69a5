/*
 * Plays marker-driven side games by touch: the player walks to a marker, answers its offer, wins
 * or loses, and gets control back. `CoinToss` is the game behind the markers, decided by a single
 * tap, so `toss` can choose the result by the side of the screen it touches. The fixture supplies
 * the stick, the player and an optional back room. Its helpers wait for the number of starts and
 * for a clear screen before they tap. The last tests cover a mission marker, the yellow controller
 * on its own and the reach of a marker's ring.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/screens/TouchAreas.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/markers/MarkerDay6AdditionalEnterController.h"
#include "minigame/markers/MiniGameCompletedControllerTeleport.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigame/world/TriggerGameObject.h"
#include "play/FlowScreens.h"
#include "play/Steering.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

namespace Cellblock {
namespace {

// The way back is about 1.41 m from the first marker, near enough to keep it hidden after a game.
// The back room at x 20 is still on the floor, which reaches to x 30.
constexpr Vec3 k_MarkerPlace{0, 0, 4}, k_SecondMarkerPlace{5, 0, 0}, k_BackRoom{20, 0, 0}, k_WayBack{-1, 0, 3};

/// Won by a tap on the right of the screen, and lost by one on the left.
class CoinToss final : public Day6MiniGamePartBase {
public:
    // Counts the starts of this instance. A level that is loaded anew has a new part, which begins
    // at 0.
    int Starts = 0;

protected:
    // The base class takes the callback first, so that a tap can already report an end when
    // listening begins.
    void startMiniGame(CompletedEvent i_Completed) override {
        Day6MiniGamePartBase::startMiniGame(std::move(i_Completed));
        ++Starts;
        Listen(ButtonJoystickBase::TapDownListeners, &CoinToss::tapCallback);
    }

private:
    void tapCallback(Vec2 i_Point) {
        // Stops before reporting, so one start gives one end at most, however many taps follow.
        // The next start listens again.
        StopListening(ButtonJoystickBase::TapDownListeners, &CoinToss::tapCallback);
        completed(i_Point.x > ScreenAt(0.5f, 0).x ? eCompletedType::Victory : eCompletedType::FailGameplay);
    }
};

class Markers : public EmptyStage {
protected:
    // The stick's screen is registered in the constructor because it must be known before a test
    // launches the game.
    Markers() {
        m_Game.AddScreen("Stick", [](SceneObject& i_Screen) {
            AddJoystick(i_Screen);
            i_Screen.SetSiblingIndex(0);
        });
    }

    // Also runs again when a level template is rebuilt, which points `m_Player` at the new player.
    void addPlayer(SceneObject& i_Root) {
        m_Player = AddPlayer(i_Root, {}).Mover;
        m_Player->SetInputWorks(true);
    }

    MarkerDay6& addSideGame(SceneObject& i_Root, Vec3 i_Place) {
        auto& offer = i_Root.AddChild("SideGame").Add<MarkerDay6>();
        offer.m_Marker = AddMarker(i_Root, "Marker", i_Place, 0, eMarkerLook::Yellow);
        // The part sits on the marker's own object, so a test with two offers can ask each one for
        // its count.
        offer.m_MiniGame = offer.Object().Add<CoinToss>();
        offer.m_MiniGame->m_RVData.Title = "Toss a coin?";
        return offer;
    }

    /// A side game that is played in a back room, to and from which the player is teleported.
    void buildBackRoomGame() {
        build([this](SceneObject& i_Root) {
            addPlayer(i_Root);
            m_Offer = addSideGame(i_Root, k_MarkerPlace);
            auto& enter = m_Offer->Object().Add<MarkerDay6AdditionalEnterControllerTeleportToMiniGame>();
            // The same room is handed to the exit controller below: one shows it on entry and the
            // other hides it after the end.
            enter.m_Root = m_BackRoom = i_Root.AddChild("BackRoom");
            enter.m_PlayerPosition = AddPoint(*m_BackRoom, "Table", k_BackRoom);
            m_Offer->m_MarkerDay6AdditionalEnterController = {enter};

            auto& exit = m_Offer->Object().Add<MiniGameCompletedControllerTeleport>();
            exit.m_UniversalMainCameraController = AddCameraZones(i_Root, {});
            exit.m_DefaultCamera = exit.m_WinCamera = AddCameraPose(i_Root, "Win", {.At = k_BackRoom});
            exit.m_ExitPath = AddPath(*m_BackRoom, "Out", {k_BackRoom + Vec3(2, 0, 0)});
            exit.m_MiniGameRoot = m_BackRoom;
            // A child of the set and not of the back room, so it does not go inactive with the
            // room.
            exit.m_ExitPlayerPosition = AddPoint(i_Root, "WayBack", k_WayBack);
            exit.m_FailData = {.TimeFailUi = 1, .FailText = "Tails!"};
            m_Offer->m_Day6MiniGameMarkerCompletedController = exit;
        });
        m_Game.Run(0.5f);
    }

    void walkTo(Vec3 i_Place) { ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), i_Place))); }

    void answerOfferAt(Vec3 i_Place, eVideos i_Answer) {
        walkTo(i_Place);
        ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), i_Answer)));
    }

    // `i_Start` is the total of starts expected in the scene, not the number of tosses by this
    // call: a second game on the same part needs 2.
    void toss(bool i_ToWin, int i_Start = 1) {
        // The screen must be clear as well, or the tap could land on a panel instead of reaching
        // the game.
        ASSERT_TRUE(m_Game.RunUntil([&] { return starts() == i_Start && GameHarness::IsScreenClear(); }));
        m_Game.Run(0.3f); // a button takes no tap in the moment it appears
        m_Game.Tap(ScreenAt(i_ToWin ? 0.8f : 0.2f, 0.5f));
    }

    // Adds up all parts in the scene, so a start by the wrong marker would show in the total too.
    static int starts() {
        int count = 0;
        for (const CoinToss* part : Scene::FindAll<CoinToss>()) count += part->Starts;
        return count;
    }

    bool isMarkerShown() const { return m_Offer->m_Marker->Object().IsActiveSelf(); }
    // Input may return while a screen is still open, so both are awaited. The result is returned
    // for the test to assert, since a fatal check in here would not stop the test.
    bool waitForControl() {
        return m_Game.RunUntil([this] { return m_Player->InputWorks() && GameHarness::IsScreenClear(); });
    }

    Ref<PlayerMoveController> m_Player;
    Ref<MarkerDay6> m_Offer;
    Ref<SceneObject> m_BackRoom;
};

TEST_F(Markers, ASideGameIsPaidForWonLostAndOfferedAgainEachTime) {
    buildBackRoomGame();
    EXPECT_FALSE(m_BackRoom->IsActiveSelf());
    answerOfferAt(k_MarkerPlace, eVideos::Watch);
    toss(true);
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.05f, k_BackRoom));
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    // Taken after the bonus video is declined, so this is the plain prize. The loss below must
    // leave it unchanged.
    const int coins = StorageManager::Instance().CoinsAmount();
    EXPECT_GT(coins, 0);
    ASSERT_TRUE(waitForControl());
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.05f, k_WayBack));
    EXPECT_THAT(CameraRoot::Instance().Object().Position(), IsWithin(0.05f, k_WayBack));
    EXPECT_FALSE(m_BackRoom->IsActiveSelf());
    EXPECT_FALSE(isMarkerShown()) << "he is still too near";

    // Takes him 4 m from the marker, so that it shows again and can make a new offer.
    walkTo({});
    answerOfferAt(k_MarkerPlace, eVideos::Watch);
    toss(false, 2);
    EXPECT_TRUE(m_Game.RunUntil([] { return Scene::Find<Screen_MiniGameYellowFailEffect>()->IsOpen(); }));
    ASSERT_TRUE(waitForControl());
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.05f, k_WayBack));
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), coins);
}

TEST_F(Markers, AnAnswerReachesOnlyTheMarkerThatAskedAndARefusalFreesThePlayer) {
    Ref<MarkerDay6> other;
    build([&](SceneObject& i_Root) {
        addPlayer(i_Root);
        m_Offer = addSideGame(i_Root, k_MarkerPlace);
        other = addSideGame(i_Root, k_SecondMarkerPlace);
    });
    answerOfferAt(k_MarkerPlace, eVideos::Decline);
    m_Game.Run(1);
    EXPECT_TRUE(m_Player->InputWorks());
    // He is still standing on it. It returns once he has walked to the other marker, as checked
    // below.
    EXPECT_FALSE(isMarkerShown());

    answerOfferAt(k_SecondMarkerPlace, eVideos::Watch);
    EXPECT_TRUE(isMarkerShown());
    // Waits for a total of exactly one start, so it fails if the answer started both games. The
    // last check then shows that it was the second marker's.
    toss(true);
    EXPECT_TRUE(waitForControl());
    EXPECT_EQ(other->Object().Require<CoinToss>().Starts, 1);
}

TEST_F(Markers, AGreenMarkersPartRestartsByItselfAfterALossAndCompletesTheMission) {
    m_Game.SetDays({{eKind::GymNext, eKind::GymTreadmill, eKind::GymNext}}).StartAtLevel(2);
    // Runs for the first try and again for the retry, so the player and the part are new each
    // time.
    m_Game.SetTemplate(eKind::GymTreadmill, [this](SceneObject& i_Root) {
        i_Root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
        addPlayer(i_Root);
        auto& level = i_Root.Add<GreenMiniGameController>();
        level.m_PlayerMoveController = m_Player;
        level.m_Marker = AddMarker(i_Root, "Marker", k_MarkerPlace, 0, eMarkerLook::Green);
        level.m_Day6MiniGamePartBase = i_Root.Add<CoinToss>();
    });
    m_Game.Launch();
    ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::GymTreadmill));
    walkTo(k_MarkerPlace);
    toss(false);
    // Turns null when the first level is destroyed, which proves that the retry brought a new one.
    const Ref<MiniGameBase> firstTry = GameHarness::CurrentMiniGame();
    ASSERT_TRUE(m_Game.Play(RetryMission(m_Game.Touch())));
    ASSERT_TRUE(m_Game.RunUntil([&] { return !firstTry; }));

    // There is no walk to the marker this time: the part must have started by itself. The expected
    // count is 1 again because the part is new.
    toss(true);
    ASSERT_TRUE(m_Game.Play(ClaimMission(m_Game.Touch(), eVideos::Decline)));
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
    EXPECT_FALSE(FreeRunV2::s_LoadMiniGameCheckPoint);
}

TEST_F(Markers, TheYellowControllerIgnoresAnotherClaimButLeavesAfterItsOwn) {
    Ref<MiniGameYellowCompletedController> controller;
    build([&](SceneObject& i_Root) {
        addPlayer(i_Root);
        controller = i_Root.Add<MiniGameYellowCompletedController>();
        controller->m_ExitPath = AddPath(i_Root, "Out", {{0, 0, -2}});
        controller->m_FreeRunStage = FreeRunV2::eFreeRunStage::Yard;
    });
    // Opened by the test and not by the controller, so the claim on it must leave the level
    // running. 3 s later the controller must still exist.
    MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory");
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    m_Game.Run(3);
    ASSERT_TRUE(controller);

    controller->StartCompletedSequence(*m_Player);
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    // Leaving the level destroys the controller, so its null reference is the sign. The level
    // number stays 1, as a side game does not advance the day.
    EXPECT_TRUE(m_Game.RunUntil([&] { return !controller; }));
    EXPECT_EQ(FreeRunV2::s_FreeRunStage, FreeRunV2::eFreeRunStage::Yard);
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 1);
}

TEST_F(Markers, OneTakenOnTouchHasTheBodyThatTouchesItsRingAndNotOneClearOfIt) {
    constexpr float k_Radius = 0.7f, k_Body = 0.28f; // metres: the kit's ring and a figure's capsule
    Ref<Marker> marker;
    build([&](SceneObject& i_Root) {
        addPlayer(i_Root);
        marker = AddMarker(i_Root, "Marker", {0, 0, 4}, 0, eMarkerLook::Green, k_Radius);
        TakeOnTouch(*marker, k_Radius);
    });
    // Changed only by the trigger's event. The near positions come first and leave it true, so the
    // far ones pass only if leaving the ring is reported.
    bool isOn = false;
    marker->Trigger()->OnTriggerUpdated.Subscribe(
        marker->Object(), [&isOn](TriggerGameObject&, bool i_IsInside, SceneObject&) { isOn = i_IsInside; });
    // His middle on the ring, as when his feet stand on it, and his body just touching it, from four sides.
    for (const float away : {k_Radius, k_Radius + k_Body - 0.05f, k_Radius + k_Body + 0.15f})
        for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            SCOPED_TRACE(testing::Message() << away << " m off, towards " << side.x << ", " << side.z);
            m_Player->Object().SetPosition(Vec3(0, 0, 4) + side * away);
            m_Game.Step(3);
            // The limit is 0.7 + 0.28 = 0.98 m: 0.7 and 0.93 are inside, 1.13 is outside.
            EXPECT_EQ(isOn, away < k_Radius + k_Body);
        }
}

} // namespace
} // namespace Cellblock
