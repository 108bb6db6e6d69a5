#include "content/kit/Motions.h"
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/WorldLabel.h"
#include "hub/freerun/MarkerFreeRunV2Exit.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "play/LevelCases.h"
#include "play/Player.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;

/// The radius of the ring that a marker draws.
float ringRadius(const Marker& i_Marker) {
    const SceneObject* look = i_Marker.Object().FindDescendant("Look");
    const auto* ring = look ? look->Get<MeshRenderer>() : nullptr;
    return ring && ring->SharedMesh() ? ring->SharedMesh()->LocalBounds().Size().x / 2 : 0;
}

// A player who sees his feet on a marker's ring is taken by it: the reports came only once his middle had crossed it,
// and a player standing on its edge waited for nothing.
TEST(FreeRunMarkers, EveryMarkerOfTheWalkTakesAPlayerWhoseBodyStandsOnItsRing) {
    FreeRunCaseOf(eKind::DangerousSmoking); // outside a game
    GameHarness game;
    FreeRunCaseOf(eKind::DangerousSmoking).Launch(game);
    ASSERT_TRUE(Player(game).ReachLevel());
    game.Run(0.5f);
    PlayerMoveController& mover = *Scene::Find<PlayerMoveController>();

    std::vector<Marker*> markers;
    for (Marker* marker : Scene::FindAll<Marker>()) {
        // An exit would end the walk.
        if (!marker->Object().GetInParent<MarkerFreeRunV2Exit>() && marker->Trigger()) markers.push_back(marker);
    }
    ASSERT_GE(markers.size(), 5u);
    for (Marker* marker : markers) {
        SCOPED_TRACE(marker->Object().Name());
        const float radius = ringRadius(*marker);
        ASSERT_GT(radius, 0.3f);
        bool isTaken = false;
        marker->Trigger()->OnTriggerUpdated.Subscribe(
            marker->Object(), [&isTaken](TriggerGameObject&, bool i_In, SceneObject&) { isTaken = isTaken || i_In; });
        // Half his body over the ring's edge, from the side the hallway's middle lies on, then well clear of it.
        const Vec3 at = marker->Object().Position();
        const Vec3 side = std::abs(at.x) > 0.5f ? Vec3(-std::copysign(1.f, at.x), 0, 0) : Vec3(0, 0, -1);
        mover.Object().SetPosition(at + side * (radius + 0.12f));
        game.Step(3);
        EXPECT_TRUE(isTaken) << "with his feet on a ring of " << radius << " m";
        mover.Object().SetPosition(at + side * (radius + 1.5f));
        game.Step(3);
    }
}

/// Where a line's text stands on screen, in pixels from the bottom left.
Rect onScreen(const WorldLabel& i_Line) {
    const Camera& camera = *Camera::Main();
    const Vec2 half = i_Line.TextSize() * 0.5f;
    Rect rect{Vec2(1e6f), Vec2(-1e6f)};
    for (const Vec2& corner : {-half, half, Vec2(-half.x, half.y), Vec2(half.x, -half.y)}) {
        const Vec3 at = i_Line.Object().Position() + i_Line.Object().Rotation() * Vec3(corner, 0);
        const Vec2 point(camera.WorldToScreenPoint(at));
        rect.Min = glm::min(rect.Min, point);
        rect.Max = glm::max(rect.Max, point);
    }
    return rect;
}

// The lines over the markers were cut at the sides of the screen as he walked past them, and hid under the day's row.
TEST(FreeRunMarkers, ALineOverAMarkerInViewIsWholeOnScreenAndClearOfTheTopRow) {
    FreeRunCaseOf(eKind::PhoneBoss); // outside a game
    GameHarness game;
    FreeRunCaseOf(eKind::PhoneBoss).Launch(game);
    ASSERT_TRUE(Player(game).ReachLevel());
    PlayerMoveController& mover = *Scene::Find<PlayerMoveController>();
    const Vec2 screen = Display::Size();
    const float top = screen.y - 200 * Scene::Find<CanvasScaler>()->ScaleFor(screen); // under the day's row
    int seen = 0;
    // Up the hallway along either wall, between the doors, where their lines hang at the edges of the view.
    for (const float x : {-1.9f, 1.9f})
        for (const float z : {2.f, 4.f, 8.f, 12.f, 16.f, 18.f, 20.f}) {
            mover.Object().SetPosition({x, 0, z});
            game.Run(1.2f);
            for (const KeepInSight* kept : Scene::FindAll<KeepInSight>()) {
                const Vec3 anchor = Camera::Main()->WorldToScreenPoint(kept->m_Anchor->Position());
                if (anchor.z <= 0 || anchor.x < 0 || anchor.x > screen.x || anchor.y < 0 || anchor.y > top) continue;
                const WorldLabel& line = *kept->Object().GetInChildren<WorldLabel>();
                SCOPED_TRACE(testing::Message() << line.Text() << " with him at " << x << ", " << z);
                const Rect rect = onScreen(line);
                EXPECT_GE(rect.Min.x, 0);
                EXPECT_LE(rect.Max.x, screen.x);
                EXPECT_LE(rect.Max.y, top);
                ++seen;
            }
        }
    EXPECT_GT(seen, 20);
}

} // namespace
} // namespace Cellblock
