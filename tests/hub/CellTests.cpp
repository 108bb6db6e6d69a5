/*
 * Plays the prison cell between missions with a scripted finger, and checks the room's states, the
 * prompts on screen and what is stored afterwards. A test first sets up belongings and a start
 * pose, then opens the cell at a level or on a custom visit, waits for a state and only then acts.
 * The shared fixture records the room's state changes, so a test can demand an exact sequence and
 * not just a final state. The tests outside the fixture build their own game, because they need a
 * seed or a window size of their own.
 */
#include "content/sets/Cell.h"
#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/ToHitMasterBlurEffect.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/smoking/Cigarette.h"
#include "play/FlowScreens.h"
#include "play/Player.h"
#include "play/RandomTouches.h"
#include "play/Steering.h"
#include "services/settings/GameSettings.h"
#include "support/CellGame.h"
#include "ui/screens/FollowUIToTransform.h"

namespace Cellblock {
namespace {

using enum CellGame::eState;
using eItem = CellGame::eItem;
using eSpot = CellGame::eSpot;
using eKind = GameConstants::eMiniGameType;
using States = std::vector<CellGame::eState>;

// Holds one game per test and the list of states that its room has passed through. Game is
// constructed before the constructor's body runs, and the cell is opened later by the test, so the
// subscription is in place in time to catch the room's first state.
struct InTheCell : testing::Test {
    InTheCell() {
        Room::OnStateUpdated.Subscribe([this](Room&, CellGame::eState i_State) { Seen.push_back(i_State); });
    }

    static Vec3 PlayerPosition() { return CellGame::Cell().m_CharacterPlayerWelcomeRoom->Object().Position(); }

    testing::AssertionResult StepOnCallMarker() {
        // The marker's position is read when the step is requested, so the cell must already be
        // open.
        return Game.Play(SteerTo(Game.Touch(), Game.Cell().m_PhoneCallData.MarkerStory->Object().Position()));
    }

    CellGame Game;
    States Seen;
};

TEST_F(InTheCell, ADayBeginsInBedAndTheDoorStartsItsFirstMission) {
    // The belongings have to be set before OpenAt, which starts the room that reads them.
    Game.Own(eItem::Knife, true).OpenAt(CellGame::k_Morning); // neither the drawn pose nor a new prize counts
    ASSERT_TRUE(Game.WaitFor(RestInBed));
    EXPECT_TRUE(Visible("NewDay"));
    EXPECT_FALSE(Visible("DragHint") || Visible("UseDoor"));

    // Two taps in a row on purpose: the second must not make him get up again, and the list below
    // holds StandFromBed only once.
    Game.TapFloor();
    Game.TapFloor();
    ASSERT_TRUE(Game.WaitFor(Idle));
    EXPECT_EQ(Seen, (States{Idle, RestInBed, StandFromBed, Idle}));
    // Idle alone would not show that he came down from the bunk, so his height must be back at the
    // floor's 0.
    EXPECT_NEAR(PlayerPosition().y, 0, 0.05f);

    // On day 2 the door's prompt shows from anywhere, and comes back when he walks away from the door.
    for (const eSpot spot : {eSpot::LevelDoor, eSpot::Bed})
        ASSERT_TRUE(Game.Play(SteerTo(Game.Touch(), Game.Cell().FindSpot(spot)->Object().Position())));
    // Standing still for a while is what brings up the drag hint.
    Game.Run(2);
    EXPECT_TRUE(Visible("DragHint"));
    EXPECT_FALSE(Visible("NewDay") || Visible("UseBed"));
    Game.Tap("UseDoor");
    ASSERT_TRUE(Game.WaitForMiniGame(eKind::TestMiniGame));
    // Going through the door starts the mission of the same level; it does not move the campaign
    // on.
    EXPECT_EQ(CurrentLevel(), CellGame::k_Morning);
    EXPECT_FALSE(Visible("IdlePanel"));
}

TEST_F(InTheCell, TheDragHintKeepsOffHimAndTheBunkWhereverHeStandsStillAndAwayFromASpotThatWorks) {
    Game.OpenAt(CellGame::k_Morning);
    ASSERT_TRUE(Game.WaitFor(RestInBed));
    Game.TapFloor();
    ASSERT_TRUE(Game.WaitFor(Idle));
    // Strict comparisons let two rectangles share an edge: spans 0 to 2 and 2 to 4 do not overlap,
    // since 2 < 2 is false.
    const auto overlaps = [](const Rect& i_A, const Rect& i_B) {
        return i_A.Min.x < i_B.Max.x && i_B.Min.x < i_A.Max.x && i_A.Min.y < i_B.Max.y && i_B.Min.y < i_A.Max.y;
    };
    const Rect bunk = ScreenRectOf(*Scene::FindByName("Bunk"));
    // The door is visited twice, so that the hint is also tried there after he has come from the
    // bed.
    for (const eSpot spot : {eSpot::LevelDoor, eSpot::Stash, eSpot::Bed, eSpot::LevelDoor}) {
        ASSERT_TRUE(Game.Play(SteerTo(Game.Touch(), Game.Cell().FindSpot(spot)->Object().Position())));
        // The hint comes up only after he has stood still for a time, so an earlier look would
        // prove nothing.
        Game.Run(2.5f);
        const SceneObject& hint = *Scene::FindByName("DragHint");
        // Searching active objects only makes the pointer double as the answer to whether the line
        // is shown.
        SceneObject* line = hint.FindDescendant("HintLine", eSearch::ActiveOnly);
        // On a spot that works its button is what to use next, and the hint stays away.
        if (Game.Cell().FindSpot(spot)->IsWork) {
            EXPECT_FALSE(line) << "at spot " << int(spot);
            continue;
        }
        ASSERT_TRUE(line) << "spot " << int(spot);
        const Rect words = RectTransform::Of(*line).ScreenRect();
        // Measured again at each stop, after he has come to rest, while the bunk was measured once
        // before the walk.
        const Rect him = ScreenRectOf(Game.Cell().m_CharacterPlayerWelcomeRoom->Object());
        EXPECT_FALSE(overlaps(words, him)) << "at spot " << int(spot);
        EXPECT_FALSE(overlaps(words, bunk)) << "at spot " << int(spot);
        const Rect hand = RectTransform::Of(*hint.FindDescendant("Hand", eSearch::ActiveOnly)).ScreenRect();
        EXPECT_FALSE(overlaps(hand, him) || overlaps(hand, bunk)) << "at spot " << int(spot);
    }
}

TEST_F(InTheCell, HeGetsOffTheToiletAndFindsTheDoorsPromptOnlyAtTheDoor) {
    Game.StartInPose(eStartAnimationType::SitOnToilet).OpenAt(CellGame::k_Noon);
    ASSERT_TRUE(Game.WaitFor(SitOnToilet));
    Game.TapFloor();
    ASSERT_TRUE(Game.WaitFor(Idle));
    // He has just got off the toilet, away from the door. On the morning of day 2 the same prompt
    // would already show from there.
    EXPECT_FALSE(Visible("UseDoor"));
    ASSERT_TRUE(Game.Use(eSpot::LevelDoor));
    EXPECT_TRUE(Game.WaitForMiniGame(eKind::TestMiniGame));
}

TEST_F(InTheCell, SleepEndsTheDayAndTheDoorDoesNot) {
    Game.OpenAt(CellGame::k_FirstVisit);
    ASSERT_TRUE(Game.WaitFor(Idle));
    // He is taken right onto the door's spot, so the missing prompt means that the door is closed
    // to him and not merely too far away.
    ASSERT_TRUE(Game.Play(SteerTo(Game.Touch(), Game.Cell().FindSpot(eSpot::LevelDoor)->Object().Position())));
    EXPECT_FALSE(Visible("UseDoor") || Visible("UseBed"));

    ASSERT_TRUE(Game.Use(eSpot::Bed));
    // His height tells the bunk from the floor: it is near 0 when he stands, and above 1.5 up
    // there.
    EXPECT_GT(PlayerPosition().y, 1.5f) << "he lies down in his bunk, not on his feet";
    ASSERT_TRUE(Game.Play(FinishDay(Game.Touch(), eVideos::Decline)));
    ASSERT_TRUE(Game.RunUntil([] { return Visible("NewDay"); }));
    EXPECT_EQ(CurrentLevel(), CellGame::k_Morning);
}

TEST_F(InTheCell, ANewPrizeAndAStartPoseNeverRunTogether) {
    // Both reasons for an opening scene are present at once, a pose in bed and a prize not yet
    // shown.
    Game.StartInPose(eStartAnimationType::RestInBed).Own(eItem::Knife, true);
    Game.OpenVisit({.PhoneBossD = {}, .PlayerInDoor = false});
    ASSERT_TRUE(Game.WaitFor(PrizePlace));
    // RestInBed is absent, so the prize won outright. The repeated AnimationToPrizePlace is part
    // of the expected sequence.
    EXPECT_EQ(Seen, (States{Idle, AnimationToPrizePlace, AnimationToPrizePlace, PrizePlace}));
}

TEST_F(InTheCell, InTheMorningTheStartPoseWinsEvenWithACallWaiting) {
    Game.Own(eItem::GirlPoster, true).OpenAt(CellGame::k_Morning);
    // Runs for a fixed time instead of waiting for RestInBed, so that a prize scene or a call that
    // followed the pose would end up in the list.
    Game.Run(6);
    EXPECT_EQ(Seen, (States{Idle, RestInBed}));
}

TEST_F(InTheCell, HeSmokesForAVideoOnceAndThenForFree) {
    Game.OpenVisit({.CanSmoke = true, .PhoneBossD = {}});
    ASSERT_TRUE(Game.WaitFor(Idle));
    Game.TapFloor();
    ASSERT_TRUE(Game.Use(eSpot::Smoke));
    ASSERT_TRUE(Game.WaitFor(PrepareToSmoke));
    // The free choice is withheld until a video has paid for the cigarettes.
    EXPECT_FALSE(Visible("SmokeYes"));
    // Kept to show that refusing leaves him exactly where he stood.
    const Vec3 corner = PlayerPosition();
    Game.Tap("SmokeNo");
    ASSERT_TRUE(Game.WaitFor(Idle));
    EXPECT_EQ(PlayerPosition(), corner);

    ASSERT_TRUE(Game.Use(eSpot::Smoke));
    Game.Tap("SmokeForVideo");
    ASSERT_TRUE(Game.WaitFor(Smoke));
    // The video gives him the cigarettes for later visits too, which is why the next use offers
    // SmokeYes. Their claim animation is marked as done in the same go.
    EXPECT_TRUE(Game.Prize(eItem::Cigs).Claimed() && Game.Prize(eItem::Cigs).WasClaimAnimation());
    // The cigarette may not exist yet in the first frames, so it is looked for before it is asked
    // whether it burns.
    ASSERT_TRUE(Game.RunUntil([] { return Scene::Find<Cigarette>() && Scene::Find<Cigarette>()->IsSmoke(); }));
    Game.Tap("StopSmoking");
    ASSERT_TRUE(Game.WaitFor(Idle));

    ASSERT_TRUE(Game.Use(eSpot::Smoke));
    Game.Tap("SmokeYes");
    Game.Tap("StopSmoking"); // before he has even lit it
    ASSERT_TRUE(Game.WaitFor(Idle));
    const std::vector<Cigarette*> butts = Scene::FindAll<Cigarette>();
    // One butt for each cigarette he took, including the one he never lit. The offer he refused
    // leaves none.
    EXPECT_EQ(butts.size(), 2u);
    for (const Cigarette* butt : butts) {
        EXPECT_FALSE(butt->IsSmoke());
        EXPECT_LT(Distance(butt->Object().Position(), Game.Cell().m_SmokeData.CigarreteThrow->Position()), 0.01f);
    }
}

TEST_F(InTheCell, ThePostersCallIsTakenOnceEvenIfHeRunsStraightOutOfTheDoor) {
    Game.Own(eItem::GirlPoster).OpenAt(CellGame::k_Noon);
    ASSERT_TRUE(Game.WaitFor(Idle));
    EXPECT_TRUE(Visible("Poster") && Visible("CallMarker"));
    EXPECT_FALSE(Visible("AnswerCall") || Visible("AnswerForVideo"));
    // Set once the room exists and before the chat ends. Eight seconds give him time to reach the
    // door before the next mission would start by itself.
    Game.Cell().m_PhoneCallData.DelayToAutoStartNextMission = 8;

    ASSERT_TRUE(StepOnCallMarker());
    ASSERT_TRUE(Game.Play(PlayChat(Game.Touch(), false)));
    ASSERT_TRUE(Game.Use(eSpot::LevelDoor));
    ASSERT_TRUE(Game.WaitForMiniGame(eKind::TestMiniGame));
    // Asserted as still false first, so that the next line shows the call being stored after he
    // has left the cell.
    ASSERT_FALSE(StorageManager::Instance().WasGirlPosterCall());
    EXPECT_TRUE(Game.RunUntil([] { return StorageManager::Instance().WasGirlPosterCall(); }));

    // Goes back through storage, so the marker stays away because the call was saved and not
    // because the scene remembers it.
    Game.Relaunch();
    ASSERT_TRUE(Game.WaitForMiniGame(eKind::Room));
    EXPECT_FALSE(Visible("CallMarker"));
}

TEST_F(InTheCell, AnOfferedCallCostsAVideoWithoutThePhoneAndKeepsThePostersCallWaiting) {
    // Two calls compete here, the poster's and the boss's. Only the boss's may be offered, and
    // without a phone its price is a video.
    Game.Own(eItem::GirlPoster).OpenVisit({.PhoneBoss = true, .PhoneBossD = {}});
    ASSERT_TRUE(Game.WaitFor(Idle));
    EXPECT_FALSE(Visible("CallMarker") || Visible("AnswerCall"));
    Game.Tap("AnswerForVideo");
    Game.Tap("WatchVideo");
    ASSERT_TRUE(Game.Play(PlayChat(Game.Touch(), true)));
    ASSERT_TRUE(Game.WaitFor(Idle));
    // Leaves time for the same call to be offered a second time, which must not happen.
    Game.Run(3);
    EXPECT_TRUE(Game.Prize(eItem::Phone).Claimed());
    EXPECT_FALSE(Visible("AnswerCall") || Visible("AnswerForVideo"));
    // The poster's call must not be used up by the one he has just taken.
    EXPECT_FALSE(StorageManager::Instance().WasGirlPosterCall());
    EXPECT_EQ(CurrentLevel(), CellGame::k_Visit);
}

TEST_F(InTheCell, ACallCanLeadStraightIntoTheNextMissionEvenWhenItGoesBadly) {
    // He owns the phone, so answering is free. The visit is also set to go on into the next
    // mission, with no walk to the door.
    Game.Own(eItem::Phone).OpenVisit({.PhoneBoss = true, .PhoneBossD = {.Dialogue = {}, .IsAutoRunNextMission = true}});
    Game.Tap("AnswerCall");
    // The false plays the chat to its bad ending, which must not hold the mission back.
    ASSERT_TRUE(Game.Play(PlayChat(Game.Touch(), false)));
    EXPECT_TRUE(Game.WaitForMiniGame(eKind::Day05HitMaster));
}

TEST_F(InTheCell, HeFallsIntoTheDreamUntouchedAndWakesFromItInBed) {
    GameSettings::Instance()
        .RateUs.RateUsLevels.clear(); // its pop-up would come up over the cell, whose floor is tapped
    Game.Own(eItem::Knife, true).OpenVisit({.PhoneBossD = {}, .IsToHitMaster = true});
    // The blur is a component on the camera, so its presence shows that the fall has begun and its
    // absence that it is over.
    const auto isBlurred = [] { return Camera::Main()->Object().Get<ToHitMasterBlurEffect>() != nullptr; };
    ASSERT_TRUE(Game.RunUntil(isBlurred, 6));
    EXPECT_FALSE(SteerablePlayer() || Visible("IdlePanel"));
    ASSERT_TRUE(Game.WaitForMiniGame(eKind::Day05HitMaster));
    EXPECT_FALSE(isBlurred());
    // The undisplayed knife would normally start a prize scene. A lone Idle shows that nothing
    // came between him and the dream.
    EXPECT_EQ(Seen, States{Idle});

    GameSettings::Instance()
        .RateUs.RateUsLevels.clear(); // its pop-up would come up over the cell, whose floor is tapped
    // With the claim marked as shown, the knife no longer competes with the bed when he returns to
    // the cell.
    Game.Prize(eItem::Knife).SetWasClaimAnimation(true);
    // The dream's own play is not under test, so it is declared won and the scripted player only
    // carries the win through to the cell.
    Game.CurrentMiniGame()->SetState(MiniGameBase::eState::Completed);
    ASSERT_TRUE(Player(Game).WinLevel());
    ASSERT_TRUE(Game.WaitForMiniGame(eKind::Room));
    ASSERT_TRUE(Game.WaitFor(RestInBed));
    EXPECT_TRUE(Visible("SpeechBubble"));
    Game.TapFloor();
    Game.Run(0.3f);
    EXPECT_FALSE(Visible("SpeechBubble"));
}

TEST_F(InTheCell, AnOfferCannotCutIntoACallThatHasJustBegun) {
    Game.Own(eItem::Phone).Earn(eItem::Knife).OpenVisit({.PhoneBoss = true, .PhoneBossD = {}});
    Game.Run(2);
    // Read before the call is answered, because the button may not be there to ask afterwards. The
    // two seconds above let it come up first.
    const Vec2 offer = *TapPointOf("ClaimPrize");
    Game.Tap("AnswerCall");
    // Quicker than the scripted finger will go.
    for (const ePointerPhase phase : {ePointerPhase::Down, ePointerPhase::Up}) {
        // Fed straight to the input, with one frame for the press and one for the release, so the
        // tap lands right after the call has been answered.
        Input::FeedPointer(1, phase, offer);
        Game.Step();
    }
    EXPECT_FALSE(Visible("VideoPopup"));
}

TEST_F(InTheCell, APrizeClaimedAsAStoryCallBeginsDoesNotCutIntoIt) {
    Game.Earn(eItem::Knife).OpenVisit({.PhoneBoss = true, .PhoneBossD = {.Dialogue = {}, .IsStory = true}});
    Game.Tap("ClaimPrize");
    // Another finger, still on the joystick, walks him onto the marker behind the popup.
    Room& cell = Game.Cell();
    // He is set down on the marker and not steered, since the popup lies over the floor that a
    // steering finger would need.
    cell.m_CharacterPlayerWelcomeRoom->Object().SetPosition(cell.m_PhoneCallData.MarkerStory->Object().Position());
    ASSERT_TRUE(Game.WaitFor(PhoneCall));
    Game.Tap("WatchVideo");
    ASSERT_TRUE(Game.RunUntil([] { return CellGame::Prize(eItem::Knife).Claimed(); }));
    // Gives the freshly claimed knife time to start its scene, before the room is checked to be
    // still on the call.
    Game.Run(0.5f);
    EXPECT_EQ(cell.StateProgression(), PhoneCall);
    ASSERT_TRUE(Game.Play(PlayChat(Game.Touch(), true)));
    EXPECT_TRUE(Game.WaitFor(Idle));
}

/// A finger that drags a little way from the middle of the screen, holds, and lets go.
Routine shortDrag(Finger& i_Finger, Vec2 i_Way, float i_Hold) {
    const Vec2 from = ScreenAt(0.5f, 0.4f);
    co_await i_Finger.Press(from);
    // i_Way is expected to have length 1. Both axes are scaled by 6% of the screen's width, so the
    // drag is equally long in pixels whichever way it points: about 26 on a screen 432 wide.
    co_await i_Finger.MoveTo(from + i_Way * ScreenAt(0.06f, 0).x);
    co_await RealSeconds{i_Hold};
    co_await i_Finger.Release();
}

TEST_F(InTheCell, AShortDragTakesHimAShortWayWhereItPointsAndHeStopsWhenTheFingerLifts) {
    Game.OpenAt(CellGame::k_Noon);
    ASSERT_TRUE(Game.WaitFor(Idle));
    SceneObject& player = Game.Cell().m_CharacterPlayerWelcomeRoom->Object();
    const SceneObject& camera = Camera::Main()->Object();
    // Flattens the camera's right onto the floor and derives the floor direction that looks like
    // up on the screen: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
    const Vec3 right = Normalized(WithY(camera.Right(), 0)), up = Cross(right, k_Up);
    // Each drag turns him round, or half round, from the way he faces.
    for (const float turn : {180.f, 90.f, -90.f}) {
        player.SetPosition(Cell::k_Middle);
        // Measured from where he faces now, so the turns add up: after the half turn, the 90
        // starts from his new heading.
        const Vec3 way = Euler(0, turn, 0) * player.Forward();
        // The two dot products turn the direction on the floor into the finger's direction on the
        // screen.
        ASSERT_TRUE(Game.Play(shortDrag(Game.Touch(), {Dot(way, right), Dot(way, up)}, 0.3f)));
        const Vec3 walked = WithY(player.Position() - Cell::k_Middle, 0);
        EXPECT_LT(Angle(walked, way), 25) << turn;
        EXPECT_GT(Length(walked), 0.3f) << turn;
        // The upper bound catches a walk that runs on after the finger has lifted, and the lower
        // one a drag that hardly moves him.
        EXPECT_LT(Length(walked), 1.2f) << turn;
        const Vec3 stop = player.Position();
        Game.Run(0.5f);
        EXPECT_LT(Distance(player.Position(), stop), 0.01f) << turn;
    }
}

TEST_F(InTheCell, ASpotDrawnAsARingCountsJustWhereHisFeetAreOnIt) {
    Game.OpenVisit({.CanSmoke = true, .PhoneBossD = {}, .PlayerInDoor = false, .IsDoorWorks = true});
    ASSERT_TRUE(Game.WaitFor(Idle));
    Game.TapFloor(); // which puts out the smoke's offer
    SceneObject& player = Game.Cell().m_CharacterPlayerWelcomeRoom->Object();
    // Takes half the mesh's own width as the radius. Inactive renderers count too, since a ring
    // may be hidden when it is measured.
    const auto ringOf = [](const SceneObject& i_Holder) {
        const auto* look = i_Holder.FindDescendant("MarkerRing")->GetInChildren<MeshRenderer>(eSearch::IncludeInactive);
        return look->SharedMesh()->LocalBounds().Size().x / 2;
    };
    for (const auto& [spot, holder] :
         {std::pair{eSpot::LevelDoor, "DoorSpot"}, {eSpot::Bed, "BedSpot"}, {eSpot::Smoke, "SmokeOffer"}}) {
        const WelcomeRoomActiveObjects& place = *Game.Cell().FindSpot(spot);
        // The margin keeps clear of the ring's changing edge. A ring of 0.6 gives 0.03 + 0.03 =
        // 0.06, so he is tried at 0.66 and at 0.54 from the middle.
        const float ring = ringOf(*Scene::FindByName(holder)), margin = 0.03f + ring * 0.05f; // the ring breathes
        const Vec3 middle = place.Object().Position();
        // Eight sides, from 0 to 315 degrees, so a trigger of another shape than the ring would be
        // caught at one of them.
        for (float yaw = 0; yaw < 360; yaw += 45) {
            const Vec3 side = Euler(0, yaw, 0) * k_Forward;
            player.SetPosition(middle + side * (ring + margin));
            Game.Run(0.3f);
            EXPECT_FALSE(place.IsHaveTrigger()) << holder << " from " << yaw << ", his feet off the ring";
            // Only the door's spot is tied to this prompt, so for the other two the condition
            // holds whatever the screen shows.
            EXPECT_FALSE(spot == eSpot::LevelDoor && Visible("UseDoor")) << yaw;
            player.SetPosition(middle + side * (ring - margin));
            Game.Run(0.3f);
            EXPECT_TRUE(place.IsHaveTrigger()) << holder << " from " << yaw << ", his feet on the ring";
            EXPECT_TRUE(spot != eSpot::LevelDoor || Visible("UseDoor")) << yaw;
            // Takes him off the spot again, so that the next side starts with no trigger left over
            // from this one.
            player.SetPosition(Cell::k_Middle);
            Game.Run(0.3f);
        }
    }
}

// Six seeds mix the starting conditions, and after the random touches the scripted player must
// still be able to finish the visit.
TEST(ACellFullOfThingsToDo, CanAlwaysBeFinishedAfterRandomTouches) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        CellGame game({.Seed = seed, .DataFolder = {}});
        game.StartInPose(eStartAnimationType(seed % 3)).Earn(eItem::Knife).Own(eItem::GirlPoster, seed % 2);
        // The seed picks the mixture: seeds 1, 4 and 5 have the boss on the phone, odd seeds have
        // a poster not yet shown, and the pose goes round in threes.
        game.OpenVisit({.CanSmoke = true, .PhoneBoss = seed % 4 < 2, .PhoneBossD = {}, .PlayerInDoor = false});
        // The touches use the game's own seed, so a failing seed can be played again.
        RandomGenerator random(seed);
        TouchAtRandom(game, random, 60);
        game.Cell().FindSpot(eSpot::Bed)->IsWork = true; // only now, or the touches would soon have ended the visit
        EXPECT_TRUE(Player(game).WinLevel());
    }
}

} // namespace
} // namespace Cellblock
namespace Cellblock {
namespace {

TEST(CellPrompts, APromptStaysWhollyOnTheScreenHoweverNearTheEdgeItsSpotIsSeen) {
    CellGame game({.WindowSize = {432, 1008}});
    game.OpenAt(CellGame::k_Morning);
    ASSERT_TRUE(game.WaitFor(RestInBed));
    game.TapFloor();
    ASSERT_TRUE(game.WaitFor(Idle));
    ASSERT_TRUE(game.RunUntil([] { return Visible("UseDoor"); }));

    SceneObject& button = *Scene::FindByName("UseDoor");
    auto* follow = button.GetInParent<FollowUIToTransform>();
    ASSERT_TRUE(follow);
    // A bare object takes the door's place as the thing followed, so it can be put wherever the
    // test needs it without moving the room.
    SceneObject& spot = Scene::Create("Spot");
    follow->SetTarget(spot);
    for (const Vec2& edge : {Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0), Vec2(0.5f, 1)}) {
        // Viewport coordinates run from 0 to 1, so each point is the middle of one screen edge, 6
        // units in front of the camera. Without a limit, half of the button would hang outside.
        spot.SetPosition(Camera::Main()->ViewportToWorldPoint({edge, 6}));
        // The button has to follow its new target before it is measured.
        game.Step(2);
        const Rect seen = RectTransform::Of(button).ScreenRect();
        // For an upright rectangle it is enough that the lowest and the highest corner are inside.
        EXPECT_TRUE(Rect({}, Display::Size()).Contains(seen.Min) && Rect({}, Display::Size()).Contains(seen.Max))
            << edge.x << ", " << edge.y;
    }
}

} // namespace
} // namespace Cellblock
