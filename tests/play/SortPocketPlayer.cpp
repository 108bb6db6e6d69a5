#include "engine/physics/RigidBody.h"
#include "minigames/chores/sortpocket/SortPocket.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

/// Where to let go of a thing: over its bin, or over the desk if it is sorted and only lay in the way of another.
Vec3 goalOf(const SortPocket& i_Level, const SortPocketThing& i_Thing, bool i_WasSorted) {
    Vec3 goal(0);
    for (const SortPocketBucket* bin : i_Level.m_Buckets)
        if (bin->m_ThingType == i_Thing.m_ThingType) goal = bin->Object().Position();
    return goal + Vec3(0, 0.4f, i_WasSorted ? 1.5f : 0);
}

Routine sortOne(Finger& i_Finger, const SortPocket& i_Level, const SortPocketThing& i_Thing) {
    co_await i_Finger.React();
    co_await i_Finger.Press(ScreenPointOf(i_Thing.Object().Position()));
    co_await NextFrame{};
    if (const RigidBody* body = i_Level.m_DragData.Body) {
        const SortPocketThing& held = *body->Object().Get<SortPocketThing>();
        const Vec2 goal = ScreenPointOf(goalOf(i_Level, held, held.IsTriggerBucket()));
        co_await i_Finger.MoveTo(goal, 1);
        co_await i_Finger.React();
    }
    co_await i_Finger.Release();
    co_await Seconds{0.4f};
}

} // namespace

/// Walks to the desk and drags one thing after another into its bin.
Routine WinSortPocket(Finger& i_Finger) {
    using eStep = SortPocket::eStateProgression;
    const SortPocket& level = *Scene::Find<SortPocket>();
    switch (level.StateProgression()) {
    case eStep::GotoMarker: co_await WalkToMarker(i_Finger, level.m_Marker); break;
    case eStep::AnimationToMarker: break;
    case eStep::Tutorial: co_await i_Finger.Tap("GotIt"); break;
    case eStep::SortPocket:
        co_await i_Finger.Release();
        for (const SortPocketThing* thing : level.m_Things)
            if (thing->Object().IsActiveSelf() && !thing->IsTriggerBucket()) co_await sortOne(i_Finger, level, *thing);
        break;
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::SortPocket, WinSortPocket};

} // namespace Cellblock
