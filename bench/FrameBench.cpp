#include "engine/tween/Tweens.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<std::int64_t> s_Allocations;
}

// Counts every allocation of this program. Inlined, these would look to the compiler like a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t i_Size) {
    ++s_Allocations;
    return std::malloc(i_Size);
}
[[gnu::noinline]] void operator delete(void* i_Memory) noexcept {
    std::free(i_Memory);
}
[[gnu::noinline]] void operator delete(void* i_Memory, std::size_t) noexcept {
    std::free(i_Memory);
}

namespace Engine {
namespace {

class Spinner final : public Component {
protected:
    void OnUpdate() override { Object().Rotate({0, 1, 0}); }
};

/// A frame without drawing, by the numbers of objects, updating components and tweens. Every object has a component.
void Frame(benchmark::State& io_State) {
    Harness app;
    SceneObject& root = Scene::Create("Root");
    for (int i = 0; i < io_State.range(0); ++i) {
        SceneObject& object = root.AddChild("Object");
        object.Add<Component>();
        if (i < io_State.range(1)) object.Add<Spinner>();
        if (i < io_State.range(2)) Tweens::Move(object, k_Up, 1).Loops(Tween::k_Endless, eLoopType::Yoyo);
    }
    app.Step(5);

    const std::int64_t before = s_Allocations;
    for (auto _ : io_State) app.Step();
    io_State.counters["allocations"] = {double(s_Allocations - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Frame)->Args({0, 0, 0})->Args({5000, 0, 0})->Args({5000, 500, 200})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
