/*
 * Knocks a ragdoll figure about and films it. After a blow to the head it is killed and revived
 * three times, each time with a different push to the spine. Every phase is one call of film and
 * fills one row of the sheet: one flinch, then three pairs of falling and getting up, seven rows
 * in all.
 */
#include "content/kit/Figure.h"
#include "content/kit/FigureRagdoll.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "support/FigureStudio.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

constexpr int k_Columns = 8;

TEST(RagdollShots, FlinchesFallsAndGetsUp) {
    const StudioShot shot{.Yaw = 60, .Pitch = 25, .Focus = {0, 0.5f, 0}, .Height = 3.8f, .Size = {240, 240}};
    Harness studio({.WindowSize = shot.Size, .DataFolder = {}});
    SceneObject& stage = Scene::Create("Stage");
    SetStudioStage(stage, shot);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the stage's
    // origin.
    stage.AddChild("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(20, 1, 20));
    Animator& figure = AddExtra(stage, shot.Outfit);
    Ragdoll& ragdoll = AddFigureRagdoll(figure.Object().Require<Avatar>());
    ragdoll.SetMode(Ragdoll::eMode::Active);

    std::vector<Picture> frames;
    // Time runs before each capture, so a row starts one interval after the push. Taking exactly
    // k_Columns frames per call keeps the rows aligned.
    const auto film = [&](float i_Interval) {
        for (int i = 0; i < k_Columns; ++i) {
            studio.Run(i_Interval);
            frames.push_back(Harness::Capture());
        }
    };
    // Each muscle of the group receives the full impulse, so a group with more muscles is pushed
    // harder in total.
    const auto push = [&](eMuscleGroup i_Group, Vec3 i_Impulse) {
        for (const Ref<Muscle>& muscle : ragdoll.Muscles())
            if (muscle->Group == i_Group) muscle->Body->AddForce(i_Impulse, eForceMode::Impulse);
    };

    studio.Run(0.5f);
    push(eMuscleGroup::Head, {0, 0, -25});
    film(0.05f);
    // The zero blow lets the figure collapse under its own weight; the others throw it along -z
    // and sideways.
    for (const Vec3& blow : {Vec3(0), Vec3(0, 20, -30), Vec3(-15, 0, 15)}) {
        ragdoll.Kill();
        figure.SetTrigger("Dead");
        push(eMuscleGroup::Spine, blow);
        // A fall is filmed for 8 * 0.2 = 1.6 seconds and getting up for 0.96.
        film(0.2f);
        ragdoll.Resurrect();
        figure.SetTrigger("Reset");
        film(0.12f);
        // An extra second, not filmed, lets the figure settle before the next blow.
        studio.Run(1);
    }
    Harness::SavePicture("figure_ragdoll", Picture::Sheet(frames, k_Columns));
}

} // namespace
} // namespace Cellblock
