/*
 * Checks the level in which a security camera is opened, has its cable cut and is closed again.
 * One test plays it from start to end and records the steps, while the others take a single nail,
 * hood or cable and drive it by touch or by direct calls. The direct calls skip the level's own
 * steps, so a test has to put the hood into its moving state itself.
 */
#include "engine/render/MeshRenderer.h"
#include "minigame/EmptyStage.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"
#include "minigames/stealth/securitycamera/Hood.h"
#include "minigames/stealth/securitycamera/Nail.h"
#include "minigames/stealth/securitycamera/Screen_DestroySecurityCamera.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

using eStep = DestroySecurityCamera::eStateProgression;

class SecurityCamera : public testing::Test {
protected:
    void SetUp() override {
        using eKind = GameConstants::eMiniGameType;
        // One day of three games with this level in the middle, started at the second, so it has a
        // neighbour on either side.
        m_Game.SetDays({{eKind::GymNext, eKind::DestroySecurityCamera, eKind::GymNext}}).StartAtLevel(2).Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::DestroySecurityCamera));
        m_Level = Scene::Find<DestroySecurityCamera>();
    }

    GameHarness m_Game;
    Ref<DestroySecurityCamera> m_Level;
};

TEST_F(SecurityCamera, GoesThroughItsStepsInOrderAndEndsOnStatic) {
    std::vector<eStep> steps;
    DestroySecurityCamera::OnStateProgressionUpdated.Subscribe(
        [&](DestroySecurityCamera&, eStep i_Step) { steps.push_back(i_Step); });
    Scene::Find<Screen_DestroySecurityCamera>()->DownDestroyCameraHint(); // too early to count
    ASSERT_TRUE(Player(m_Game).EndLevel());

    using enum DestroySecurityCamera::eStateProgression;
    // RemoveNails stands here twice because the list records events raised, not changes of the
    // step.
    EXPECT_THAT(steps, testing::ElementsAre(GotoMarker, AnimationMarker, Idle, RemoveNails, RemoveNails, GotoRemoveHood,
                                            RemoveHood, CutCable, RepairHood, GotoRepairNails, RepairNails, Completed));
    const Material& monitor = m_Level->m_ComputerAnimationData.Computer->OwnMaterial();
    EXPECT_EQ(monitor.MainTexture(), m_Level->m_ComputerAnimationData.TextureZZZ);
    // An offset other than zero shows that the static on the monitor has been shifted and is not a
    // still picture.
    EXPECT_NE(monitor.MainTextureOffset(), Vec2(0));
}

TEST_F(SecurityCamera, AScrewTurnsOnlyWhileItIsHeldAndKeepsItsProgress) {
    Nail& nail = *m_Level->m_Nails.front();
    ASSERT_TRUE(Player(m_Game).PlayUntil([&] { return nail.IsMoveState(); }));
    // Taken before the screw moves, so both holds press the same point.
    const Vec2 head = ScreenPointOf(nail.Object().Position());

    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(head, 0.5f)));
    // A short pause lets the release take effect before the position is noted.
    m_Game.Run(0.1f);
    const Vec3 partWay = nail.Object().LocalPosition();
    EXPECT_NE(partWay, nail.OriginalPosition());
    m_Game.Run(1);
    EXPECT_EQ(nail.Object().LocalPosition(), partWay);

    // The first hold left the nail part way, so it comes out now only if that progress was kept
    // and the second half second adds to it.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(head, 0.5f)));
    EXPECT_TRUE(nail.IsInExit());
    m_Game.Run(2);
    EXPECT_THAT(nail.Object().Position(), IsWithin(0.001f, nail.m_MoveAnimationsData.FallPosition->Position()));
}

TEST_F(SecurityCamera, TheHoodOwesNothingForAWrongDragAndComesFreeOnlyPastTheEnd) {
    Hood& hood = *m_Level->m_Hood;
    hood.StartGotoExit();
    // The way out leads toward negative x. If the drags of 3 and -3 were saved up, the later move
    // of -1 would be spent on making up for them and would not reach the exit.
    hood.Move({3, 0});
    hood.Move({0, -3});
    EXPECT_EQ(hood.Object().LocalPosition(), hood.OriginalPosition());
    hood.Move({-1, 0});
    EXPECT_THAT(hood.Object().LocalPosition(), IsWithin(0.001f, hood.ExitPosition()));
    EXPECT_FALSE(hood.IsInExit());
    // Standing exactly at the exit does not count as out; the smallest push beyond it does.
    hood.Move({-0.01f, 0});
    EXPECT_TRUE(hood.IsInExit());
}

TEST_F(SecurityCamera, AHoodPushedHomeWhileItFliesBackStaysHome) {
    Hood& hood = *m_Level->m_Hood;
    hood.StartGotoExit();
    hood.Move({-2, 0});
    m_Game.Run(2);
    hood.StartGotoGood();
    // One frame, so that the flight home has begun but is not over when the push arrives. The two
    // seconds after the push would show a flight that still drags the hood about.
    m_Game.Step();
    hood.Move({2, 0});
    m_Game.Run(2);
    EXPECT_TRUE(hood.IsInGood());
    EXPECT_THAT(hood.Object().LocalPosition(), IsWithin(0.001f, hood.OriginalPosition()));
}

TEST_F(SecurityCamera, AWrongCutIsACutButNotACorrectOne) {
    CutCable& cable = *m_Level->m_Cables.front();
    cable.Cut(false);
    EXPECT_TRUE(cable.IsCut());
    EXPECT_FALSE(cable.IsCutAndCorrect());
    // A cable that is already cut still accepts a second cut, and the later call decides whether
    // it counts as correct.
    cable.Cut(true);
    EXPECT_TRUE(cable.IsCutAndCorrect());
}

} // namespace
} // namespace Cellblock
