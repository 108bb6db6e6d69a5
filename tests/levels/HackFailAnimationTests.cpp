/*
 * Builds a small alarm scene with two guards and a door, starts the fail animation and follows it
 * to its end. One guard is inactive and must be left alone, and the lists also carry an empty
 * guard entry and a null door that have to be passed over.
 */
#include "content/kit/People.h"
#include "minigame/EmptyStage.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"

namespace Cellblock {
namespace {

using HackFailAnimationTests = EmptyStage;

TEST_F(HackFailAnimationTests, ActiveGuardsRunInAndGlareAndTheDoorsOpenAFrameLater) {
    Ref<HackFailAnimation> scene;
    Ref<CharacterController> runner, absent;
    Ref<Animator> door;
    build([&](SceneObject& i_Root) {
        SceneObject& object = i_Root.AddChild("Alarm");
        scene = object.Add<HackFailAnimation>();
        for (const float x : {0.f, 3.f}) {
            const auto guard = AddWalker(i_Root, "Guard", Outfits::k_Guard, {x, 0, 0});
            guard.Mover.m_Velocity = 4;
            scene->m_GuardDatas.push_back(
                {guard.Character, guard.Mover, AddPath(i_Root, "Path", {{x, 0, 2}, {x, 0, 4}}, 180)});
            (x == 0 ? runner : absent) = guard.Character;
        }
        scene->m_GuardDatas.push_back({}); // an empty entry is passed over
        door = i_Root.AddChild("Door").Add<Animator>();
        scene->m_Doors = {door, nullptr};
        // The scene object starts switched off, so StartFailAnimation has to activate it itself.
        object.SetActive(false);
    });
    absent->Object().SetActive(false);

    scene->StartFailAnimation();
    EXPECT_TRUE(scene->Object().IsActiveInHierarchy());
    EXPECT_FALSE(door->GetBool("IsOpen"));
    m_Game.Step(2);
    EXPECT_TRUE(door->GetBool("IsOpen"));
    EXPECT_TRUE(runner->Animator().GetBool("IsRun"));
    EXPECT_FALSE(runner->Animator().GetBool("Angry"));

    // The path from 0 through 2 to 4 is 4 m long, which at a speed of 4 takes about a second; two
    // seconds leave time to arrive and turn angry.
    m_Game.Run(2);
    EXPECT_THAT(runner->Object().Position(), IsWithin(0.05f, Vec3(0, 0, 4)));
    EXPECT_TRUE(runner->Animator().GetBool("Angry"));
    // Switched back on only to be inspected: he must still stand at his start, and not be angry.
    absent->Object().SetActive(true);
    EXPECT_THAT(absent->Object().Position(), IsWithin(0.01f, Vec3(3, 0, 0)));
    EXPECT_FALSE(absent->Animator().GetBool("Angry"));
}

} // namespace
} // namespace Cellblock
