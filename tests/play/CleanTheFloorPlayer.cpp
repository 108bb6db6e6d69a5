/*
 * Steers the sweeper through the cleaning level, either to the litter or into the furniture.
 * Obstacles are flattened to rectangles on the floor, and a shortest path over their widened
 * corners leads to the nearest piece that can be reached. SweepNearestLitter deals with one piece
 * and BumpIntoSomething with one collision, so the level is won or lost by repeated calls. Both
 * watch the clock, so a blocked walk ends by itself.
 */
#include "play/CleanTheFloorPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/MiniGameBase.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

#include <queue>

namespace Cellblock {
namespace {

constexpr float k_Lane = 0.45f; ///< metres kept between a straight walk and what is to be avoided: the broom's half
/// Metres kept at a corner, where the broom swings round ahead of him; the narrower is for a room packed tight.
constexpr float k_Turns[] = {1.25f, 0.95f};
constexpr float k_Reached = 0.3f; ///< metres
constexpr float k_GiveUp = 8; ///< seconds for one piece

Vec2 flat(Vec3 i_Point) {
    return {i_Point.x, i_Point.z};
}

// Taken afresh for each walk, and not updated while he is under way.
std::vector<Rect> obstacles() {
    std::vector<Rect> boxes;
    for (const CleanFloorAvoidObject* avoid : Scene::FindAll<CleanFloorAvoidObject>()) {
        const Bounds bounds = avoid->Object().Require<BoxCollider>().WorldBounds();
        boxes.push_back({flat(bounds.Min), flat(bounds.Max)});
    }
    return boxes;
}

Rect grown(const Rect& i_Box, float i_By) {
    return {i_Box.Min - Vec2(i_By), i_Box.Max + Vec2(i_By)};
}

/// Whether the segment passes through the box, by the slabs of its two axes.
bool crosses(Vec2 i_From, Vec2 i_To, const Rect& i_Box) {
    // The shares of the segment that lie inside both slabs so far. From (0, 0) to (4, 0), a box
    // over x 1 to 2 and y -1 to 1 leaves 0.25 to 0.5, so it is crossed.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = i_From[axis], way = i_To[axis] - i_From[axis];
        // Running along the other axis, the segment never enters or leaves this slab, and dividing
        // by its length would fail. It is either within the slab all the way or misses the box.
        if (std::abs(way) < 1e-6f) {
            if (start < i_Box.Min[axis] || start > i_Box.Max[axis]) return false;
            continue;
        }
        float near = (i_Box.Min[axis] - start) / way, far = (i_Box.Max[axis] - start) / way;
        // Walking towards smaller coordinates meets the Max side first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

bool isClear(Vec2 i_From, Vec2 i_To, const std::vector<Rect>& i_Boxes) {
    // Standing too near already, he may still walk away.
    return std::ranges::none_of(i_Boxes, [&](const Rect& i_Box) {
        const Rect lane = grown(i_Box, k_Lane);
        return !lane.Contains(i_From) && crosses(i_From, i_To, lane);
    });
}

/// The corners to walk round, then the way from the player to the goal over them, shortest first; empty for none.
std::vector<Vec2> wayTo(Vec2 i_From, Vec2 i_Goal, const std::vector<Rect>& i_Boxes,
                        const std::function<bool(Vec2)>& i_IsFloor, float i_Turn) {
    // Place 0 is the start and place 1 the goal. The search and the walk back through previous
    // depend on it, so corners may only be added behind them.
    std::vector<Vec2> points{i_From, i_Goal};
    for (const Rect& box : i_Boxes) {
        // The extra 0.05 puts the corner just outside its own box's widened rectangle, or the test
        // below would reject every corner.
        const Rect round = grown(box, i_Turn + 0.05f);
        for (const Vec2& corner :
             {round.Min, round.Max, Vec2(round.Min.x, round.Max.y), Vec2(round.Max.x, round.Min.y)}) {
            const bool isFree = std::ranges::none_of(
                i_Boxes, [&](const Rect& i_Other) { return grown(i_Other, i_Turn).Contains(corner); });
            if (isFree && i_IsFloor(corner)) points.push_back(corner);
        }
    }
    std::vector<float> distance(points.size(), 1e9f);
    std::vector<size_t> previous(points.size(), 0);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[0] = 0;
    open.push({0, 0});
    while (!open.empty()) {
        const auto [soFar, at] = open.top();
        open.pop();
        // A shorter way was found after this entry was queued. Old entries are not removed from
        // the queue but skipped here.
        if (soFar > distance[at]) continue;
        for (size_t next = 1; next < points.size(); ++next) {
            const float step = Length(points[next] - points[at]);
            // The length is compared first, which spares the test against all boxes for steps that
            // would not help.
            if (soFar + step >= distance[next] || !isClear(points[at], points[next], i_Boxes)) continue;
            distance[next] = soFar + step;
            previous[next] = at;
            open.push({distance[next], next});
        }
    }
    if (distance[1] >= 1e9f) return {};
    std::vector<Vec2> way;
    // Goes back from the goal and stops before the start, so the way holds the corners in order
    // and then the goal.
    for (size_t at = 1; at != 0; at = previous[at]) way.insert(way.begin(), points[at]);
    return way;
}

/// Out of the lanes round the things he stands too near, by the shortest way.
Vec2 stepAway(Vec2 i_From, const std::vector<Rect>& i_Boxes) {
    constexpr float k_Beyond = 0.15f; ///< metres
    for (const Rect& box : i_Boxes) {
        const Rect lane = grown(box, k_Lane);
        if (!lane.Contains(i_From)) continue;
        // In the same order as the directions in ways, since one index serves both.
        const float gaps[] = {i_From.x - lane.Min.x, lane.Max.x - i_From.x, i_From.y - lane.Min.y,
                              lane.Max.y - i_From.y};
        const int side = int(std::ranges::min_element(gaps) - std::begin(gaps));
        const Vec2 ways[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // At x 1.3 beside a lane that ends at 1.45, the gap is 0.15 and he is sent to 1.6. Later
        // boxes are tested from the new place.
        i_From += ways[side] * (gaps[side] + k_Beyond);
    }
    return i_From;
}

float lengthOf(Vec2 i_From, const std::vector<Vec2>& i_Way) {
    float length = 0;
    // The exchange hands back the previous point while storing this one, so each leg is measured
    // once: (0, 0) over (3, 0) to (3, 4) makes 7.
    for (const Vec2& point : i_Way) length += Length(point - std::exchange(i_From, point));
    return length;
}

} // namespace

Routine SweepNearestLitter(Finger& i_Finger) {
    const Ref<PlayerMoveController> player = SteerablePlayer();
    if (!player) co_return;
    const std::vector<Rect> boxes = obstacles();
    const Vec2 from = flat(player->Object().Position());
    const std::vector<CleanFloorDebrisElement*> litter = Scene::FindAll<CleanFloorDebrisElement>();
    // A corner is worth walking to only where he can stand, clear of the walls.
    SceneObject& level = player->Object().GetInParent<MiniGameBase>()->Object();
    // A level with its own mesh keeps it. Otherwise one is added just for this search and removed
    // after it, so isFloor must not be called later than that.
    NavMesh* own = level.Get<NavMesh>();
    NavMesh& mesh = own ? *own : level.Add<NavMesh>();
    const float height = player->Object().Position().y;
    const auto isFloor = [&mesh, height](Vec2 i_Point) {
        const std::optional<Vec3> standing = mesh.NearestPoint({i_Point.x, height, i_Point.y});
        // The mesh answers with the nearest place to stand, so a corner inside a wall comes back
        // shifted. Only a shift under 0.05 counts as floor.
        return standing && Length(flat(*standing) - i_Point) < 0.05f;
    };
    const Vec2 start = stepAway(from, boxes);
    Ref<CleanFloorDebrisElement> target;
    std::vector<Vec2> way;
    // The wide berth is tried for every piece first. The narrow one gets its turn only if no piece
    // could be reached, so a near piece in a tight spot waits for those with room around them.
    for (const float turn : k_Turns) {
        for (CleanFloorDebrisElement* piece : litter) {
            if (!piece->IsActive()) continue;
            std::vector<Vec2> candidate = wayTo(start, flat(piece->Object().Position()), boxes, isFloor, turn);
            // wayTo leaves out its starting point, so the step out of the lane has to be put in
            // front when there was one.
            if (!candidate.empty() && start != from) candidate.insert(candidate.begin(), start);
            if (candidate.empty() || (target && lengthOf(from, candidate) >= lengthOf(from, way))) continue;
            target = *piece;
            way = std::move(candidate);
        }
        if (target) break;
    }
    if (!own) mesh.DestroyComponent();
    if (!target) {
        i_Finger.Note(fmt::format("no way from ({:.1f}, {:.1f})", from.x, from.y));
        // Boxed in where no lane leads on, he steps away from what is nearest, as someone who has been pushed into a
        // corner does, and looks again.
        const Rect* nearest = nullptr;
        for (const Rect& box : boxes) {
            if (!nearest ||
                Length((box.Min + box.Max) / 2.f - from) < Length((nearest->Min + nearest->Max) / 2.f - from))
                nearest = &box;
        }
        if (nearest) {
            const Vec2 away = from - (nearest->Min + nearest->Max) / 2.f;
            for (const float until = Time::RealNow() + 0.4f; player && player->InputWorks() && Time::RealNow() < until;)
                co_await SteerAlong(i_Finger, {away.x, 0, away.y});
            co_await i_Finger.Release();
        }
        // With no obstacles this is the only wait on this path. Without it, a caller that tries
        // again at once would never let a frame pass.
        co_await NextFrame{};
        co_return;
    }
    i_Finger.Note(fmt::format("sweeping at ({:.1f}, {:.1f})", way.back().x, way.back().y));
    size_t next = 0;
    // The references are tested on every round because the player or the piece may go while the
    // routine waits.
    for (const float until = Time::RealNow() + k_GiveUp;
         player && player->InputWorks() && target && target->IsActive() && Time::RealNow() < until;) {
        const Vec2 ahead = way[next] - flat(player->Object().Position());
        // Intermediate corners count as reached within 0.3. The last point never does: he keeps
        // walking at the piece until it is no longer active or the time is up.
        if (Length(ahead) < k_Reached && next + 1 < way.size()) {
            ++next;
            continue;
        }
        co_await SteerAlong(i_Finger, {ahead.x, 0, ahead.y});
    }
    co_await i_Finger.Release();
}

Routine BumpIntoSomething(Finger& i_Finger) {
    const Ref<PlayerMoveController> player = SteerablePlayer();
    const Screen_CleanTheFloor* screen = Scene::Find<Screen_CleanTheFloor>();
    if (!player || !screen) co_return;
    const Vec2 from = flat(player->Object().Position());
    std::vector<Rect> boxes = obstacles();
    if (boxes.empty()) co_return;
    // Nearest by centre, so a long box whose edge is closer may come after a small one.
    std::ranges::sort(boxes, {}, [&](const Rect& i_Box) { return Length(i_Box.Center() - from); });
    const Vec2 goal = boxes.front().Center();
    const int health = screen->Health();
    i_Finger.Note("bumping");
    // Any change of health ends the push, as do four seconds without one.
    for (const float until = Time::RealNow() + 4;
         player && player->InputWorks() && screen->Health() == health && Time::RealNow() < until;) {
        const Vec2 ahead = goal - flat(player->Object().Position());
        co_await SteerAlong(i_Finger, {ahead.x, 0, ahead.y});
    }
    // Back off, so that the next bump is a new one.
    for (const float until = Time::RealNow() + 1.2f; player && player->InputWorks() && Time::RealNow() < until;) {
        // Worked out anew each frame, so he keeps heading straight away from the box even if he
        // slides along something.
        const Vec2 away = flat(player->Object().Position()) - goal;
        co_await SteerAlong(i_Finger, {away.x, 0, away.y});
    }
    co_await i_Finger.Release();
}

namespace {

// Makes one move for the current state and returns. The three hint states wait for the same
// button, and a state not listed here is left to pass by itself.
Routine play(Finger& i_Finger, bool i_IsToWin) {
    using enum CleanTheFloor::eStateProgression;
    const CleanTheFloor& level = *Scene::Find<CleanTheFloor>();
    switch (level.StateProgression()) {
    case HintCleanTheFloor:
    case HintDontTouchObject:
    case InputHint:
        if (CanTap("GotIt")) co_await i_Finger.Tap("GotIt");
        break;
    case MiniGame:
        if (i_IsToWin)
            co_await SweepNearestLitter(i_Finger);
        else
            co_await BumpIntoSomething(i_Finger);
        break;
    default: break;
    }
}

} // namespace

/// Sweeps up the litter piece by piece, round the furniture and the prisoners.
Routine WinCleanTheFloor(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Bumps into the furniture until the hearts are gone.
Routine LoseCleanTheFloor(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::CleanTheFloor, WinCleanTheFloor, LoseCleanTheFloor};

} // namespace Cellblock
