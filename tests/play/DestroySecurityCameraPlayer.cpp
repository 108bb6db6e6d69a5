/*
 * Plays the level one step per call: it reads the level's state, does the one action that fits,
 * and ends. Nails and hood are asked whether they can move before the cable step is considered, so
 * a movable nail comes ahead of the hood, and the hood ahead of the cable.
 */
#include "engine/core/Display.h"
#include "framework/util/FindFirst.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"
#include "minigames/stealth/securitycamera/Hood.h"
#include "minigames/stealth/securitycamera/Nail.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

/// Lets a part that is flying back come to rest, and reacts.
Routine watch(Finger& i_Finger, Ref<DetailBase> i_Detail) {
    // Samples the position once per reaction and stops when two samples in a row are exactly
    // equal.
    for (Vec3 before; i_Detail->Object().Position() != before;) {
        before = i_Detail->Object().Position();
        co_await i_Finger.React();
    }
}

Routine turn(Finger& i_Finger, Ref<DestroySecurityCamera> i_Level, Ref<Nail> i_Nail) {
    co_await watch(i_Finger, *i_Nail);
    // The screen point is worked out only now, after the nail has come to rest.
    co_await i_Finger.Press(ScreenPointOf(i_Nail->Object().Position()));
    // Holds for at least one reaction before looking. The level is asked for its active nail
    // afresh each time, so the hold also ends when there is none.
    do co_await i_Finger.React();
    while (i_Level->ActiveNail() && i_Level->ActiveNail()->IsMoveState());
    co_await i_Finger.Release();
}

Routine slide(Finger& i_Finger, Ref<Hood> i_Hood) {
    co_await watch(i_Finger, *i_Hood);
    const Vec2 from = ScreenPointOf(i_Hood->Object().TransformPoint({0.3f, 0, -0.3f}));
    // Drags 0.4 of the screen's width sideways, with MoveDir choosing the direction.
    co_await i_Finger.Drag(from, from + Vec2(0.4f * Display::Size().x * i_Hood->MoveDir(), 0), 0.7f);
}

} // namespace

Routine WinDestroySecurityCamera(Finger& i_Finger) {
    using eStep = DestroySecurityCamera::eStateProgression;
    DestroySecurityCamera& level = *Scene::Find<DestroySecurityCamera>();
    if (level.StateProgression() == eStep::GotoMarker) {
        co_await WalkToMarker(i_Finger, level.m_Marker);
    } else if (level.StateProgression() == eStep::Idle) {
        co_await i_Finger.Tap("Begin");
    } else if (const auto* nail = FindFirst(level.m_Nails, &Nail::IsMoveState)) {
        co_await turn(i_Finger, level, *nail);
    } else if (level.m_Hood->IsMoveState()) {
        co_await slide(i_Finger, level.m_Hood);
    } else if (level.StateProgression() == eStep::CutCable) {
        const SceneObject& cable = (*FindFirst(level.m_Cables, &CutCable::IsCut, false))->Object();
        co_await i_Finger.React();
        co_await i_Finger.React();
        co_await i_Finger.Tap(ScreenPointOf(cable.Position()));
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::DestroySecurityCamera, WinDestroySecurityCamera};

} // namespace Cellblock
