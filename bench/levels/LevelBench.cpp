// Plays each level with its scripted player, and reports what it cost. Every run is a process of its own, so that its
// launch and its memory are a player's.

#include "engine/navigation/NavMesh.h"
#include "engine/render/Graphics.h"
#include "minigame/core/MiniGameBase.h"
#include "play/LevelCases.h"
#include "play/Player.h"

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

struct Column {
    const char* Key;
    double Limit;
};
constexpr Column k_Columns[] = {{"sim_ms_mean", 1},      {"sim_ms_p99", 4},        {"draw_ms_median", 25},
                                {"draw_calls_max", 150}, {"triangles_max", 80000}, {"load_ms", 100},
                                {"rss_mb", 250},         {"launch_ms", 600},       {"play_s", 60}};

double nowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double quantile(std::vector<double> i_Values, double i_Share) {
    std::ranges::sort(i_Values);
    return i_Values.at(size_t(i_Share * double(i_Values.size() - 1) + 0.5));
}

/// Times every frame. The scripted player runs inside the frames, so its own work counts against the game.
class TimedGame final : public GameHarness {
public:
    std::vector<double> SimTimes, DrawTimes;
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
        const double start = nowMs();
        Renderer().Draw();
        Renderer().Finish();
        DrawTimes.push_back(nowMs() - start);
        Most.DrawCalls = std::max(Most.DrawCalls, Renderer().Stats().DrawCalls);
        Most.Triangles = std::max(Most.Triangles, Renderer().Stats().Triangles);
    }

    Ref<MiniGameBase> m_Level;
    bool m_WasBuilt = false;
};

void require(const testing::AssertionResult& i_Result) {
    if (!i_Result) throw std::runtime_error(i_Result.message());
}

Row playOnce(const LevelCase& i_Level, double i_SpawnedAt) {
    Harness::Renderer();
    TimedGame game;
    i_Level.Launch(game);
    game.Step();
    const double launchTime = nowMs() - i_SpawnedAt;

    Player player(game);
    require(player.ReachLevel());
    const double loadTime = game.LoadTime;
    game.SimTimes.clear();
    game.DrawTimes.clear();
    game.Most = {};
    // The times are the level's own; the reward screens over it count only towards the peaks.
    const float start = Time::RealNow();
    require(player.EndLevel());
    const float playTime = Time::RealNow() - start;
    const std::vector<double> simTimes = game.SimTimes, drawTimes = game.DrawTimes;
    require(player.WinLevel());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"sim_ms_mean", std::reduce(simTimes.begin(), simTimes.end()) / double(simTimes.size())},
            {"sim_ms_p99", quantile(simTimes, 0.99)},
            {"draw_ms_median", quantile(drawTimes, 0.5)},
            {"draw_calls_max", game.Most.DrawCalls},
            {"triangles_max", game.Most.Triangles},
            {"load_ms", loadTime},
            {"rss_mb", double(usage.ru_maxrss) / 1024},
            {"launch_ms", launchTime},
            {"play_s", playTime}};
}

Row playInChild(const LevelCase& i_Level) {
    const std::string command =
        fmt::format("exec /proc/{}/exe --play {} {} {:.1f}", getpid(), int(i_Level.Kind), i_Level.Number, nowMs());
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    return Row::parse(output.get());
}

/// The median of each figure over a few runs. It prints the row, with a star at each figure over its limit.
Row measure(const LevelCase& i_Level) {
    std::vector<Row> runs(k_Runs);
    std::ranges::generate(runs, [&] { return playInChild(i_Level); });
    Row row{{"level", i_Level.Name()}};
    fmt::print("{:<26}", i_Level.Name());
    for (const Column& column : k_Columns) {
        std::vector<double> values;
        for (const Row& run : runs) values.push_back(run.at(column.Key));
        const double median = quantile(values, 0.5);
        row[column.Key] = std::round(median * 1000) / 1000;
        fmt::print("{:>15.{}f}{}", median, column.Limit < 100 ? 2 : 0, median > column.Limit ? '*' : ' ');
    }
    fmt::print("\n");
    std::fflush(stdout);
    return row;
}

void measureAll(const std::string& i_ReportPath, const std::string& i_NamePart) {
    fmt::print("{:<26}", "level");
    for (const Column& column : k_Columns) fmt::print("{:>15} ", column.Key);
    fmt::print("\n{:<26}", "at most");
    for (const Column& column : k_Columns) fmt::print("{:>15} ", column.Limit);
    fmt::print("\n");
    Row rows = Row::array();
    for (const LevelCase& level : LevelCases()) {
        if (level.Name().find(i_NamePart) != std::string::npos) rows.push_back(measure(level));
    }
    std::ofstream(i_ReportPath) << rows.dump(2) << '\n';
}

} // namespace
} // namespace Cellblock

int main(int i_Count, char** i_Arguments) try {
    using namespace Cellblock;
    const std::vector<std::string> words(i_Arguments + 1, i_Arguments + i_Count);
    if (words.size() == 4 && words[0] == "--play") {
        const LevelCase level{GameConstants::eMiniGameType(std::stoi(words[1])), std::stoi(words[2])};
        fmt::print("{}\n", playOnce(level, std::stod(words[3])).dump());
    } else {
        measureAll(words.empty() ? "bench.json" : words[0], words.size() > 1 ? words[1] : "");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "levelbench: {}\n", error.what());
    return 1;
}
