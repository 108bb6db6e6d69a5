/*
 * Checks the geometry of built meshes and the timing of particles and trails by numbers, without
 * reading pictures. Each shape is measured by its enclosed volume and its normals, plain and
 * mirrored. The particle tests share one fountain, whose rate, bursts and lifetime make the
 * expected counts computable after a set span of game time.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"

namespace Engine {
namespace {

// A hole or a triangle wound the wrong way changes the enclosed volume; the shapes stand off the origin so that it
// does.
TEST(MeshBuilding, ShapesAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::tuple<const char*, std::function<void(MeshBuilder&)>, float> cases[] = {
        {"box",
         [](MeshBuilder& io_Mesh) {
             io_Mesh.Box({1, 2, 3});
         },
         6},
        {"rounded box",
         [](MeshBuilder& io_Mesh) {
             io_Mesh.Box({1, 2, 3}, 0.2f);
         },
         5.8f},
        {"ball", [](MeshBuilder& io_Mesh) { io_Mesh.Ball(1, 48); }, 4.19f},
        {"capsule",
         [](MeshBuilder& io_Mesh) {
             io_Mesh.Capsule({0, 1, 0}, {0, -1, 0}, 1, 1, 48);
         },
         10.47f},
        {"cylinder", [](MeshBuilder& io_Mesh) { io_Mesh.Cylinder(1, 2, 0.02f, 48); }, 6.28f},
        {"cone",
         [](MeshBuilder& io_Mesh) {
             io_Mesh.Lathe({{0, 0}, {1, 0}, {0, 3}}, 48);
         },
         3.14f},
        {"concave extrusion", [&](MeshBuilder& io_Mesh) { io_Mesh.Extrusion(ell, 2); }, 6},
        {"torus", [](MeshBuilder& io_Mesh) { io_Mesh.Torus(2, 0.5f, 360, 48); }, 9.8f}};
    for (const auto& [name, build, expected] : cases)
        for (const float mirror : {1.f, -1.f}) {
            SCOPED_TRACE(testing::Message() << name << " scaled by " << mirror);
            MeshBuilder builder;
            build(builder.At({5, 4, 3}, {10, 20, 30}, {mirror, 1, 1}));
            const auto mesh = builder.Build();
            float volume = 0;
            int facingAway = 0;
            for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
                const auto corner = [&](size_t i_Corner) { return mesh->Vertices()[mesh->Indices()[i + i_Corner]]; };
                const Vec3 face =
                    Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
                // Adds the signed volume of the tetrahedron between the triangle and the origin.
                // Over a closed surface facing outwards the sum is the volume itself, such as 1 x
                // 2 x 3 = 6 for the box; a mirrored shape must not turn it negative.
                volume += Dot(corner(0).Position, face) / 6;
                // Zero counts as wrong too, so a triangle without area fails here.
                for (const size_t each : {0, 1, 2}) facingAway += Dot(face, corner(each).Normal) <= 0;
            }
            EXPECT_NEAR(volume, expected, expected * 0.015f);
            EXPECT_EQ(facingAway, 0);
        }
}

ParticleSystem& addFountain(SceneObject& io_Object, bool i_Loops) {
    auto& system = io_Object.Add<ParticleSystem>();
    system.m_Settings = {.Loops = i_Loops, .Rate = 10, .Bursts = {{0, 5}, {0.5f, 3}}, .Lifetime = 5};
    return system;
}

TEST(Particles, EachCycleEmitsItsBurstsOnceAtAnyFrameRateWithoutUsingTheGamesGenerator) {
    for (const float frameTime : {1 / 144.f, 1 / 60.f, 0.1f}) {
        Harness game({.FrameTime = frameTime});
        RandomGenerator untouched = Random::Game();
        ParticleSystem& once = addFountain(Scene::Create("Once"), false);
        ParticleSystem& looping = addFountain(once.Object().AddChild("Looping"), true);
        once.Play();
        game.Run(2.2f);
        // A one-second cycle gives 10 by rate and 5 + 3 by bursts. The 5 seconds of lifetime
        // outlast the run, so none has died.
        EXPECT_NEAR(once.Particles().size(), 18, 1) << frameTime;
        // Two full cycles, then the burst of 5 that opens the third and 2 more by rate in the last
        // 0.2 seconds.
        EXPECT_NEAR(looping.Particles().size(), 18 * 2 + 5 + 2, 1) << frameTime;
        once.Stop();
        EXPECT_TRUE(looping.IsPlaying());
        game.Run(5.2f);
        EXPECT_FALSE(looping.IsPlaying());
        EXPECT_EQ(Random::Value(), untouched.Value());
    }
}

TEST(Particles, SteppedByHandTheyStandStillBetweenSteps) {
    Harness game;
    ParticleSystem& system = addFountain(Scene::Create("Fountain"), false);
    system.Simulate(0.02f, true);
    ASSERT_EQ(system.Particles().size(), 5);
    game.Run(1);
    system.Simulate(0.02f, false);
    // Another second of emission would have added to the 5; after 0.04 seconds in all, the rate of
    // 10 has added none yet.
    ASSERT_EQ(system.Particles().size(), 5);
    EXPECT_NEAR(Length(system.Particles().front().Position), 0.02f, 1e-4f);
}

TEST(Particles, AOneShotRemovesItsObjectOnlyAfterItsLastParticle) {
    Harness game;
    const Ref<ParticleSystem> system = addFountain(Scene::Create("Fountain"), false);
    system->m_DestroysObjectWhenDone = true;
    game.Run(1);
    system->Play();
    // Particles are born for one second and live for 5, so the last goes at about 6 seconds,
    // between the two checks.
    game.Run(5.5f);
    EXPECT_TRUE(system);
    game.Run(1);
    EXPECT_FALSE(system);
}

TEST(Trails, ATrailKeepsOnlyItsLastSecondsAndForgetsThemWhenHidden) {
    Harness game({.FrameTime = 0.02f});
    auto& trail = Scene::Create("Ball").Add<TrailRenderer>();
    trail.SetTime(0.21f);
    for (int i = 0; i < 50; ++i) {
        trail.Object().SetPosition({i, 0, 0});
        game.Step();
    }
    // 0.21 seconds hold 10 steps of 0.02 and the newest point; the spare half step keeps rounding
    // from deciding.
    EXPECT_EQ(trail.PointCount(), 11);
    trail.Object().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0);
}

} // namespace
} // namespace Engine
