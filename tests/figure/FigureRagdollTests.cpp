/*
 * Kills a figure twelve times, each in a fresh scene with a different push, and checks that the
 * ragdoll comes to rest lying on the floor.
 */
#include "content/kit/Figure.h"
#include "content/kit/FigureRagdoll.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

TEST(FigureRagdoll, EndsUpStillOnTheFloorWhicheverWayItIsStruck) {
    for (int blow = 0; blow < 12; ++blow) {
        SCOPED_TRACE(blow);
        Harness game;
        SceneObject& level = Scene::Create("Level");
        level.Add<BoxCollider>(Vec3(40, 0.2f, 40), Vec3(0, -0.1f, 0));
        Animator& figure = AddExtra(level, Outfits::k_PlayerOrange);
        const Avatar& avatar = figure.Object().Require<Avatar>();
        Ragdoll& ragdoll = AddFigureRagdoll(figure.Object().Require<Avatar>());
        // Odd blows hit a walking figure, even ones a standing figure.
        figure.SetBool("Walk", blow % 2 == 1);
        game.Run(0.3f);

        ragdoll.Kill();
        figure.SetTrigger("Dead");
        // Blow 0 has no push, so the figure just collapses; the speed grows by 0.5 a blow up to
        // 5.5, and the direction turns by 100 degrees each time, tilted upwards.
        const Vec3 push = Euler(-20, float(blow) * 100, 0) * k_Forward * float(blow) * 0.5f;
        for (const Ref<Muscle>& muscle : ragdoll.Muscles()) muscle->Body->AddForce(push, eForceMode::VelocityChange);
        ASSERT_TRUE(game.RunUntil([&] { return ragdoll.Muscles().front()->Body->IsSleeping(); }, 4));
        EXPECT_LT(avatar.Bone(eBone::Head)->Position().y, 0.45f);
        // The slab's top is at y 0, so a lower bone would have sunk in.
        for (int bone = 0; bone < k_BoneCount; ++bone) EXPECT_GT(avatar.Bone(eBone(bone))->Position().y, 0.02f);
    }
}

} // namespace
} // namespace Cellblock
