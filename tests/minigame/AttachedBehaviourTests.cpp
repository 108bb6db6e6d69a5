/*
 * Builds a small scene in each test, lets game time pass and reads the outcome back from
 * transforms, animator parameters, materials and labels. The objects are made and wired through
 * their public fields inside the lambda given to build, and Refs declared outside it carry them to
 * the checks. Later checks in a test often start from the state that earlier ones left behind, so
 * the order of the steps matters.
 */
#include "content/kit/People.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/AnimatorFloatSetter.h"
#include "minigame/characters/CharacterAutoRun.h"
#include "minigame/characters/CharacterDisablePuppet.h"
#include "minigame/characters/CharacterPlayerFailUI.h"
#include "minigame/characters/GuardStopWay.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/AnchorMover.h"
#include "minigame/world/MoveByPath.h"
#include "minigame/world/Rotator.h"
#include "minigame/world/TextBlinker.h"
#include "minigame/world/TriggerActivateAnimator.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {
namespace {

using AttachedBehaviours = EmptyStage;

TEST_F(AttachedBehaviours, AGuardFacesThePlayerAndPointsAndAFlagIsSetWhileHeIsInTheZone) {
    Ref<SceneObject> player;
    Ref<GuardStopWay> guard;
    Ref<Animator> gate;
    build([&](SceneObject& i_Root) {
        player = AddPlayer(i_Root, {6, 0, 0}).Object();
        guard = AddPerson<GuardStopWay>(i_Root, "Guard", Outfits::k_Guard, {});
        guard->m_Trigger = AddTriggerBox(i_Root, "Zone", {0, 1, -2}, Vec3(2));
        auto& flag = i_Root.AddChild("Gate").Add<TriggerActivateAnimator>();
        flag.m_Animator = gate = flag.Object().Add<Animator>();
        flag.m_BoolAnimatorName = "IsOpen";
        flag.m_TriggerGameObject = guard->m_Trigger;
    });
    // The guard stands at the origin, so the normalised place is also the direction he must face:
    // (0, 0, -2) gives (0, 0, -1) and (-6, 0, 0) gives (-1, 0, 0). The place inside the zone comes
    // first, so the second round proves that both flags are cleared again and that he still turns
    // to a player outside it.
    for (const auto& [place, isInside] : {std::pair(Vec3(0, 0, -2), true), {Vec3(-6, 0, 0), false}}) {
        player->SetPosition(place);
        m_Game.Run(1.5f);
        EXPECT_THAT(guard->Object().Forward(), IsWithin(0.01f, Normalized(place)));
        EXPECT_EQ(guard->Animator().GetBool("Pointing"), isInside);
        EXPECT_EQ(gate->GetBool("IsOpen"), isInside);
    }
}

TEST_F(AttachedBehaviours, ARunnerWithoutARagdollKeepsWalkingItsPathAlsoAfterBeingHidden) {
    Ref<CharacterWithSkin> runner;
    build([&](SceneObject& i_Root) {
        runner = AddPerson(i_Root, "Runner", Outfits::k_Guard, {});
        auto& run = runner->Object().Add<CharacterAutoRun>();
        run.m_CharacterController = runner;
        run.m_Velocity = 2;
        run.m_MoveByPath = runner->Object().Add<MoveByPath>();
        // The path leads 9 m along x, far longer than the test needs. At a velocity of 2 the
        // runner is near x = 2 after the one second run below, still on his way.
        run.m_MoveByPath->m_Points = CharacterMoveController::PointsOf(AddPath(i_Root, "Path", {{}, {9, 0, 0}}, 0));
        auto& puppet = runner->Object().Add<CharacterDisablePuppet>();
        puppet.m_IsWork = true;
        puppet.m_Cahracter = runner->CharacterBase();
    });
    EXPECT_TRUE(runner->Skin()->Ragdoll->IsActiveAndEnabled());
    m_Game.Run(1);
    // The puppet is switched off some time after the start, not during build. The skin must stay
    // visible, so it is the ragdoll component that goes and not the skin's object.
    EXPECT_FALSE(runner->Skin()->Ragdoll->IsActiveAndEnabled());
    EXPECT_TRUE(runner->Skin()->Object().IsActiveInHierarchy());
    EXPECT_THAT(runner->Object().Position(), IsWithin(0.1f, Vec3(2, 0, 0)));

    runner->Object().SetActive(false); // which clears the animator's parameters
    runner->Object().SetActive(true);
    // Nothing in the test sets the parameter again, so the behaviours on the runner have to
    // restore it themselves once he is shown.
    m_Game.Step(2);
    EXPECT_TRUE(runner->Animator().GetBool("Walk"));
}

TEST_F(AttachedBehaviours, TheFailureFigureFadesInOnTheUiLayerInItsOwnColour) {
    Ref<CharacterPlayerFailUI> figure;
    build([&](SceneObject& i_Root) {
        figure = i_Root.AddChild("Figure").Add<CharacterPlayerFailUI>();
        figure->m_Material = std::make_shared<Material>();
        figure->m_Color = Color::Hex(0xff0000);
        figure->m_FadeTime = 1;
        AddPlayerBody(*figure);
    });
    const Renderer* body = figure->Skin()->Object().GetInChildren<Renderer>();
    EXPECT_EQ(body->Object().Layer(), CharacterPlayerFailUI::k_UI);
    // Right after build the one second fade has barely begun, so the alpha must be close to zero
    // and not yet that of the authored colour.
    EXPECT_LT(body->SharedMaterial()->Alpha(), 0.1f);
    m_Game.Run(1.1f);
    EXPECT_EQ(body->SharedMaterial()->MainColor(), Color::Hex(0xff0000));
    // The authored material must keep its own colour. If the figure were tinted through it,
    // whatever else uses that material would turn red too.
    EXPECT_NE(figure->m_Material->MainColor(), Color::Hex(0xff0000));
}

TEST_F(AttachedBehaviours, AFloatBlendReplacesOnlyThatOfItsOwnParameter) {
    Ref<AnimatorFloatSetter> setter;
    build([&](SceneObject& i_Root) { setter = AddPlayer(i_Root, {}).Object().Get<AnimatorFloatSetter>(); });
    setter->SetFloat("Lift", 1, 1);
    setter->SetFloat("Lean", 1, 1);
    m_Game.Run(0.5f);
    // Half a second into both blends, Lift is replaced by a jump to -1 with no duration. Had its
    // old blend survived, it would overwrite the -1 in the next frames; had Lean's been dropped as
    // well, Lean would stay near 0.5 and not reach 0.75.
    setter->SetFloat("Lift", -1, 0);
    m_Game.Run(0.25f);
    EXPECT_EQ(setter->m_Animator->GetFloat("Lift"), -1);
    EXPECT_NEAR(setter->m_Animator->GetFloat("Lean"), 0.75f, 0.04f);
}

TEST_F(AttachedBehaviours, TurnsSlidesAndBlinksRunFromTheAuthoredLookAndReturnToIt) {
    Ref<Rotator> rotator;
    Ref<AnchorMover> slider;
    Ref<TextBlinker> blinker;
    build([&](SceneObject& i_Root) {
        rotator = i_Root.AddChild("Wheel", {}, {0, 90, 0}).Add<Rotator>();
        // The authored yaw of 90 points the wheel's forward along +x. A quarter of the 360 degree
        // pitch tips its up vector onto that forward, which is why up is expected to be k_Right
        // halfway through the test.
        rotator->FinalLocalRotation = {360, 0, 0};
        slider = i_Root.AddChild("Arrow").Add<AnchorMover>();
        RectTransform::Of(slider->Object()).SetAnchoredPosition({10, 0});
        slider->FinalPosition = {0, 100};
        slider->IsRelative = true;
        blinker = i_Root.AddChild("Hint").Add<TextBlinker>();
        blinker->TextLabel = blinker->Object().Add<Label>();
        blinker->Initial = Color::Hex(0xffffff).WithAlpha(0);
        blinker->Final = Color::Hex(0xffffff);
        // This one has no label and plays at once, so the frames below also cover a blinker with
        // nothing to colour.
        i_Root.AddChild("NoText").Add<TextBlinker>().PlayWhenEnabled = true;
    });
    const std::array<AnimatorBase*, 3> all{rotator, slider, blinker};
    for (AnimatorBase* behaviour : all) behaviour->StartAnimation();
    // Fifteen frames are a quarter of a second and a quarter of the animations: 25 of the slider's
    // 100 units, added to its authored (10, 0), and an alpha of 0.25 between 0 and 1.
    m_Game.Step(15);
    EXPECT_THAT(rotator->Object().Up(), IsWithin(0.01f, k_Right));
    EXPECT_LT(Distance(RectTransform::Of(slider->Object()).AnchoredPosition(), Vec2(10, 25)), 0.1f);
    EXPECT_NEAR(blinker->TextLabel->Alpha(), 0.25f, 0.01f);

    for (AnimatorBase* behaviour : all) behaviour->ResetValues();
    // One more frame has to pass after the reset, because an animation that was still running
    // would move the values away again.
    m_Game.Step();
    EXPECT_THAT(rotator->Object().Forward(), IsWithin(0.01f, k_Right));
    EXPECT_EQ(RectTransform::Of(slider->Object()).AnchoredPosition(), Vec2(10, 0));
    EXPECT_EQ(blinker->TextLabel->Alpha(), 0);
}

} // namespace
} // namespace Cellblock
