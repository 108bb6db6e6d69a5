/*
 * Moves a player past sliding, swinging and automatic doors and sends him to lockers, checking
 * where the leaf, the player and his outfit are at given moments. Doors that react to people are
 * worked by placing characters near them or walking through; the others are driven through
 * animator parameters. The locker tests start one change of clothes and wait for its stages in
 * order: the walk, the open door, the new outfit and the callback.
 */
#include "content/kit/Doors.h"
#include "content/kit/People.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigame/EmptyStage.h"
#include "minigame/world/LockerDoor.h"

namespace Cellblock {
namespace {

// Keeps the player and his mover for the tests. walk and outfit need buildWithPlayer to have run,
// as both go through m_Player.
class Doors : public EmptyStage {
protected:
    /// The player stands 4 m before the origin.
    void buildWithPlayer(const BuildFunction& i_More) {
        build([&](SceneObject& i_Root) {
            const auto player = AddPlayer(i_Root, {0, 0, -4});
            m_Player = player.Character;
            m_Mover = player.Mover;
            i_More(i_Root);
        });
    }

    /// Walks the capsule along z, at 4 m a second, and returns where it ends.
    float walk(float i_Metres) {
        // Fifteen moves of 1/15 m make a metre, one per frame, so a walk of 2 m takes 30 frames or
        // half a second. The distance is what is asked for, not what is achieved: a closed door
        // makes the returned z fall short.
        for (int i = 0; i < RoundToInt(std::abs(i_Metres) * 15); ++i) {
            m_Player->m_CapsuleMover->Move({0, -0.3f, Sign(i_Metres) / 15});
            m_Game.Step();
        }
        return m_Player->Object().Position().z;
    }
    std::string outfit() const { return m_Player->Object().GetInChildren<SkinnedMeshRenderer>()->Object().Name(); }

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_Mover;
};

TEST_F(Doors, ASlidingDoorRunsItsPathBothWaysAndTurnsBackByTheLastPointButOne) {
    Ref<BasicRoomDoor> door;
    buildWithPlayer([&](SceneObject& i_Root) {
        door = AddSlidingDoor(i_Root, "Door", {});
        // The legs are 1, 2 and 1 m long, counted from the leaf's closed place at the origin. It
        // needs 0.2 s for the first and 0.4 s for the second, that is 5 m a second, so 0.4 s of
        // closing lead 1 m down and 1 m back, to (1, 1, 0).
        door->m_Path = AddPath(i_Root, "Path", {{0, 1, 0}, {2, 1, 0}, {2, 2, 0}});
        door->m_Root->SetLocalPosition({});
    });
    const auto expectLeafAfter = [&](float i_Seconds, Vec3 i_Position) {
        m_Game.Run(i_Seconds);
        EXPECT_THAT(door->m_Root->Position(), IsWithin(0.2f, i_Position));
    };
    m_Player->Object().SetPosition({0, 0, -1});
    expectLeafAfter(0.2f, {0, 1, 0});
    expectLeafAfter(0.4f, {2, 1, 0});
    expectLeafAfter(0.5f, {2, 2, 0});
    m_Player->Object().SetPosition({0, 0, -4});
    expectLeafAfter(0.4f, {1, 1, 0});
    expectLeafAfter(0.5f, {});

    door->Open();
    expectLeafAfter(0.4f, {1, 1, 0});
    // A disabled door must hold its leaf halfway, without finishing the move or falling back.
    door->SetEnabled(false);
    expectLeafAfter(1, {1, 1, 0});
    door->SetEnabled(true);
    m_Player->Object().SetPosition({0, 0, -1});
    m_Game.Step(2);
    m_Player->Object().SetPosition({0, 0, -4});
    // The leaf was at (1, 1, 0) when the player came and left again. Closing still begins with the
    // last point but one, so it first goes on to (2, 1, 0), 1 m or 0.2 s away, before it turns
    // back.
    expectLeafAfter(0.22f, {2, 1, 0});
}

TEST_F(Doors, ThoseThatOpenByThemselvesNeverHoldThePlayerUp) {
    buildWithPlayer([&](SceneObject& i_Root) {
        AddSlidingDoor(i_Root, "Cell", {});
        AddAutomaticDoor(i_Root, "Gym", {0, 0, 4});
    });
    EXPECT_NEAR(walk(12), 8, 0.05f);
    // Leaves the doors time to close behind him, so that the way back has to open them again.
    m_Game.Run(1);
    EXPECT_NEAR(walk(-12), -4, 0.05f);
}

TEST_F(Doors, ASwingDoorStopsThePlayerUntilAnyOfItsParametersOpensIt) {
    Ref<Animator> door;
    buildWithPlayer([&](SceneObject& i_Root) { door = AddSwingDoor(i_Root, "Door", {}); });
    const auto letsThrough = [&] {
        // The leaf gets time to finish swinging before the player is put 1 m in front of it. A
        // free walk of 2 m ends at z = 1 and a blocked one before the door at 0, so 0.5 tells them
        // apart.
        m_Game.Run(0.6f);
        m_Player->Object().SetPosition({0, 0, -1});
        return walk(2) > 0.5f;
    };
    for (const char* parameter : {"IsOpen", "Open"}) {
        door->SetBool(parameter, true);
        EXPECT_TRUE(letsThrough()) << parameter;
        door->SetBool(parameter, false);
        EXPECT_FALSE(letsThrough()) << parameter;
    }
    // Both parameters were reset in the loop, so the door is closed here and the trigger alone has
    // to open it.
    door->SetTrigger("Open");
    EXPECT_TRUE(letsThrough());
}

TEST_F(Doors, AnAutomaticDoorStaysOpenUntilTheLastCharacterHasGone) {
    Ref<UniversalDoor> door;
    Ref<SceneObject> guard;
    buildWithPlayer([&](SceneObject& i_Root) {
        door = AddAutomaticDoor(i_Root, "Door", {});
        guard = AddPerson(i_Root, "Guard", "Guard", {0, 0, 9}).Object().Add<CapsuleMover>().Object();
        // The crate stands at the door throughout but has no capsule mover, unlike the guard. The
        // first check shows that it does not hold the door open.
        i_Root.AddChild("Crate", {0, 1, 1}).Add<BoxCollider>();
    });
    const auto isOpenWith = [&](float i_PlayerZ, float i_GuardZ) {
        m_Player->Object().SetPosition({0, 0, i_PlayerZ});
        guard->SetPosition({0, 0, i_GuardZ});
        m_Game.Step(3);
        return door->m_Animator->GetBool("IsOpen");
    };
    EXPECT_FALSE(isOpenWith(-9, 9));
    EXPECT_TRUE(isOpenWith(-1, 1));
    EXPECT_TRUE(isOpenWith(-9, 1));
    EXPECT_FALSE(isOpenWith(-9, 9));
    EXPECT_TRUE(isOpenWith(-9, 1));
    // The guard vanishes from the doorway without walking out, and no frame runs before the check.
    // The door must not go on counting him.
    guard->DestroyNow();
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(Doors, ALockerWalksThePlayerToTheClampedDoorAndChangesHimBehindItsOpenDoor) {
    Ref<Locker> locker;
    Ref<SceneObject> detour;
    buildWithPlayer([&](SceneObject& i_Root) {
        locker = AddLocker(i_Root, {}, 0, 2);
        detour = AddPoint(i_Root, "Detour", {3, 0, -4});
    });
    const LockerDoor& door = *locker->m_Doors[1];
    const std::string before = outfit();
    int completions = 0;
    // Door 9 does not exist in this locker, so the index is clamped to the last one, m_Doors[1].
    // No outfit is named, and the gym outfit is what he is expected to get.
    locker->ChangeSkin(
        *m_Player, *m_Mover, 9, [&] { ++completions; }, detour);

    // The detour lies at x = 3, and getting past 2.8 shows that he is led by way of it before he
    // goes to the door.
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Player->Object().Position().x > 2.8f; }));
    ASSERT_TRUE(m_Game.RunUntil([&] { return door.IsOpen(); }));
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.01f, door.ChangeClothPosition().Position()));
    EXPECT_EQ(outfit(), before);
    // The outfit has changed by the time the door is shut, but the callback is still to come: the
    // locker reports back only some time later.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !door.IsOpen(); }));
    EXPECT_EQ(outfit(), Outfits::k_PlayerGym);
    EXPECT_EQ(completions, 0);
    m_Game.Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Doors, ALockerWithoutDelaysOrDoorsDoesNotWaitAndAnInactiveOneNeverAnswers) {
    Ref<Locker> locker;
    buildWithPlayer([&](SceneObject& i_Root) {
        locker = i_Root.AddChild("Locker").Add<Locker>();
        locker->m_Doors = {locker->Object().Add<LockerDoor>()};
    });
    int completions = 0;
    const auto change = [&](const std::string& i_Skin) {
        locker->ChangeSkin(*m_Player, *m_Mover, 0, i_Skin, [&] { ++completions; });
    };
    change(Outfits::k_PlayerGym);
    // No frame is added between the end of the walk and the check, so with no delays set the
    // callback must come as soon as he has arrived.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Player->Animator().GetBool("Walk"); }));
    EXPECT_EQ(completions, 1);

    locker->Object().SetActive(false);
    change(Outfits::k_PlayerOrange);
    m_Game.Run(2);
    EXPECT_EQ(completions, 1);

    locker->m_Doors.clear();
    // The locker is still inactive here. With no doors there is nothing to walk to, so the
    // callback comes within the call itself and the outfit stays as it was.
    change(Outfits::k_PlayerOrange);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(outfit(), Outfits::k_PlayerGym);
}

} // namespace
} // namespace Cellblock
