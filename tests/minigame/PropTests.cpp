/*
 * Tests small world props one at a time in a bare harness, without launching the game. Each test
 * interrupts or overruns an animation and then checks that the object ends in its authored state.
 * Time moves only through `m_App`, apart from the path test, which moves its object by direct
 * calls.
 */
#include "content/kit/Places.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/EmptyStage.h"
#include "minigame/world/EnableEffects.h"
#include "minigame/world/InteractiveAnimationBlink.h"
#include "minigame/world/MoveByPath.h"
#include "minigame/world/SimpleColorAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigame/world/TrailAnimator.h"

namespace Cellblock {
namespace {

class WorldProps : public testing::Test {
protected:
    Harness m_App;
    // Declared after `m_App` because members are built in order, and the harness has to exist
    // before the scene is used.
    SceneObject& m_Object = Scene::Create("Prop");
};

TEST_F(WorldProps, AHideOrShowThatIsCutShortLeavesNothingBehind) {
    auto& pop = m_Object.Add<SimpleShowHIdeObject>();
    pop.m_Root = m_Object.AddChild("Root");
    auto& trail = m_Object.AddChild("Trail").Add<TrailAnimator>();
    trail.m_TrailRenderer = trail.Object().Add<TrailRenderer>();
    // The value that a hide cut off halfway, at 0.1 s of 0.2 s, has to give back.
    trail.m_TrailRenderer->SetTime(2);
    trail.m_TimeShowHide = 0.2f;

    pop.Hide(true);
    trail.Hide(true);
    m_App.Run(0.1f);
    pop.Show(true);
    trail.Show(true);
    m_App.Run(0.5f);
    EXPECT_TRUE(pop.m_Root->IsActiveSelf());
    EXPECT_EQ(pop.m_Root->LocalScale(), Vec3(1));
    EXPECT_EQ(trail.m_TrailRenderer->Time(), 2);

    pop.Hide(true);
    trail.Hide(true);
    m_App.Run(0.5f);
    EXPECT_FALSE(pop.m_Root->IsActiveSelf() || trail.Object().IsActiveSelf());
}

TEST_F(WorldProps, APopThatIsRestartedStillEndsAtTheAuthoredScale) {
    m_Object.SetLocalScale(Vec3(3));
    m_Object.Add<ShowScale>();
    // Leaves the pop partway, so a restart that took the current scale as its goal would end below
    // 3.
    m_App.Run(0.05f);
    m_Object.SetActive(false);
    m_Object.SetActive(true);
    m_App.Run(1);
    EXPECT_EQ(m_Object.LocalScale(), Vec3(3));
}

TEST_F(WorldProps, HighlightsGiveTheOwnLookBackWhenStopped) {
    const Color own = Color::Hex(0x336699);
    auto& renderer = m_Object.Add<MeshRenderer>();
    renderer.SetMaterial(Material::Lit(own));
    const auto shown = [&] { return renderer.SharedMaterial()->MainColor(); };

    auto& blink = m_Object.Add<InteractiveAnimationBlink>();
    blink.m_Renderer = renderer;
    blink.m_BlinkMaterial = Material::Unlit();
    blink.m_BlinkCount = 3;
    blink.m_WhiteTime = 1;
    blink.StartAnimation();
    EXPECT_EQ(shown(), Color::White());
    blink.StopAnimation();
    // Long enough for a further blink to show if stopping had left one pending.
    m_App.Run(2);
    EXPECT_EQ(shown(), own);

    auto& pulse = m_Object.Add<SimpleColorAnimation>();
    pulse.m_Renderer = renderer;
    pulse.m_Time = 0.5f;
    pulse.StartAnimation();
    // Not a whole multiple of 0.5 s, so the pulse is caught between its end colours.
    m_App.Run(1.4f);
    EXPECT_NE(shown(), own);
    pulse.StopAnimation();
    m_App.Run(1);
    EXPECT_EQ(shown(), own);
}

TEST_F(WorldProps, AnOpenPathEndsAtItsLastPointAndACircleGoesOn) {
    auto& walk = m_Object.Add<MoveByPath>();
    for (SceneObject* point : AddPath(Scene::Create("Set"), "Path", {{0, 0, 0}, {0, 0, 0.5f}, {2, 0, 0.5f}}).Children())
        walk.m_Points.emplace_back(point);
    // Nine steps are far more than the 2.5 m path needs, so the surplus must not carry the object
    // past the end.
    for (int step = 0; step < 9; ++step) walk.MoveDistance(1, 0.1f);
    EXPECT_EQ(m_Object.Position(), Vec3(2, 0, 0.5f));
    walk.m_Circle = true;
    // The leg back to the first point is about 2.06 m, and a step of 9 still stops exactly on it.
    walk.MoveDistance(9, 0.1f);
    EXPECT_EQ(m_Object.Position(), Vec3(0));
}

} // namespace
} // namespace Cellblock
