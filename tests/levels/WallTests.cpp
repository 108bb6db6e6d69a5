#include "content/sets/Cell.h"
#include "content/sets/CellBlock.h"
#include "content/sets/Gym.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/phoneboss/PhoneBoss.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"
#include "support/CellGame.h"

namespace Cellblock {
namespace {

constexpr float k_Slack = 0.15f; ///< metres of his body that may seem to sink into what he meets

using Places = std::vector<std::pair<const char*, Rect>>;

Rect around(Vec3 i_Middle, Vec2 i_Size) {
    const Vec2 middle(i_Middle.x, i_Middle.z);
    return {middle - i_Size / 2.f, middle + i_Size / 2.f};
}

float distanceTo(const Rect& i_Rect, Vec3 i_At) {
    const Vec2 at(i_At.x, i_At.z);
    return Length(glm::max(glm::max(i_Rect.Min - at, at - i_Rect.Max), Vec2(0)));
}

/// What he is in that he should not be: beyond every floor, or within half his body of a piece of furniture.
std::string trespass(Vec3 i_At, const Places& i_Floors, const Places& i_Furniture) {
    if (std::ranges::none_of(i_Floors, [&](const auto& i_Floor) { return i_Floor.second.Contains({i_At.x, i_At.z}); }))
        return "a wall";
    for (const auto& [name, footprint] : i_Furniture)
        if (distanceTo(footprint, i_At) < k_Slack) return name;
    return {};
}

/// Whether the joystick moves the player.
using Control = std::function<bool()>;

bool isSteerable() {
    return SteerablePlayer() != nullptr;
}

/// Holds the joystick that way for a while, from where he stands, and notes whatever he gets into.
Routine pushInto(Finger& i_Finger, Ref<SceneObject> i_Player, Control i_InControl, Vec3 i_Direction, float i_Seconds,
                 std::function<std::string(Vec3)> i_Trespass, std::string& o_Into) {
    const double end = Time::RealNow() + i_Seconds;
    while (i_Player && i_InControl() && Time::RealNow() < end && o_Into.empty()) {
        co_await SteerAlong(i_Finger, i_Direction);
        o_Into = i_Trespass(i_Player->Position());
    }
    co_await i_Finger.Release();
}

/// From each place, into every direction at 30 degree steps, each walk starting afresh from the place. Returns how far
/// the walks went at most, so that a player who never moved cannot pass.
float walkIntoEverything(Harness& io_Game, SceneObject& io_Player, std::initializer_list<Vec3> i_From,
                         const Places& i_Floors, const Places& i_Furniture = {}, Control i_InControl = isSteerable) {
    const auto trespass = [&](Vec3 i_At) { return Cellblock::trespass(i_At, i_Floors, i_Furniture); };
    float farthest = 0;
    for (const Vec3& from : i_From) {
        for (int yaw = 0; yaw < 360; yaw += 30) {
            io_Player.SetPosition(from);
            io_Game.Step();
            std::string into;
            const Vec3 direction = Euler(0, float(yaw), 0) * k_Forward;
            EXPECT_TRUE(
                io_Game.Play(pushInto(io_Game.Touch(), io_Player, i_InControl, direction, 2.5f, trespass, into)));
            const Vec3 at = io_Player.Position();
            EXPECT_EQ(into, "") << "from (" << from.x << ", " << from.z << ") at " << yaw << " degrees, at (" << at.x
                                << ", " << at.z << ")";
            farthest = std::max(farthest, Distance(at, from));
        }
    }
    return farthest;
}

/// Launches the level as the campaign has it, and gives the player the joystick.
void reachLevel(GameHarness& io_Game, GameConstants::eMiniGameType i_Kind) {
    LevelCaseOf(i_Kind).Launch(io_Game);
    ASSERT_TRUE(Player(io_Game).ReachLevel());
    if (CanTap("StartHint")) io_Game.Tap("StartHint");
}

TEST(Walls, HoldTheJoystickedPlayerInTheCellOutOfItsFurnitureAndBehindItsShutDoor) {
    CellGame game;
    game.OpenAt(CellGame::k_Noon);
    ASSERT_TRUE(game.WaitFor(CellGame::eState::Idle));
    SceneObject& player = game.Cell().m_CharacterPlayerWelcomeRoom->Object();
    const Places furniture{{"the toilet", around(Cell::k_Toilet, {0.86f, 0.6f})},
                           {"the sink", around(Cell::k_Sink - k_Right * 0.28f, {0.56f, 0.62f})},
                           {"the table", around(Cell::k_Table, {0.72f, 1.3f})},
                           {"the bunk", around(Cell::k_Bunk, {1.1f, 2.2f})},
                           {"the cabinet", around(Cell::k_Cabinet, {1.1f, 0.9f})},
                           // his head leans out half a metre ahead of his feet
                           {"the front bars", around({0, 0, Cell::k_Floor.Min.y}, {5, 1})}};
    const float farthest = walkIntoEverything(game, player, {Cell::k_Middle, Cell::k_Bedside, {1.2f, 0, 1.5f}},
                                              {{"the cell", Cell::k_Floor}}, furniture);
    EXPECT_GT(farthest, 1.5f);
}

TEST(Walls, HoldTheJoystickedPlayerInTheCellBlock) {
    LevelCases(); // before the game starts
    GameHarness game;
    reachLevel(game, GameConstants::eMiniGameType::PhoneBoss);
    ASSERT_TRUE(game.RunUntil(isSteerable));
    Scene::Find<PhoneBoss>()->m_Marker->Object().SetActive(false); // it would take him to the phone
    // His own cell is the one that the wing's k_InCell stands in, four metres square behind its bars.
    const Places floors{{"his cell", around(WithZ(CellBlock::k_InCell, 2), {4, 4})},
                        {"the wing", CellBlock::k_Wing},
                        {"the hallway", CellBlock::k_Hallway}};
    const float farthest = walkIntoEverything(game, SteerablePlayer()->Object(),
                                              {CellBlock::k_InCell,
                                               CellBlock::k_OutsideCell,
                                               CellBlock::k_AtPhone - k_Forward * 1.2f,
                                               CellBlock::k_Turn,
                                               {0, 0, 6},
                                               {1, 0, 14},
                                               {0, 0, 21}},
                                              floors);
    EXPECT_GT(farthest, 3);
}

TEST(Walls, KeepTheGateShutAndTheSleepingGuardSolid) {
    LevelCases();
    GameHarness game;
    reachLevel(game, GameConstants::eMiniGameType::UnlockTheDoor);
    ASSERT_TRUE(game.RunUntil(isSteerable));
    auto& level = *Scene::Find<UnlockTheDoor>();
    level.m_Marker->Object().SetActive(false); // it would walk him to the gate
    // He sits facing 65 degrees with his feet on the post, so that one of the walks from before him heads straight
    // back at him, and his lap is a little behind it.
    const SceneObject& post = *level.Object().FindChild("Post");
    const Vec3 guard = post.Position(), beforeHim = guard + post.Forward() * 1.5f, lap = guard - post.Forward() * 0.15f;
    ASSERT_NEAR(post.LocalEuler().y, 65, 0.01f);
    const float farthest =
        walkIntoEverything(game, SteerablePlayer()->Object(), {level.m_Player->Object().Position(), beforeHim},
                           {{"the wing", CellBlock::k_Wing}}, {{"the guard", around(lap, {0.5f, 0.5f})}});
    EXPECT_GT(farthest, 3);
}

TEST(Walls, KeepTheHallwayAssassinOutOfItsCellsAndFurniture) {
    LevelCases();
    GameHarness game;
    reachLevel(game, GameConstants::eMiniGameType::AssassinInHallway);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("StartHint"); })); // once the opening flight is over
    game.Tap("StartHint");
    auto& level = *Scene::Find<MiniGameAssassinInHallway>();
    ASSERT_TRUE(game.RunUntil([&] { return level.InputWorks(); }));
    for (auto* person : Scene::FindAll<CharacterController>())
        if (person != level.m_CharacterPlayer) person->Object().SetActive(false); // they would end the level
    // The wing is fenced off a little beyond the hallway's width.
    const Places floors{{"the hallway", CellBlock::k_Hallway},
                        {"the way in", {{-2.85f, CellBlock::k_Wing.Min.y}, {2.85f, 0}}}};
    // What stands along its sides, two metres and a little from the middle.
    const auto side = [](float i_Side, float i_Z, Vec2 i_Size) { return around({i_Side * 2.2f, 0, i_Z}, i_Size); };
    const Places furniture{{"a bench", side(1, 4, {0.42f, 1.4f})},     {"a plant", side(-1, 4, {0.5f, 0.5f})},
                           {"the barrel", side(1, 8, {0.56f, 0.56f})}, {"the bucket", side(-1, 8, {0.5f, 0.5f})},
                           {"a bench", side(-1, 12, {0.42f, 1.4f})},   {"the bin", side(1, 12, {0.5f, 0.5f})},
                           {"a plant", side(1, 16, {0.5f, 0.5f})},     {"a bench", side(1, 20, {0.42f, 1.4f})}};
    const float farthest =
        walkIntoEverything(game, level.m_CharacterPlayer->Object(),
                           {{0.2f, 0, -0.9f}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}, {0, 0, 16}, {0, 0, 20}}, floors,
                           furniture, [&] { return level.InputWorks(); });
    EXPECT_GT(farthest, 3);
}

TEST(Walls, KeepThePlayerOnTheGymsFloorAndOutOfItsBagLockersAndBoxer) {
    LevelCases();
    GameHarness game;
    reachLevel(game, GameConstants::eMiniGameType::GymTreadmill);
    ASSERT_TRUE(game.RunUntil(isSteerable));
    Scene::Find<MiniGameGym>()->m_Marker->Object().SetActive(false); // it would take him to the lockers
    // The yard's door is open, and the cells' door leads a step into its frame.
    const Places floors{{"the gym", Gym::k_Floor},
                        {"the yard's corner", {{Gym::k_Floor.Max.x, Gym::k_Floor.Min.y}, {17.5f, 11}}},
                        {"the cells' door", around(Gym::k_CellsDoor, {1.4f, 1.2f})}};
    const Places furniture{{"the punching bag", around(Gym::k_PunchingBag, {0.5f, 0.5f})},
                           {"the lockers", around(Gym::k_Lockers, {0.5f, 2.8f})},
                           {"the boxer", around(Gym::k_Boxer, {0.4f, 0.4f})}};
    const float farthest = walkIntoEverything(game, SteerablePlayer()->Object(),
                                              {Gym::k_Entrance, Gym::k_PunchingBag + k_Forward * 1.6f,
                                               Gym::k_Boxer + k_Forward * 1.6f, Gym::k_Lockers + k_Right * 1.6f},
                                              floors, furniture);
    EXPECT_GT(farthest, 2);
}

// A follower that catches up stops a little short of him, however he walks: there and back, and round a corner.
TEST(Walls, KeepTheYardsFollowersOutOfThePlayer) {
    for (const auto kind : {GameConstants::eMiniGameType::YardBaseball, GameConstants::eMiniGameType::DrawFight}) {
        SCOPED_TRACE(EnumName(kind));
        LevelCases();
        GameHarness game;
        reachLevel(game, kind);
        ASSERT_TRUE(game.RunUntil(isSteerable));
        SceneObject& player = SteerablePlayer()->Object();
        const std::vector<CharacterFollowToPlayer*> followers = Scene::FindAll<CharacterFollowToPlayer>();
        ASSERT_FALSE(followers.empty());
        const Vec3 start = player.Position();
        float nearest = 1000;
        for (const Vec3& goal : {start + k_Right * 3.f, start, start + k_Forward * 2.5f}) {
            ASSERT_TRUE(game.Play(SteerTo(game.Touch(), goal, 0.4f)));
            for (int frame = 0; frame < 90; ++frame) {
                game.Step();
                for (const CharacterFollowToPlayer* follower : followers)
                    nearest = std::min(nearest, Distance(follower->Object().Position(), player.Position()));
            }
        }
        EXPECT_GT(nearest, 0.9f);
    }
}

} // namespace
} // namespace Cellblock
