/*
 * Checks stroke matching against the gesture patterns of the game's settings. handShapes holds one
 * clean drawing per gesture, and drawCarelessly turns it into a different, sloppy stroke at each
 * call. The first test compares acceptance rates over many such strokes; the others cover
 * recognitions that outlive their recogniser and strokes with nothing in them to match.
 */
#include "engine/gestures/StrokeRecognizer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/util/EnumName.h"
#include "support/Harness.h"

#include <map>

namespace Cellblock {

namespace {

using Path = std::vector<Vec2>;

Path curve(Vec2 (*i_At)(float)) {
    Path path;
    // 41 points, with t running from 0 to 1 inclusive.
    for (int i = 0; i <= 40; ++i) path.push_back(i_At(i / 40.f));
    return path;
}

/// The shapes as a hand might draw them: not the patterns' points, nor their proportions.
const std::map<eGestureType, Path>& handShapes() {
    using enum eGestureType;
    // Closed shapes do not meet exactly: the circle sweeps 6.4 radians, a little over a full turn,
    // and the square stops at x = 0.03.
    static const std::map<eGestureType, Path> s_Shapes{
        {LineH, {{0, 0}, {1, 0}}},
        {LineV, {{0, 1}, {0, 0}}},
        {Circle, curve([](float t) { return Vec2(0.5f * std::cos(1 + t * 6.4f), 0.46f * std::sin(1 + t * 6.4f)); })},
        {Square, {{0, 0}, {0, 0.9f}, {1, 0.9f}, {1, 0}, {0.03f, 0}}},
        {V_Down, {{0, 1}, {0.4f, 0}, {0.85f, 1}}},
        {V_Up, {{0, 0}, {0.55f, 0.9f}, {1, 0}}},
        {Z, {{0.05f, 0.9f}, {0.95f, 0.9f}, {0, 0}, {1, 0}}},
        {N, {{0, 0}, {0, 1}, {0.8f, 0}, {0.8f, 1}}},
        {Bolt, {{0.65f, 1}, {0.1f, 0.47f}, {0.8f, 0.52f}, {0.25f, 0}}},
        {Loop, curve([](float t) { return Vec2(t + 0.4f * std::sin(t * 6.28f), 0.95f * std::sin(t * 3.14f)); })},
        {Triangle, {{0, 0}, {0.48f, 0.87f}, {1, 0}, {0.04f, 0}}},
        {Right, {{0, 1}, {0.85f, 0.5f}, {0, 0}}},
        {Left, {{0.85f, 1}, {0, 0.48f}, {0.9f, 0}}},
        {W, {{0, 0.85f}, {0.24f, 0}, {0.5f, 0.62f}, {0.76f, 0}, {1, 0.85f}}},
    };
    return s_Shapes;
}

/// Either way round, at an uneven speed, with 5% jitter, up to 10 degrees of tilt, and half to double size.
Stroke drawCarelessly(Path i_Shape) {
    // The shape is a copy, so reversing it leaves the shared table as it was.
    if (Random::Range(0, 2)) std::ranges::reverse(i_Shape);
    const Quat tilt = AngleAxis(Random::Range(-10.f, 10.f), k_Forward);
    const float size = 300 * Random::Range(0.5f, 2.f);
    Path points;
    const auto touch = [&](Vec2 i_Point) {
        // The offset is added before scaling, so it stays within 5% at any size: up to 7.5 units
        // at size 150 and 30 at size 600.
        const Vec3 jitter = AngleAxis(Random::Range(0.f, 360.f), k_Forward) * k_Right * Random::Range(0.f, 0.05f);
        points.emplace_back(tilt * (Vec3(i_Point, 0) + jitter) * size);
    };
    // The distance from the start of the current segment to the next touch. What overshoots a
    // corner carries over: at 0.95 of a segment of length 1, a step of 0.1 gives 1.05, and the
    // next touch falls 0.05 into the following segment. Corners are thus mostly cut, as in a quick
    // drawing. A segment of no length is skipped before anything is divided by it.
    float ahead = 0;
    for (std::size_t i = 1; i < i_Shape.size(); ++i) {
        const float length = Distance(i_Shape[i - 1], i_Shape[i]);
        for (; ahead < length; ahead += Random::Range(0.03f, 0.12f))
            touch(Lerp(i_Shape[i - 1], i_Shape[i], ahead / length));
        ahead -= length;
    }
    // The steps seldom land on the end, so it is added to keep the stroke at its full length.
    touch(i_Shape.back());
    return {{{points}}};
}

Path scribble() {
    Path path(Random::Range(4, 12));
    for (Vec2& point : path) point = {Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)};
    return path;
}

TEST(GestureShapes, EachPassesAloneAndNoOtherDoes) {
    constexpr int k_Tries = 30;
    Harness game;
    for (const auto& [asked, ownShape] : handShapes()) {
        const GesturesData::GestureData* gesture = GameConfig::Instance().Settings.Gestures.GetGesture(asked);
        ASSERT_TRUE(gesture) << EnumName(asked);
        // The shape is asked for anew on each try, which gives every scribble its own points.
        const auto passes = [&](const std::function<Path()>& i_Shape) {
            int count = 0;
            for (int i = 0; i < k_Tries; ++i)
                count += MatchStroke(drawCarelessly(i_Shape()), gesture->Patterns).Score > gesture->ScoreToAccept;
            return count;
        };
        for (const auto& drawn : handShapes()) {
            // Of 30 tries, at least 27 must pass for the gesture's own shape and at most 3 for any
            // other.
            const int count = passes([&] { return drawn.second; });
            if (drawn.first == asked)
                EXPECT_GE(count, k_Tries * 9 / 10) << EnumName(asked);
            else
                EXPECT_LE(count, k_Tries / 10) << EnumName(drawn.first) << " as " << EnumName(asked);
        }
        EXPECT_LE(passes(scribble), k_Tries / 10) << "scribbles as " << EnumName(asked);
    }
}

TEST(GestureShapes, ARecognitionKeepsItsOwnPatternsAndOutlivesItsRecogniser) {
    Harness game;
    auto& recognizer = Scene::Create("Recogniser").Add<StrokeRecognizer>();
    const auto start = [&](eGestureType i_Type) {
        recognizer.m_Patterns = GameConfig::Instance().Settings.Gestures.GetPatterns({i_Type});
        return recognizer.Recognize({{{handShapes().at(i_Type)}}});
    };
    // The second start replaces the recogniser's patterns while the first result is still unread,
    // so the first must have kept its own.
    const StrokeRecognition first = start(eGestureType::Circle), second = start(eGestureType::Z);
    // Destroyed before the frame and before either result is read.
    recognizer.Object().DestroyNow();
    game.Step();
    EXPECT_EQ(first.Result().Pattern.value().Id, "Circle");
    EXPECT_EQ(second.Result().Pattern.value().Id, "Z");
}

TEST(GestureShapes, NothingDrawnMatchesNothing) {
    const std::vector<StrokePattern> line{{"line", {{{{{0, 0}, {1, 0}}}}}}};
    // No points, one point, two equal points and a coordinate that is not a number: none of them
    // has a usable length.
    for (const Path& points : {Path{}, Path{{5, 5}}, Path{{5, 5}, {5, 5}}, Path{{0, 0}, {NAN, 1}}})
        EXPECT_FALSE(MatchStroke({{{points}}}, line).Pattern);
    // Here the stroke is good, but there are no patterns to match it with.
    EXPECT_FALSE(MatchStroke(line.front().Shape, {}).Pattern);
}

} // namespace

} // namespace Cellblock
