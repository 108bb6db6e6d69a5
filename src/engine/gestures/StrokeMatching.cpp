#include "engine/gestures/StrokeMatching.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

using Path = std::vector<Vec2>;

constexpr int k_Samples = 48;
constexpr int k_MaxWarp = 6; ///< samples by which one path may run ahead of the other
constexpr float k_WarpCost = 0.04f;
constexpr float k_PlaceWeight = 2.5f; ///< of a squared distance, against a squared difference of unit headings
constexpr float k_MaxStretch = 1.35f; ///< how much wider or taller than its pattern a drawing may be for free
constexpr float k_SmoothingReach = 0.09f; ///< of the diagonal of the path's bounds
constexpr float k_HeadingReach = 0.3f; ///< along a normalised path, either side of a sample
constexpr float k_HalfScoreCost = 0.23f;
constexpr std::array k_Tilts{-10.f, -5.f, 0.f, 5.f, 10.f}; ///< degrees

Path join(const Stroke& i_Stroke) {
    Path path;
    for (const StrokeLine& line : i_Stroke.Lines) {
        path.insert(path.end(), line.Points.begin(), line.Points.end());
        if (line.IsClosed && !line.Points.empty()) path.push_back(line.Points.front());
    }
    return path;
}

float lengthOf(const Path& i_Path) {
    float length = 0;
    for (size_t i = 1; i < i_Path.size(); ++i) length += glm::distance(i_Path[i - 1], i_Path[i]);
    return length;
}

/// Evenly spaced points along a path of some length.
Path resample(const Path& i_Path, int i_Count) {
    const float spacing = lengthOf(i_Path) / static_cast<float>(i_Count - 1);
    Path even{i_Path.front()};
    float ahead = spacing;
    for (size_t i = 1; i < i_Path.size(); ++i) {
        const float step = glm::distance(i_Path[i - 1], i_Path[i]);
        for (; ahead < step && std::ssize(even) < i_Count; ahead += spacing)
            even.push_back(glm::mix(i_Path[i - 1], i_Path[i], ahead / step));
        ahead -= step;
    }
    even.resize(i_Count, i_Path.back());
    return even;
}

/// Irons out a shaky finger. The window narrows towards the ends, which stay where they are.
Path smooth(const Path& i_Path) {
    constexpr int k_Dense = 200;
    const Path dense = resample(i_Path, k_Dense);
    Vec2 low = dense.front(), high = low;
    for (Vec2 point : dense) low = glm::min(low, point), high = glm::max(high, point);
    const int window = static_cast<int>(k_SmoothingReach * k_Dense * glm::distance(low, high) / lengthOf(i_Path));
    Path smoothed;
    for (int i = 0; i < k_Dense; ++i) {
        const int reach = std::min({window, i, k_Dense - 1 - i});
        Vec2 sum(0);
        for (int j = i - reach; j <= i + reach; ++j) sum += dense[j];
        smoothed.push_back(sum / static_cast<float>(2 * reach + 1));
    }
    return smoothed;
}

/// The standard deviation along each axis of a centred path.
Vec2 spreadOf(const Path& i_Path) {
    Vec2 sum(0);
    for (Vec2 point : i_Path) sum += point * point;
    return glm::sqrt(sum / static_cast<float>(i_Path.size()));
}

/// Centred on the origin, at a mean square distance of 1.
Path normalise(Path i_Path) {
    Vec2 centre(0);
    for (Vec2 point : i_Path) centre += point / static_cast<float>(i_Path.size());
    for (Vec2& point : i_Path) point -= centre;
    const float size = glm::length(spreadOf(i_Path));
    for (Vec2& point : i_Path) point /= size;
    return i_Path;
}

/// Turns a normalised path, then stretches it towards the proportions of another.
Path fit(Path i_Path, float i_Degrees, Vec2 i_Spread) {
    const Vec2 turn(std::cos(glm::radians(i_Degrees)), std::sin(glm::radians(i_Degrees)));
    for (Vec2& point : i_Path) point = {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
    const Vec2 spread = spreadOf(i_Path) + 0.01f;
    const Vec2 wanted = i_Spread + 0.01f;
    const float stretch = std::clamp(wanted.x / wanted.y * spread.y / spread.x, 1 / k_MaxStretch, k_MaxStretch);
    for (Vec2& point : i_Path) point.x *= stretch;
    return normalise(resample(i_Path, k_Samples));
}

Path headingsOf(const Path& i_Path) {
    const int reach = std::max(1, RoundToInt(k_HeadingReach * (k_Samples - 1) / lengthOf(i_Path)));
    Path headings;
    for (int i = 0; i < k_Samples; ++i) {
        const Vec2 step = i_Path[std::min(i + reach, k_Samples - 1)] - i_Path[std::max(i - reach, 0)];
        headings.push_back(step / std::max(glm::length(step), 1e-6f));
    }
    return headings;
}

/// Dynamic time warping over place and heading: the mean squared mismatch of the best pairing of samples.
float warpCost(const Path& i_A, const Path& i_B) {
    constexpr float k_Unreached = 1e9f;
    const Path headingsA = headingsOf(i_A), headingsB = headingsOf(i_B);
    std::array<float, k_Samples + 1> above, row;
    row.fill(k_Unreached);
    row[0] = 0;
    for (int a = 0; a < k_Samples; ++a) {
        above = row;
        row.fill(k_Unreached);
        for (int b = std::max(0, a - k_MaxWarp); b <= std::min(k_Samples - 1, a + k_MaxWarp); ++b) {
            const Vec2 apart = i_A[a] - i_B[b], askew = headingsA[a] - headingsB[b];
            row[b + 1] = k_PlaceWeight * glm::dot(apart, apart) + glm::dot(askew, askew) +
                         std::min({above[b], above[b + 1] + k_WarpCost, row[b] + k_WarpCost});
        }
    }
    return row[k_Samples] / k_Samples;
}

/// The ways in which a shape can be drawn: from either end, or both ways round from any point if it is closed.
std::vector<Path> waysToDraw(const Stroke& i_Shape) {
    const bool isClosed = i_Shape.Lines.size() == 1 && i_Shape.Lines.front().IsClosed;
    Path path = resample(join(i_Shape), 2 * k_Samples + 1);
    std::vector<Path> ways;
    for (int start = 0; start < (isClosed ? k_Samples : 1); ++start) {
        ways.push_back(normalise(resample(smooth(path), k_Samples)));
        ways.emplace_back(ways.back().rbegin(), ways.back().rend());
        std::rotate(path.begin(), path.begin() + 2, path.end() - 1);
        path.back() = path.front();
    }
    return ways;
}

bool isDrawn(const Path& i_Path) {
    const float length = lengthOf(i_Path);
    return std::isfinite(length) && length > 1e-4f;
}

} // namespace

float ScoreStroke(const Stroke& i_Stroke, const Stroke& i_Shape) {
    const Path drawn = join(i_Stroke);
    if (!isDrawn(drawn) || !isDrawn(join(i_Shape))) return 0;

    const Path stroke = normalise(resample(smooth(drawn), 2 * k_Samples));
    const std::vector<Path> ways = waysToDraw(i_Shape);
    float cost = 1e9f;
    for (float tilt : k_Tilts) {
        const Path fitted = fit(stroke, tilt, spreadOf(ways.front()));
        for (const Path& way : ways)
            if (glm::distance(way.front(), fitted.front()) < 0.8f) cost = std::min(cost, warpCost(fitted, way));
    }
    return k_HalfScoreCost / (k_HalfScoreCost + cost);
}

StrokeMatch MatchStroke(const Stroke& i_Stroke, const std::vector<StrokePattern>& i_Patterns) {
    StrokeMatch best;
    for (const StrokePattern& pattern : i_Patterns)
        if (const float score = ScoreStroke(i_Stroke, pattern.Shape); score > best.Score) best = {pattern, score};
    return best;
}

} // namespace Engine
