/*
 * Plays the floor cleaning as a mission of the whole game and, with a smaller fixture, carries a
 * broom head over bare colliders. In the first fixture launch must come before anything else,
 * since the level and its screen are looked up in the scene, and reachPlay then passes the hints.
 * Many tests skip the physics by calling Cleaned on a piece or raising the bump event, and then
 * run the clock, because a piece is counted only after its puff and an ending comes after a delay.
 * The second fixture covers what those shortcuts leave out: tags, overlaps and the cooldown
 * between bumps.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/services/SoundManager.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPlayer.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

#include <set>

namespace Cellblock {
namespace {

using eStep = CleanTheFloor::eStateProgression;
using eState = MiniGameBase::eState;
using eCheckPoint = MiniGameBase::eCheckPoint;

class FloorCleaning : public testing::Test {
protected:
    // The load type decides who ends the mission: with a yellow marker the level's state stays at
    // Playing after a win or a loss, while the simple and green launches reach Fail by themselves.
    void launch(eGameLoadType i_LoadType = eGameLoadType::Simple) {
        using enum GameConstants::eMiniGameType;
        // Inside this method CleanTheFloor names the mission type brought in by the using line,
        // not the level's class.
        m_Game.SetDays({{GymNext, CleanTheFloor, GymNext}}).Configure([i_LoadType](GameConfig& io_Config) {
            for (auto& day : io_Config.Levels.m_Days) {
                for (auto& mission : day.m_Missions) {
                    if (mission.GameType == CleanTheFloor) mission.GameLoadType = i_LoadType;
                }
            }
        });
        m_Game.StartAtLevel(2).Launch();
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    void reachPlay() {
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame; }));
    }

    // Looked up on every call, as a relaunch builds a new level; a reference taken earlier would
    // still mean the old one.
    static CleanTheFloor& level() { return *Scene::Find<CleanTheFloor>(); }
    static Screen_CleanTheFloor& screen() { return *Scene::Find<Screen_CleanTheFloor>(); }
    // A snapshot of the pieces still to sweep. The list does not shrink as they are cleaned, so
    // tests can go on indexing into it.
    static std::vector<CleanFloorDebrisElement*> litter() {
        std::vector<CleanFloorDebrisElement*> pieces = level().Object().GetAllInChildren<CleanFloorDebrisElement>();
        std::erase_if(pieces, [](const CleanFloorDebrisElement* i_Piece) { return !i_Piece->IsActive(); });
        return pieces;
    }
    static bool isLive(const Ref<VirtualCamera>& i_Camera) { return i_Camera->IsEnabled(); }
    static int roomShown() {
        for (size_t room = 0; room < level().m_Rooms.size(); ++room)
            if (level().m_Rooms[room]->IsActiveSelf()) return int(room);
        return -1;
    }

    // Declared before m_Player, which is built from a reference to it; members are initialised in
    // the order they are declared.
    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(FloorCleaning, TheHintsComeOneByOneEachWithItsViewAndOnlyTheLastFreesTheBroom) {
    launch();
    CleanTheFloor& floor = level();
    EXPECT_EQ(roomShown(), 0) << "a day's mission always sweeps the day room";
    EXPECT_FALSE(floor.m_Rooms[1]->IsActiveSelf());
    EXPECT_EQ(floor.TotalDebrisNumber, 8) << "the other room's litter is not counted";
    EXPECT_EQ(floor.StateProgression(), eStep::None);
    EXPECT_TRUE(isLive(floor.m_MinigameCamera));

    const std::vector<std::pair<eStep, Ref<VirtualCamera>>> hints{
        {eStep::HintCleanTheFloor, floor.m_HintCleanTheFloorCamera},
        {eStep::HintDontTouchObject, floor.m_HintDontTouchObjectCamera},
        {eStep::InputHint, floor.m_InputHintCamera}};
    for (const auto& [step, camera] : hints) {
        SCOPED_TRACE(int(step));
        // The wait takes in the delay before each hint, which the check after the tap relies on:
        // the step must still be the old one there.
        ASSERT_TRUE(m_Game.RunUntil([&] { return floor.StateProgression() == step; }));
        EXPECT_TRUE(isLive(camera));
        EXPECT_FALSE(floor.m_PlayerMoveController->InputWorks());
        EXPECT_EQ(floor.State(), eState::Idle);
        m_Game.Run(0.5f);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("GotIt")));
        // The last card has no successor to wait for: its tap starts the play at once, which the
        // checks below the loop look at.
        if (step == eStep::InputHint) break;
        EXPECT_EQ(floor.StateProgression(), step) << "the next hint waits for its delay";
        EXPECT_FALSE(isLive(camera));
    }
    EXPECT_EQ(floor.StateProgression(), eStep::MiniGame);
    EXPECT_TRUE(isLive(floor.m_MinigameCamera));
    EXPECT_TRUE(floor.m_PlayerMoveController->InputWorks());
    EXPECT_EQ(floor.State(), eState::Playing);
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::CheckPoint_01);
}

TEST_F(FloorCleaning, TheLastPieceWinsOnlyOnceItsPuffIsOverAndItCountsOnce) {
    launch();
    reachPlay();
    std::vector<CleanFloorDebrisElement*> pieces = litter();
    ASSERT_EQ(pieces.size(), 8u);
    // All eight go in the same frame and the first is cleaned a second time, so a repeat that
    // counted would show as 9 below.
    for (CleanFloorDebrisElement* piece : pieces) piece->Cleaned();
    pieces.front()->Cleaned();
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame) << "at the touch, the litter has only begun to go";
    m_Game.Run(0.5f);
    EXPECT_EQ(level().CleanedDebrisNumber(), 8);
    EXPECT_EQ(level().StateProgression(), eStep::Victory);
    EXPECT_TRUE(isLive(level().m_WinCamera));
    m_Game.Run(1);
    const SceneObject& broom = *Scene::Find<CharacterCleanTheFloorPlayer>()->m_Brush;
    // The y of the turned up axis is the cosine of the handle's tilt: 1 upright, 0 flat. Below 0.3
    // means more than about 72 degrees from upright.
    EXPECT_LT((broom.Rotation() * Vec3(0, 1, 0)).y, 0.3f)
        << "both his hands go up to cheer, so the broom's handle lies on the floor rather than stand in the air";
    EXPECT_LT(broom.Position().y, 0.05f);
    const Vec3 chest = level().m_PlayerMoveController->Object().Position() + Vec3(0, 1, 0);
    EXPECT_LT(Camera::Main()->WorldToViewportPoint(chest).y, 0.3f)
        << "he cheers low in the picture, below the middle that the completed screen fills";
    // Four seconds after the sweep the level is still not completed, and it must be within the
    // fifth: 0.5, 1 and 2.5 s have run by then.
    m_Game.Run(2.5f);
    EXPECT_NE(level().State(), eState::Completed);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }, 1));
}

// The line under the floor says how much litter is left, and counts down as it goes.
TEST_F(FloorCleaning, TheLineCountsTheLitterLeft) {
    launch();
    reachPlay();
    // The label is known by its parent's name. When none matches, the empty text fails the checks
    // below, as it holds no count.
    const auto line = [] {
        for (const Label* label : screen().Object().GetAllInChildren<Label>())
            if (label->Object().Parent()->Name() == "HintLine") return label->Text();
        return std::string();
    };
    std::vector<CleanFloorDebrisElement*> pieces = litter();
    EXPECT_THAT(line(), testing::HasSubstr(fmt::format("{} left", pieces.size())));
    pieces.front()->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_THAT(line(), testing::HasSubstr(fmt::format("{} left", pieces.size() - 1)));
}

// The last few pieces are easily missed among the furniture: each has an arrow over it, and chevrons lead to the
// nearest.
TEST_F(FloorCleaning, TheLastThreePiecesArePointedOut) {
    launch();
    reachPlay();
    const auto arrowOf = [](const CleanFloorDebrisElement* i_Piece) -> SceneObject& {
        return *i_Piece->Object().FindChild("GuideArrow");
    };
    // Counts arrows that are really shown: one switched on under a hidden piece is not counted,
    // because IsActiveInHierarchy looks at the parents too.
    const auto pointed = [&] {
        int count = 0;
        for (const CleanFloorDebrisElement* piece : level().Object().GetAllInChildren<CleanFloorDebrisElement>())
            count += arrowOf(piece).IsActiveInHierarchy();
        return count;
    };
    const SceneObject& chevrons = *level().Object().FindChild("FloorArrow");
    std::vector<CleanFloorDebrisElement*> pieces = litter();
    // Of eight pieces this sweeps 0 to 3 and leaves four, one more than gets arrows. Writing i + 4
    // keeps the unsigned size from wrapping below zero on a short list.
    for (size_t i = 0; i + 4 < pieces.size(); ++i) pieces[i]->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_EQ(pointed(), 0) << "four left";
    EXPECT_FALSE(chevrons.IsActiveSelf());

    pieces[pieces.size() - 4]->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_EQ(pointed(), 3);
    for (size_t i = pieces.size() - 3; i < pieces.size(); ++i) EXPECT_TRUE(arrowOf(pieces[i]).IsActiveInHierarchy());
    ASSERT_TRUE(chevrons.IsActiveSelf());
    const Vec3 feet = level().m_PlayerMoveController->Object().Position();
    const CleanFloorDebrisElement* nearest =
        *std::ranges::min_element(pieces.end() - 3, pieces.end(), {},
                                  [&](const auto* i_Piece) { return Distance(i_Piece->Object().Position(), feet); });
    // Both vectors have length 1, so the dot product is the cosine of the angle between them: over
    // 0.99 allows about 8 degrees. Height is dropped, as the chevrons point along the floor.
    EXPECT_GT(Dot(chevrons.Forward(), Normalized(WithY(nearest->Object().Position() - feet, 0))), 0.99f);

    pieces[pieces.size() - 3]->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_EQ(pointed(), 2) << "a swept piece's arrow goes with it";
    for (int bump = 0; bump < 3; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    m_Game.Step(2);
    EXPECT_EQ(pointed(), 0) << "nor once the play is lost";
    EXPECT_FALSE(chevrons.IsActiveSelf());
}

TEST_F(FloorCleaning, LitterSweptDuringTheHintsCountsButWinsOnlyInPlay) {
    launch();
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::HintCleanTheFloor; }));
    // Lowered so that three pieces reach the total while a hint still shows; with the full eight
    // the test could not tell a blocked win from an unfinished sweep.
    level().TotalDebrisNumber = 3;
    std::vector<CleanFloorDebrisElement*> pieces = litter();
    for (int i = 0; i < 3; ++i) pieces[size_t(i)]->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_EQ(level().CleanedDebrisNumber(), 3);
    EXPECT_EQ(level().StateProgression(), eStep::HintCleanTheFloor);

    reachPlay();
    // The fourth piece makes 4 of 3, so the win must accept a count beyond the total and not just
    // an equal one.
    pieces[3]->Cleaned();
    m_Game.Run(0.5f);
    EXPECT_EQ(level().StateProgression(), eStep::Victory) << "a count past the total wins in play";
}

TEST_F(FloorCleaning, TheThirdBumpLosesOnceAndTheRetrySkipsTheHints) {
    launch();
    reachPlay();
    int overs = 0;
    Screen_CleanTheFloor::OnHealthIsOver.Subscribe([&overs] { ++overs; });
    // Two bumps take the hearts from 3 to 1 and grey them from the highest index down, so
    // indicator 0 is the last to stay.
    for (int bump = 0; bump < 2; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    EXPECT_EQ(screen().Health(), 1);
    EXPECT_TRUE(screen().m_HealthIndicators[0]->IsActive());
    EXPECT_FALSE(screen().m_HealthIndicators[1]->IsActive());
    // Only the first of these three finds a heart to take; the other two must neither push the
    // health below 0 nor raise the event again.
    for (int bump = 0; bump < 3; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    EXPECT_EQ(screen().Health(), 0);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(level().StateProgression(), eStep::Lose);
    EXPECT_TRUE(isLive(level().m_MinigameCamera));
    m_Game.Run(0.8f);
    const Vec3 sweeper = level().m_PlayerMoveController->Object().Position() + Vec3(0, 1, 0);
    EXPECT_LT(Camera::Main()->WorldToViewportPoint(sweeper).y, 0.3f)
        << "he hangs his head low in the picture, below the middle that the failed screen covers";
    // The failure comes between 0.8 and 1.3 s after the last heart, which leaves him time to hang
    // his head.
    EXPECT_EQ(level().State(), eState::Playing);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }, 0.5f));

    std::vector<eStep> steps;
    CleanTheFloor::OnStateProgressionUpdated.Subscribe(
        [&steps](CleanTheFloor&, eStep i_Step) { steps.push_back(i_Step); });
    ASSERT_TRUE(m_Game.Play(RetryMission(m_Game.Touch())));
    ASSERT_TRUE(m_Player.ReachLevel());
    EXPECT_EQ(steps, std::vector{eStep::MiniGame}) << "no hints on a retry";
    m_Game.Step(2);
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    // Asks the camera brain which view is live, since an enabled camera need not be the one that
    // is shown.
    EXPECT_EQ(CameraRoot::Instance().BrainMain->LiveName(), level().m_MinigameCamera->Object().Name())
        << "the play's view is shown, not the camera rig's";
    EXPECT_TRUE(level().m_PlayerMoveController->InputWorks());
    EXPECT_EQ(level().State(), eState::Idle) << "the level that skips its hints stays in its first state";
    EXPECT_EQ(screen().Health(), 3);
    EXPECT_EQ(litter().size(), 8u);
    EXPECT_TRUE(m_Player.WinLevel());
}

// A bump that counts is seen and heard at once, not only in the grey of a heart.
TEST_F(FloorCleaning, ABumpFlashesTheScreenBurstsTheLostHeartAndBonks) {
    launch();
    reachPlay();
    // Sounds from the start of play must have ended, or the check for a sound after the bump would
    // prove nothing.
    m_Game.Run(1);
    const AudioSource& sounds = *SoundManager::Instance().SFXGameAudioSource;
    ASSERT_FALSE(sounds.IsPlaying());
    const Image& flash = screen().Object().FindDescendant("BumpFlash")->Require<Image>();
    const auto burstOf = [](int i_Pip) -> SceneObject& {
        // The burst is the third child of a heart, so this depends on the order in which the
        // heart's parts are added.
        return screen().m_HealthIndicators[size_t(i_Pip)]->Object().Child(2);
    };
    EXPECT_LT(flash.Color().a, 0.01f);

    CleanFloorAvoidObject::OnTriggered.Raise();
    m_Game.Step(2);
    EXPECT_TRUE(sounds.IsPlaying());
    EXPECT_GT(flash.Color().a, 0.2f);
    EXPECT_TRUE(burstOf(2).IsActiveSelf()) << "the heart on the right goes first";
    EXPECT_FALSE(burstOf(1).IsActiveSelf());
    m_Game.Run(1);
    EXPECT_LT(flash.Color().a, 0.01f);
    EXPECT_FALSE(burstOf(2).IsActiveSelf());

    CleanFloorAvoidObject::OnTriggered.Raise();
    m_Game.Step(2);
    EXPECT_TRUE(burstOf(1).IsActiveSelf());
}

TEST_F(FloorCleaning, FromAYellowMarkerARandomRoomIsSweptAndTheWinLeadsBackToTheJail) {
    launch(eGameLoadType::YellowMarker);
    // The first launch gives one room; up to ten relaunches, with seeds 2 to 11, look for the
    // other. Fixed seeds make the search come out the same each time.
    std::set<int> rooms{roomShown()};
    for (std::uint64_t seed = 2; seed < 12 && rooms.size() < 2; ++seed) {
        m_Game.Options().Seed = seed;
        m_Game.Relaunch();
        ASSERT_TRUE(m_Player.ReachLevel());
        rooms.insert(roomShown());
        EXPECT_EQ(level().TotalDebrisNumber, 8);
    }
    EXPECT_EQ(rooms, (std::set<int>{0, 1}));

    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::Victory; }));
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    EXPECT_EQ(level().State(), eState::Playing) << "the yellow controller ends it, not the level";
    ASSERT_TRUE(m_Game.RunUntil(
        [] { return FreeRunV2::s_PlayerEnterPosition.Value() == FreeRunV2::ePlayerEnterPosition::JailCleanTheFloor; }));
    EXPECT_EQ(FreeRunV2::s_FreeRunStage.Value(), FreeRunV2::eFreeRunStage::Jail);
}

TEST_F(FloorCleaning, AGreenMarkersLossFailsTheMissionAfterItsDelay) {
    launch(eGameLoadType::GreenMarker);
    reachPlay();
    for (int bump = 0; bump < 3; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    EXPECT_EQ(level().StateProgression(), eStep::Lose);
    EXPECT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }, 1.5f));
}

// What bumps is what is seen: each thing's bump covers all that is drawn of it, and whoever sits or lies on it, as
// they sway, and leaves no strip of bare floor round it that bumps all the same.
TEST_F(FloorCleaning, InEitherRoomEachBumpIsTheShapeOfWhatIsDrawn) {
    constexpr float k_Beyond = 0.15f; ///< metres that a bump may reach past what is drawn
    constexpr float k_Short = 0.08f; ///< metres that it may fall short: a figure is drawn in a box of its whole reach
    launch(eGameLoadType::GreenMarker);
    reachPlay();
    // Seen from above: the Rect's x is world x and its y is world z.
    const auto flat = [](const Bounds& i_Bounds) {
        return Rect{{i_Bounds.Min.x, i_Bounds.Min.z}, {i_Bounds.Max.x, i_Bounds.Max.z}};
    };
    const auto grow = [](Rect& io_Rect, const Rect& i_By) {
        io_Rect = {glm::min(io_Rect.Min, i_By.Min), glm::max(io_Rect.Max, i_By.Max)};
    };
    for (size_t room = 0; room < level().m_Rooms.size(); ++room) {
        for (size_t other = 0; other < level().m_Rooms.size(); ++other)
            level().m_Rooms[other]->SetActive(other == room);
        m_Game.Step(2);
        const std::vector<CleanFloorAvoidObject*> bumps = level().Object().GetAllInChildren<CleanFloorAvoidObject>();
        const std::vector<Collider*> solids = level().m_Rooms[room]->GetAllInChildren<Collider>();
        // Starts inside out, so the first grow takes over the other rectangle exactly. A thing
        // with nothing drawn keeps this value and fails the k_Beyond checks.
        std::vector<Rect> drawn(bumps.size(), Rect{Vec2(1e9f), Vec2(-1e9f)});
        // Six looks, 0.6 s apart, gather the whole reach of whatever sways; a single moment would
        // catch one pose.
        for (int moment = 0; moment < 6; ++moment) {
            m_Game.Run(0.6f);
            for (size_t i = 0; i < bumps.size(); ++i) {
                const SceneObject& thing = *bumps[i]->Object().Parent();
                for (const MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>()) {
                    const Bounds bounds = renderer->WorldBounds();
                    if (renderer->Object().IsActiveInHierarchy() && bounds.Max.y > 0.05f) grow(drawn[i], flat(bounds));
                }
                // A piece of the set's own model is drawn by the set, which stands it on solid blocks of its shape.
                const Bounds bump = bumps[i]->Object().Require<BoxCollider>().WorldBounds();
                for (const Collider* solid : solids) {
                    const Bounds bounds = solid->WorldBounds();
                    // A floor's block reaches below the ground and a wall is too tall or too long,
                    // so the limits drop both.
                    const bool isPiece = bounds.Min.y > -0.01f && bounds.Max.y < 1.5f && bounds.Size().x < 3 &&
                                         bounds.Size().z < 3; // no floor, and no wall
                    // Triggers are passed over, or a bump could be measured against its own box; a
                    // solid belongs to the bump that holds its centre.
                    if (!solid->IsTrigger() && isPiece && bump.Contains(bounds.Center())) grow(drawn[i], flat(bounds));
                }
            }
        }
        for (size_t i = 0; i < bumps.size(); ++i) {
            SCOPED_TRACE(fmt::format("room {}, {}", room, bumps[i]->Object().Parent()->Name()));
            const Rect bump = flat(bumps[i]->Object().Require<BoxCollider>().WorldBounds());
            // Axis 0 is world x and axis 1 world z. For a thing drawn from 1.00 to 2.00 m the bump
            // may begin between 0.85 and 1.08 and end between 1.92 and 2.15.
            for (int axis = 0; axis < 2; ++axis) {
                EXPECT_LE(bump.Min[axis], drawn[i].Min[axis] + k_Short) << "axis " << axis;
                EXPECT_GE(bump.Max[axis], drawn[i].Max[axis] - k_Short) << "axis " << axis;
                EXPECT_GE(bump.Min[axis], drawn[i].Min[axis] - k_Beyond) << "axis " << axis;
                EXPECT_LE(bump.Max[axis], drawn[i].Max[axis] + k_Beyond) << "axis " << axis;
            }
        }
    }
}

// The lanes between the furniture are little wider than the broom, and each touch sets him off straight ahead before
// he turns: he sweeps at a careful pace, slower than he walks elsewhere.
TEST_F(FloorCleaning, HeSweepsAtACarefulPace) {
    launch();
    reachPlay();
    SceneObject& sweeper = level().m_PlayerMoveController->Object();
    screen().SetHealth(3);
    const Vec3 start = sweeper.Position();
    ASSERT_TRUE(m_Game.Play(SteerAlong(m_Game.Touch(), k_Forward)));
    // The finger stays down from the frame above until the release, so he walks for this whole
    // second.
    m_Game.Run(1);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    const float covered = Length(WithY(sweeper.Position() - start, 0));
    EXPECT_GT(covered, 1.6f);
    EXPECT_LT(covered, 2.3f) << "the walk elsewhere covers 3 m a second";
}

// A marker's launch may sweep either room; in each, whichever way he is steered, the walls keep him on its floor.
TEST_F(FloorCleaning, InEitherRoomTheWallsKeepTheSweeperOnItsFloor) {
    launch(eGameLoadType::GreenMarker);
    reachPlay();
    SceneObject& sweeper = level().m_PlayerMoveController->Object();
    const Vec3 start = sweeper.Position();
    level().TotalDebrisNumber = 100; // nor is the win
    for (size_t room = 0; room < level().m_Rooms.size(); ++room) {
        for (size_t other = 0; other < level().m_Rooms.size(); ++other)
            level().m_Rooms[other]->SetActive(other == room);
        for (int heading = 0; heading < 360; heading += 15) {
            SCOPED_TRACE(fmt::format("room {}, heading {}", room, heading));
            sweeper.SetPosition(start);
            m_Game.Step(2);
            const Vec3 way = Euler(0, float(heading), 0) * k_Forward;
            for (int frame = 0; frame < 200; ++frame) {
                screen().SetHealth(3); // bumps are not the point here
                ASSERT_TRUE(m_Game.Play(SteerAlong(m_Game.Touch(), way)));
            }
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
            const Vec3 at = sweeper.Position();
            EXPECT_LT(std::abs(at.x), 6.6f);
            EXPECT_LT(at.z, 12.2f);
            if (room == 1) {
                EXPECT_GT(at.z, -0.1f) << "not over the counter";
            }
            EXPECT_NEAR(at.y, 0, 0.05f);
        }
    }
}

TEST_F(FloorCleaning, AYellowMarkersLossWalksThePlayerBackToTheJail) {
    launch(eGameLoadType::YellowMarker);
    reachPlay();
    for (int bump = 0; bump < 3; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    // As long as the green marker's test allows for its failure, so a level that ended itself
    // would be caught here.
    m_Game.Run(1.5f);
    EXPECT_EQ(level().State(), eState::Playing) << "the yellow controller ends it, not the level";
    EXPECT_TRUE(m_Game.RunUntil(
        [] { return FreeRunV2::s_PlayerEnterPosition.Value() == FreeRunV2::ePlayerEnterPosition::JailCleanTheFloor; }));
}

} // namespace
} // namespace Cellblock

#include "engine/physics/Collider.h"
#include "framework/config/eTags.h"
#include "minigame/EmptyStage.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorCleanTrigger.h"

namespace Cellblock {
namespace {

/// A broom's head that the test carries from one thing on the floor to the next.
class BroomHead : public EmptyStage {
protected:
    // Everything lies along x, 2 m apart: things to avoid at 0, 2 and 4, litter at 6, a tagged
    // object without a component at 8, and both kinds together at 10. The boxes overlap up to 0.45
    // m between centres, so the head touches one place at a time, and it starts 5 m aside.
    void buildFloor() {
        build([this](SceneObject& i_Root) {
            m_Head = i_Root.AddChild("Head", {0, 0, -5});
            m_Head->Add<BoxCollider>(Vec3(0.5f)).SetTrigger();
            m_Head->Add<CleanTheFloorCleanTrigger>();
            for (const float x : {0.f, 2.f, 4.f}) add<CleanFloorAvoidObject>(i_Root, x, true);
            m_Litter.push_back(add<CleanFloorDebrisElement>(i_Root, 6, false));
            SceneObject& untended = i_Root.AddChild("Untended", {8, 0, 0});
            untended.Add<BoxCollider>(Vec3(0.4f)).SetTrigger();
            untended.SetTag(eTags::CleanFloorAvoidObject);
            add<CleanFloorAvoidObject>(i_Root, 10, true);
            m_Litter.push_back(add<CleanFloorDebrisElement>(i_Root, 10, false));
        });
        CleanFloorAvoidObject::OnTriggered.Subscribe([this] { ++m_Bumps; });
    }

    // Tag and component are given apart: the broom needs both, as the object at 8 shows by
    // carrying just the tag.
    template <class T>
    T& add(SceneObject& i_Root, float i_X, bool i_IsAvoided) {
        SceneObject& thing = i_Root.AddChild("Thing", {i_X, 0, 0});
        thing.Add<BoxCollider>(Vec3(0.4f)).SetTrigger();
        thing.SetTag(i_IsAvoided ? eTags::CleanFloorAvoidObject : eTags::CleanFloorDebris);
        return thing.Add<T>();
    }

    void sweepTo(float i_X) {
        // Set down rather than moved across, so the places in between are not touched; three
        // frames let the overlap be noticed.
        m_Head->SetPosition({i_X, 0, 0});
        m_Game.Step(3);
    }
    void lift() { sweepTo(-20); }

    Ref<SceneObject> m_Head;
    std::vector<Ref<CleanFloorDebrisElement>> m_Litter;
    int m_Bumps = 0;
};

TEST_F(BroomHead, ABumpCountsOnceInItsCooldownWhileLitterIsSweptAsUsual) {
    buildFloor();
    sweepTo(0);
    EXPECT_EQ(m_Bumps, 1);
    // Two other things than the first, so the cooldown belongs to the broom and not to the thing
    // it bumped.
    sweepTo(2);
    sweepTo(4);
    EXPECT_EQ(m_Bumps, 1) << "within the cooldown";
    sweepTo(6);
    EXPECT_FALSE(m_Litter[0]->IsActive());
    sweepTo(8);
    lift();
    // Lifted beforehand, so that coming down on the thing at 2 is a new contact, and long enough
    // for the cooldown to run out.
    m_Game.Run(3);
    sweepTo(2);
    EXPECT_EQ(m_Bumps, 2) << "after the cooldown; a tagged thing without its part counts for nothing";
}

TEST_F(BroomHead, LitterAndAThingInOneTouchAreBothCountedAndANewBroomForgetsTheCooldown) {
    buildFloor();
    sweepTo(10);
    EXPECT_EQ(m_Bumps, 1);
    EXPECT_FALSE(m_Litter[1]->IsActive());
    lift();
    // Switching the head off and on clears the cooldown. No more frames pass here than the test
    // above spends within it, so it cannot have run out by itself.
    m_Head->SetActive(false);
    m_Head->SetActive(true);
    sweepTo(0);
    EXPECT_EQ(m_Bumps, 2);
}

} // namespace
} // namespace Cellblock
