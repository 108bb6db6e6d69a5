/*
 * Times simulation in a hall of colliders: frames with eight ragdolls, frames with a player and
 * ten agents, and the building of the navigation mesh. Each benchmark makes its own harness and
 * hall. The two frame benchmarks move their figures inside the timed loop before each step, so
 * that work counts too.
 */
#include "content/kit/Figure.h"
#include "content/kit/FigureRagdoll.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace Cellblock {
namespace {

/// A hall 40 m square, with 400 boxes along its aisles and 30 triggers in them.
SceneObject& buildHall() {
    SceneObject& hall = Scene::Create("Hall");
    // 0.2 m thick and centred at -0.1, so that the floor's top is at y = 0, where the figures and
    // boxes stand.
    hall.Add<BoxCollider>(Vec3(40, 0.2f, 40), Vec3(0, -0.1f, 0));
    // Ten columns 4 m apart, each of 40 boxes with gaps of 0.1 m. Box 23 is in column 3 and row 2,
    // so at x = -6, z = -14.4.
    for (int i = 0; i < 400; ++i)
        hall.AddChild("Box", {i % 10 * 4 - 18, 0.6f, float(i / 10) * 0.8f - 16})
            .Add<BoxCollider>(Vec3(0.7f, 1.2f, 0.7f));
    // Midway between the columns of boxes, in rows at z = 0, 6 and 12. The division must come
    // first: zone 27 gives 27 / 10 * 6 = 12.
    for (int i = 0; i < 30; ++i)
        hall.AddChild("Zone", {i % 10 * 4 - 16, 1, i / 10 * 6}).Add<BoxCollider>(Vec3(2)).SetTrigger();
    return hall;
}

/// A frame of eight walking figures with active ragdolls. With the argument 1, all of them are pushed all the time.
void EightRagdolls(benchmark::State& io_State) {
    Harness app;
    SceneObject& hall = buildHall();
    std::vector<Ragdoll*> ragdolls;
    for (int i = 0; i < 8; ++i) {
        Animator& figure = AddExtra(hall, Outfits::k_PlayerOrange, {i * 4 - 16, 0, 0});
        figure.SetBool("Walk", true);
        ragdolls.push_back(&AddFigureRagdoll(figure.Object().Require<Avatar>()));
        ragdolls.back()->SetMode(Ragdoll::eMode::Active);
    }
    // Run before the timing, so that the start of the walk and of the ragdolls is not measured.
    app.Run(3);

    for (auto _ : io_State) {
        for (Ragdoll* ragdoll : ragdolls) {
            SceneObject& figure = *ragdoll->Object().Parent();
            // Set from the clock, not added up, so all eight walk abreast without drifting,
            // through the triggers in their aisles.
            figure.SetPosition(WithZ(figure.Position(), PingPong(Time::Now() * 2, 14)));
            // The push swings between -100 and 100 along z, about once in 1.26 s. It needs a
            // ragdoll with at least two muscles.
            if (io_State.range(0)) ragdoll->Muscles()[1]->Body->AddForce(k_Forward * 100.f * std::sin(Time::Now() * 5));
        }
        app.Step();
    }
}
BENCHMARK(EightRagdolls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A frame in which the player walks along the boxes and ten agents walk the aisles.
void Walking(benchmark::State& io_State) {
    Harness app;
    SceneObject& hall = buildHall();
    hall.Add<NavMesh>();
    auto& player = hall.AddChild("Player").Add<CapsuleMover>();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        agents.push_back(&hall.AddChild("Guard", {i * 4 - 16.5f, 0, 0}).Add<NavAgent>());
        agents.back()->Object().Add<CapsuleMover>();
        agents.back()->SetDestination({});
    }

    for (auto _ : io_State) {
        // The steady part towards +x presses the player against the boxes at x = 2, while the sine
        // slides it to and fro along them.
        player.Move({0.02f, -0.37f, 0.05f * std::sin(Time::Now())});
        // An agent that has arrived is sent off again at once, so that none stands idle. Targets
        // lie on z = 0, often beyond a column of boxes that blocks the straight way.
        for (NavAgent* agent : agents)
            if (agent->RemainingDistance() == 0) agent->SetDestination({Random::Range(-19.f, 19.f), 0, 0});
        app.Step();
    }
}
BENCHMARK(Walking)->Unit(benchmark::kMicrosecond);

void BuildingTheNavMesh(benchmark::State& io_State) {
    Harness app;
    auto& mesh = buildHall().Add<NavMesh>();
    for (auto _ : io_State) {
        // Without this the later rounds would find the mesh already built. The query below then
        // makes it build again, so each round times one build and one lookup.
        mesh.Invalidate();
        benchmark::DoNotOptimize(mesh.NearestPoint({}));
    }
}
BENCHMARK(BuildingTheNavMesh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Cellblock
