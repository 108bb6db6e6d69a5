/*
 * Times how long finished frames of three sets and of the arcade's fight take to draw, and how
 * long two of the sets take to build. The drawing benchmarks prepare a scene and then share one
 * loop that draws it over and over without stepping the game, so simulation stays out of their
 * times. The building benchmarks do the reverse: they build, destroy and step, and call no draw.
 */
#include "content/kit/Figure.h"
#include "content/sets/Cell.h"
#include "content/sets/CellBlock.h"
#include "engine/render/Graphics.h"
#include "play/ArcadePlayer.h"
#include "support/ArcadeGame.h"
#include "support/SetStudio.h"

#include <benchmark/benchmark.h>

namespace Cellblock {
namespace {

void buildDayCell(SceneObject& i_Root) {
    BuildCell(i_Root);
}

void buildNightCell(SceneObject& i_Root) {
    // The same build as by day with Night switched on afterwards, so the two captures differ only
    // by what that adds.
    BuildCell(i_Root).Night.SetActive(true);
}

void buildBlock(SceneObject& i_Root) {
    BuildCellBlock(i_Root);
}

void drawFrames(benchmark::State& io_State) {
    Graphics& graphics = Harness::Renderer();
    for (auto _ : io_State) {
        graphics.Draw();
        graphics.Finish();
    }
    // Read once after the loop and set as plain counters, so the library does not divide them by
    // the number of iterations.
    io_State.counters["calls"] = graphics.Stats().DrawCalls;
    io_State.counters["triangles"] = graphics.Stats().Triangles;
    io_State.counters["shadow_triangles"] = graphics.Stats().ShadowTriangles;
}

/// One frame of a set with two figures at 540x960, until the GPU has finished it. The levels' own budgets are in
/// docs/sets.md.
void DrawSet(benchmark::State& io_State, const BuildFunction& i_Build, const Shot& i_Shot) {
    Harness app;
    SceneObject& root = Scene::Build("Set", i_Build);
    AddExtra(root, Outfits::k_PlayerOrange);
    AddExtra(root, Outfits::k_Guard, {1, 0, -2});
    app.Step();
    Photograph(i_Shot);
    drawFrames(io_State);
}
// Real time, because the wait in Finish may cost this thread little processor time, which the
// library would otherwise go by.
BENCHMARK_CAPTURE(DrawSet, CellByDay, buildDayCell, Cell::k_View)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSet, CellByNight, buildNightCell, Cell::k_View)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSet, CellBlock, buildBlock, CellBlock::k_Follow)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The arcade's fight, which is drawn into the cabinet's screen before the cell is.
void DrawArcade(benchmark::State& io_State) {
    ArcadeGame game(100);
    Finger& finger = game.Touch();
    // The steps run in order, and the first to fail skips the rest, so the wrong screen is never
    // timed.
    if (!game.Play(GoToArcade(finger)) || !game.Play(TapArcadeButton(finger, "ArcadePlayCoins")) ||
        !game.Play(BrawlUntil(finger, 8))) {
        return io_State.SkipWithError("the fight was not reached");
    }
    drawFrames(io_State);
}
BENCHMARK(DrawArcade)->UseRealTime()->Unit(benchmark::kMillisecond);

void BuildSet(benchmark::State& io_State, const BuildFunction& i_Build) {
    Harness app;
    for (auto _ : io_State) {
        // Destroyed in the round that built it, so that sets do not pile up; the time covers
        // building, destroying and one step together.
        Scene::Build("Set", i_Build).Destroy();
        app.Step();
    }
}
BENCHMARK_CAPTURE(BuildSet, Cell, buildDayCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildSet, CellBlock, buildBlock)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Cellblock
