// Plays each level with its scripted player, and reports what it cost. Every run is a process of its own, so that its
// launch and its memory are a player's.

#include "content/kit/Lighting.h"
#include "content/kit/Model.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/core/MiniGameBase.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/SetStudio.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <numeric>
#include <sys/resource.h>

namespace Cellblock {
namespace {

using Row = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int k_Runs = 3;
constexpr int k_FramesPerDraw = 10;
constexpr int k_FloorDraws = 60;
constexpr std::string_view k_FloorName = "00_Floor";
constexpr const char* k_PassNames[] = {"shadows", "opaque", "outlines", "transparent", "overlays", "other"};
static_assert(std::size(k_PassNames) == size_t(ePass::Count));

bool g_TimesPasses = false; ///< in a run that profiles the parts of each frame

struct Column {
    const char* Key;
    double Limit;
};
constexpr Column k_Columns[] = {{"sim_ms_mean", 1},       {"sim_ms_p99", 4},   {"draw_ms_median", 16},
                                {"draw_ms_p95", 20},      {"draw_ratio", 1.3}, {"draw_calls_max", 150},
                                {"triangles_max", 80000}, {"load_ms", 100},    {"rss_mb", 250},
                                {"launch_ms", 600},       {"play_s", 60}};

double nowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

/// The processor time of all the process's threads, the rasteriser's among them: steadier than the time on the clock
/// on a busy machine.
double cpuMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double quantile(std::vector<double> i_Values, double i_Share) {
    std::ranges::sort(i_Values);
    return i_Values.at(size_t(i_Share * double(i_Values.size() - 1) + 0.5));
}

/// Times every frame. The scripted player runs inside the frames, so its own work counts against the game.
class TimedGame final : public GameHarness {
public:
    std::vector<double> SimTimes, DrawTimes, DrawCpuTimes;
    std::vector<DrawStats> DrawPasses;
    DrawStats Most;
    double LoadTime = 0; ///< of the latest mini-game: the frame that built it, its first frame, and its navigation mesh

    void StepBy(float i_FrameTime) override {
        const double start = nowMs();
        GameHarness::StepBy(i_FrameTime);
        const bool isBuilt = CurrentMiniGame() && CurrentMiniGame() != m_Level;
        if (isBuilt) {
            m_Level = CurrentMiniGame();
            for (NavMesh* mesh : Scene::FindAll<NavMesh>()) mesh->NearestPoint({});
            LoadTime = 0;
        }
        const bool isLoading = std::exchange(m_WasBuilt, isBuilt) || isBuilt;
        isLoading ? void(LoadTime += nowMs() - start) : SimTimes.push_back(nowMs() - start);
        if (Time::FrameCount() % k_FramesPerDraw == 1) draw();
    }

private:
    void draw() {
        const double start = nowMs(), cpuStart = cpuMs();
        Renderer().Draw();
        Renderer().Finish();
        DrawTimes.push_back(nowMs() - start);
        DrawCpuTimes.push_back(cpuMs() - cpuStart);
        DrawPasses.push_back(Renderer().Stats());
        Most.DrawCalls = std::max(Most.DrawCalls, Renderer().Stats().DrawCalls);
        Most.Triangles = std::max(Most.Triangles, Renderer().Stats().Triangles);
    }

    Ref<MiniGameBase> m_Level;
    bool m_WasBuilt = false;
};

void require(const testing::AssertionResult& i_Result) {
    if (!i_Result) throw std::runtime_error(i_Result.message());
}

/// The figures of a run's draws: the medians and 95th percentiles of its first, middle and last thirds, and the worst
/// of them, so that a level is held to its budget at its start, middle and end alike.
Row drawFigures(const std::vector<double>& i_Times) {
    Row figures{{"draw_ms_median", 0.0}, {"draw_ms_p95", 0.0}, {"draw_ms_thirds", Row::array()}};
    for (size_t third = 0; third < 3; ++third) {
        const std::vector<double> part(i_Times.begin() + ptrdiff_t(i_Times.size() * third / 3),
                                       i_Times.begin() + ptrdiff_t(i_Times.size() * (third + 1) / 3));
        if (part.empty()) continue;
        const double median = quantile(part, 0.5), high = quantile(part, 0.95);
        figures["draw_ms_thirds"].push_back(median);
        figures["draw_ms_median"] = std::max(figures["draw_ms_median"].get<double>(), median);
        figures["draw_ms_p95"] = std::max(figures["draw_ms_p95"].get<double>(), high);
    }
    return figures;
}

/// The median processor time of each part of the frames, when they were timed.
Row passFigures(const std::vector<DrawStats>& i_Draws) {
    Row figures = Row::object();
    if (!g_TimesPasses || i_Draws.empty()) return figures;
    for (size_t pass = 0; pass < size_t(ePass::Count); ++pass) {
        std::vector<double> times;
        for (const DrawStats& draw : i_Draws) times.push_back(draw.PassTimes[pass]);
        figures[k_PassNames[pass]] = quantile(times, 0.5);
    }
    return figures;
}

double memoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

Row playOnce(const LevelCase& i_Level, double i_SpawnedAt) {
    Harness::Renderer().m_TimesPasses = g_TimesPasses;
    TimedGame game;
    i_Level.Launch(game);
    game.Step();
    const double launchTime = nowMs() - i_SpawnedAt;

    Player player(game);
    require(player.ReachLevel());
    const double loadTime = game.LoadTime;
    game.SimTimes.clear();
    game.DrawTimes.clear();
    game.DrawCpuTimes.clear();
    game.DrawPasses.clear();
    game.Most = {};
    // The times are the level's own; the reward screens over it count only towards the peaks.
    const float start = Time::RealNow();
    require(player.EndLevel());
    const float playTime = Time::RealNow() - start;
    const std::vector<double> simTimes = game.SimTimes, drawTimes = game.DrawTimes, cpuTimes = game.DrawCpuTimes;
    const std::vector<DrawStats> passes = game.DrawPasses;
    require(player.WinLevel());

    Row row{{"sim_ms_mean", std::reduce(simTimes.begin(), simTimes.end()) / double(simTimes.size())},
            {"sim_ms_p99", quantile(simTimes, 0.99)}};
    row.update(drawFigures(drawTimes));
    row["draw_cpu_ms"] = quantile(cpuTimes, 0.5);
    row["passes"] = passFigures(passes);
    row.update(Row{{"draw_calls_max", game.Most.DrawCalls},
                   {"triangles_max", game.Most.Triangles},
                   {"load_ms", loadTime},
                   {"rss_mb", memoryMb()},
                   {"launch_ms", launchTime},
                   {"play_s", playTime}});
    return row;
}

/// The floor that the levels' drawing is measured against: the plainest frame in the levels' style. Its recipe is
/// fixed, so that its figures stay comparable from one day to the next; change the renderer, never this.
///
/// - 540x960; the camera 9 m from the middle of the floor, 46 degrees down, yaw 0, as in the cell; daylight.
/// - One mesh, made by one kit Model and its ToMesh, with one renderer that casts shadows: 28,468 triangles.
///   - 12 x 16 chequered floor tiles of 1 m, 0.12 m thick, rounded by 0.03 m, at y = -0.06, over one sharp
///     slab of 12 x 16 m that closes the gaps at their corners.
///   - A back wall at z = 8 and two side walls at x = +-6, 3 m high and 0.3 m thick, of 1 m blocks rounded by 0.05 m,
///     each with a skirting block 0.4 m high and 0.1 m thick in front of it, rounded by 0.03 m.
///   - 30 crates of 0.7 m rounded by 0.15 m on a 6 x 5 grid 2 m by 3 m apart, wood and steel by turns, and beside
///     every other one a ball of 0.25 m radius and a capsule of 0.15 m radius and 1 m between its ends.
/// - The default shadows: 25 m, 1024 texels; 4x multisampling, as every frame is drawn.
void buildFloor(SceneObject& i_Root) {
    const Model room;
    for (int x = -6; x < 6; ++x)
        for (int z = -8; z < 8; ++z)
            room.Box({float(x) + 0.5f, -0.06f, float(z) + 0.5f}, {1, 0.12f, 1},
                     (x + z) % 2 ? Palette::k_Floor : Palette::k_FloorAlt)
                .Round(0.03f);
    room.Box({0, -0.1f, 0}, {12, 0.1f, 16}, Palette::k_FloorAlt).Round(0);
    const auto wall = [&](Vec3 i_From, Vec3 i_Step, int i_Blocks, float i_Yaw) {
        for (int i = 0; i < i_Blocks; ++i) {
            const Model block = room.At(i_From + i_Step * (float(i) + 0.5f), i_Yaw);
            block.Box({0, 1.5f, 0}, {1, 3, 0.3f}, Palette::k_Wall).Round(0.05f);
            block.Box({0, 0.2f, -0.2f}, {1, 0.4f, 0.1f}, Palette::k_WallLower).Round(0.03f);
        }
    };
    wall({-6, 0, 8}, {1, 0, 0}, 12, 0);
    wall({-6, 0, -8}, {0, 0, 1}, 16, -90);
    wall({6, 0, -8}, {0, 0, 1}, 16, 90);
    for (int i = 0; i < 30; ++i) {
        const Vec3 at(float(i % 6) * 2 - 5, 0, float(i / 6) * 3 - 6);
        room.Box(at + Vec3(0, 0.35f, 0), Vec3(0.7f), i % 2 ? Palette::k_Wood : Palette::k_Steel).Round(0.15f);
        if (i % 2) continue;
        room.Ball(at + Vec3(1, 0.25f, 0.8f), 0.25f, Palette::k_Paper);
        room.Rod(at + Vec3(-0.5f, 0.15f, 1.2f), at + Vec3(0.5f, 0.15f, 1.2f), 0.15f, Palette::k_Steel);
    }
    AddMesh(i_Root.AddChild("Room"), room.ToMesh());
    AddSky(i_Root, eTimeOfDay::Day);
}

Row drawFloor(double i_SpawnedAt) {
    Graphics& graphics = Harness::Renderer();
    graphics.m_TimesPasses = g_TimesPasses;
    Harness app;
    const double built = nowMs();
    Scene::Build("Floor", buildFloor);
    app.Step();
    const double loadTime = nowMs() - built;
    Photograph({.Pitch = 46, .Distance = 9});
    const double launchTime = nowMs() - i_SpawnedAt;
    std::vector<double> drawTimes, cpuTimes;
    std::vector<DrawStats> passes;
    for (int i = 0; i < k_FloorDraws; ++i) {
        app.Step();
        const double start = nowMs(), cpuStart = cpuMs();
        graphics.Draw();
        graphics.Finish();
        drawTimes.push_back(nowMs() - start);
        cpuTimes.push_back(cpuMs() - cpuStart);
        passes.push_back(graphics.Stats());
    }
    Row row{{"sim_ms_mean", 0}, {"sim_ms_p99", 0}};
    row.update(drawFigures(drawTimes));
    row["draw_cpu_ms"] = quantile(cpuTimes, 0.5);
    row["passes"] = passFigures(passes);
    row.update(Row{{"draw_calls_max", graphics.Stats().DrawCalls},
                   {"triangles_max", graphics.Stats().Triangles},
                   {"load_ms", loadTime},
                   {"rss_mb", memoryMb()},
                   {"launch_ms", launchTime},
                   {"play_s", 0}});
    return row;
}

/// Plays the level, or draws the floor without one, in a process of its own.
Row runInChild(const LevelCase* i_Level) {
    const std::string what = i_Level ? fmt::format("--play {} {}", int(i_Level->Kind), i_Level->Number) : "--floor";
    const std::string command =
        fmt::format("exec /proc/{}/exe {} {:.1f}{}", getpid(), what, nowMs(), g_TimesPasses ? " --passes" : "");
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    return Row::parse(output.get());
}

/// The median of each figure over a few runs. Each run of a level follows one of the floor, and its ratio is taken
/// against that, so that the ratio holds steady on a busy machine. It prints the row, with a star at each figure over
/// its limit.
Row measure(const LevelCase* i_Level) {
    std::vector<Row> runs(k_Runs);
    std::ranges::generate(runs, [&] {
        const Row floor = i_Level ? runInChild(nullptr) : Row();
        Row run = runInChild(i_Level);
        const auto ratio = [&](const char* i_Key) {
            return i_Level ? run.at(i_Key).get<double>() / floor.at(i_Key).get<double>() : 1;
        };
        run["draw_ratio"] = ratio("draw_ms_median");
        run["draw_cpu_ratio"] = ratio("draw_cpu_ms");
        return run;
    });
    const std::string name = i_Level ? i_Level->Name() : std::string(k_FloorName);
    Row row{{"level", name}};
    fmt::print("{:<26}", name);
    for (const Column& column : k_Columns) {
        std::vector<double> values;
        for (const Row& run : runs) values.push_back(run.at(column.Key));
        const double median = quantile(values, 0.5);
        row[column.Key] = std::round(median * 1000) / 1000;
        fmt::print("{:>15.{}f}{}", median, column.Limit < 100 ? 2 : 0, median > column.Limit ? '*' : ' ');
    }
    for (const char* key : {"draw_cpu_ms", "draw_cpu_ratio"}) {
        std::vector<double> values;
        for (const Row& run : runs) values.push_back(run.at(key));
        row[key] = std::round(quantile(values, 0.5) * 1000) / 1000;
    }
    // Each third's median over the runs, to show where in the level the time goes.
    row["draw_ms_thirds"] = Row::array();
    for (size_t third = 0; third < runs.front().at("draw_ms_thirds").size(); ++third) {
        std::vector<double> values;
        for (const Row& run : runs) values.push_back(run.at("draw_ms_thirds").at(third));
        row["draw_ms_thirds"].push_back(std::round(quantile(values, 0.5) * 1000) / 1000);
    }
    fmt::print("\n");
    std::fflush(stdout);
    return row;
}

/// One run of the floor and of each level, with the processor time of each part of their frames.
void profileAll(const std::string& i_NamePart) {
    fmt::print("{:<26}{:>12}", "level (processor ms)", "total");
    for (const char* pass : k_PassNames) fmt::print("{:>12}", pass);
    fmt::print("\n");
    const auto print = [](std::string_view i_Name, const Row& i_Run) {
        fmt::print("{:<26}{:>12.2f}", i_Name, i_Run.at("draw_cpu_ms").get<double>());
        for (const char* pass : k_PassNames) fmt::print("{:>12.2f}", i_Run.at("passes").at(pass).get<double>());
        fmt::print("\n");
        std::fflush(stdout);
    };
    print(k_FloorName, runInChild(nullptr));
    for (const LevelCase& level : LevelCases())
        if (level.Name().find(i_NamePart) != std::string::npos) print(level.Name(), runInChild(&level));
}

void measureAll(const std::string& i_ReportPath, const std::string& i_NamePart) {
    fmt::print("{:<26}", "level");
    for (const Column& column : k_Columns) fmt::print("{:>15} ", column.Key);
    fmt::print("\n{:<26}", "at most");
    for (const Column& column : k_Columns) fmt::print("{:>15} ", column.Limit);
    fmt::print("\n");
    Row rows = Row::array();
    rows.push_back(measure(nullptr));
    for (const LevelCase& level : LevelCases()) {
        if (level.Name().find(i_NamePart) != std::string::npos) rows.push_back(measure(&level));
    }
    std::ofstream(i_ReportPath) << rows.dump(2) << '\n';
}

} // namespace
} // namespace Cellblock

int main(int i_Count, char** i_Arguments) try {
    using namespace Cellblock;
    std::vector<std::string> words(i_Arguments + 1, i_Arguments + i_Count);
    g_TimesPasses = std::erase(words, "--passes") > 0;
    if (words.size() == 4 && words[0] == "--play") {
        const LevelCase level{GameConstants::eMiniGameType(std::stoi(words[1])), std::stoi(words[2])};
        fmt::print("{}\n", playOnce(level, std::stod(words[3])).dump());
    } else if (words.size() == 2 && words[0] == "--floor") {
        fmt::print("{}\n", drawFloor(std::stod(words[1])).dump());
    } else if (g_TimesPasses) {
        profileAll(words.empty() ? "" : words[0]);
    } else {
        measureAll(words.empty() ? "bench.json" : words[0], words.size() > 1 ? words[1] : "");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "levelbench: {}\n", error.what());
    return 1;
}
