/*
 * Walks the player by dragging a finger on the joystick. SteerTo plans the corners of the way
 * once, then has SteerAlong steer at the next corner until the goal is near, control is lost or
 * headway stops. The stick's height is shared by all calls and changes only while the finger is
 * up, so a hold keeps its centre.
 */
#include "play/Steering.h"

#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/Marker.h"

namespace Cellblock {
namespace {

constexpr float k_StickReach = 0.16f; ///< screen widths
constexpr float k_CornerNearness = 0.25f; ///< metres
constexpr float k_Patience = 2; ///< seconds without headway
constexpr float k_SideStep = 0.7f; ///< seconds of stepping aside when stuck
constexpr float k_UsualHeight = 0.3f, k_LowHeight = 0.18f; ///< of the stick, in screen heights

Global<float> s_StickHeight(k_UsualHeight);

bool isButtonAt(float i_Height) {
    const SceneObject* target = PressTargetAt(ScreenAt(0.5f, i_Height));
    return target && target->Get<Button>();
}

Vec3 flat(Vec3 i_Vector) {
    return WithY(i_Vector, 0);
}

/// The script finds its way as an agent would, on a mesh of the level as it stands now.
std::vector<Vec3> findWay(const SceneObject& i_Player, Vec3 i_Goal) {
    SceneObject& level = i_Player.GetInParent<MiniGameBase>()->Object();
    NavMesh* own = level.Get<NavMesh>();
    NavMesh& mesh = own ? *own : level.Add<NavMesh>();
    std::vector<Vec3> way = mesh.FindPath(i_Player.Position(), i_Goal);
    // A mesh added for this search goes again; one that the level already had stays.
    if (!own) mesh.DestroyComponent();
    way.push_back(i_Goal);
    return way;
}

} // namespace

PlayerMoveController* SteerablePlayer() {
    for (PlayerMoveController* player : Scene::FindAll<PlayerMoveController>()) {
        if (player->IsEnabled() && player->InputWorks()) return player;
    }
    return nullptr;
}

Routine SteerAlong(Finger& i_Finger, Vec3 i_Direction) {
    // The low height is taken only when a button covers the usual one and none covers the low one.
    if (!i_Finger.IsDown())
        s_StickHeight = isButtonAt(k_UsualHeight) && !isButtonAt(k_LowHeight) ? k_LowHeight : k_UsualHeight;
    const Vec2 centre = ScreenAt(0.5f, s_StickHeight);
    if (!i_Finger.IsDown()) co_await i_Finger.Press(centre);
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 right = Normalized(flat(camera.Right()));
    // Forward is derived from the flattened right, so the camera's tilt does not shorten it: right
    // (1, 0, 0) and up (0, 1, 0) give (0, 0, 1), and a direction of (0, 0, 2) pushes the stick to
    // (0, 1).
    const Vec2 stick = Normalized(Vec2(Dot(i_Direction, right), Dot(i_Direction, Cross(right, k_Up))));
    co_await i_Finger.MoveTowards(centre + stick * ScreenAt(k_StickReach, 0).x);
}

Routine SteerTo(Finger& i_Finger, Vec3 i_Goal, float i_Nearness) {
    const Ref<PlayerMoveController> player = SteerablePlayer();
    if (!player) co_return;
    i_Finger.Note(fmt::format("steering to ({:.1f}, {:.1f})", i_Goal.x, i_Goal.z));
    // With the finger up, the first SteerAlong chooses the height anew and presses at the centre.
    co_await i_Finger.Release();
    if (!player) co_return;

    const std::vector<Vec3> way = findWay(player->Object(), i_Goal);
    size_t next = 0;
    float nearest = 1e9f, lastHeadway = Time::RealNow();
    while (player && player->InputWorks() && Time::RealNow() - lastHeadway < k_Patience) {
        const Vec3 position = player->Object().Position();
        if (Length(flat(i_Goal - position)) <= i_Nearness) break;
        const Vec3 ahead = flat(way[next] - position);
        // The last point, the goal itself, is never passed over, so way[next] stays in range. A
        // new corner is farther off, hence the reset of nearest.
        if (Length(ahead) < k_CornerNearness && next + 1 < way.size()) {
            ++next;
            nearest = 1e9f;
            continue;
        }
        // Only beating the best distance by over 2 cm counts as headway: after 3.00 m, 2.99 does
        // not, 2.97 does. Swaying to and fro therefore still runs out of patience.
        if (Length(ahead) < nearest - 0.02f) {
            nearest = Length(ahead);
            lastHeadway = Time::RealNow();
        }
        co_await SteerAlong(i_Finger, ahead);
    }
    // Stuck against someone who will not move, a person steps aside before trying again; which way depends on the
    // second, so that a second try goes the other way.
    const bool isStuck = player && player->InputWorks() && Time::RealNow() - lastHeadway >= k_Patience;
    if (isStuck) {
        const Vec3 ahead = flat(way[next] - player->Object().Position());
        const float side = int(Time::RealNow()) % 2 ? 1.f : -1.f;
        // Sideways and a little back: for ahead (0, 0, 1) and side 1 the direction is (1, 0,
        // -0.3).
        for (const float until = Time::RealNow() + k_SideStep; player && Time::RealNow() < until;)
            co_await SteerAlong(i_Finger, Cross(k_Up, ahead) * side - ahead * 0.3f);
    }
    co_await i_Finger.Release();
}

Routine WalkToMarker(Finger& i_Finger, Ref<Marker> i_Marker) {
    if (CanTap("StartHint")) co_await i_Finger.Tap("StartHint");
    co_await SteerTo(i_Finger, i_Marker->Object().Position());
}

} // namespace Cellblock
