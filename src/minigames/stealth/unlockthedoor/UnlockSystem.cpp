/*
 * Simulates a lock by placing its pins anew on each working frame: MoveKey shifts the key, step
 * rests each pin on whatever lies beneath it, and the lock opens once all pins have stayed set
 * long enough. Enabling the object prepares a fresh puzzle, and work begins only after the
 * appearing animation. The animator's clip then reports the end through UnlockCompletedCallback.
 */
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/UnlockTheDoorData.h"
#include "minigames/stealth/unlockthedoor/KeyCube.h"
#include "minigames/stealth/unlockthedoor/OpenCylindre.h"

#include <algorithm>

namespace Cellblock {
namespace {

constexpr float k_AppearTime = 0.6f; ///< seconds

} // namespace

void UnlockSystem::OpenCylindresData::UpdateCylindreState(bool i_IsWork) const {
    for (OpenCylindre* pin : Cylindres)
        if (pin) pin->IsStateWork = i_IsWork;
}

void UnlockSystem::SetIsWork(bool i_IsWork) {
    m_IsWork = i_IsWork;
    m_OpenCylindresData.UpdateCylindreState(i_IsWork);
}

void UnlockSystem::MoveKey(float i_MoveX) {
    if (!m_IsWork) return;
    const Vec3 key = m_KeyData.Key->LocalPosition();
    m_KeyData.Key->SetLocalPosition(WithX(key, Clamp(key.x + i_MoveX, m_KeyData.MinPositionX, m_KeyData.MaxPositionX)));
}

void UnlockSystem::OnEnable() {
    // Cutting and resting the pins convert between world and local space, so they are done at full
    // scale, before the lock is shrunk to zero for its appearance.
    Object().SetLocalScale(Vec3(1));
    for (const Ref<KeyCube>& tooth : m_KeyCubes) tooth->InitRandomModel();
    cutPins();

    SetIsWork(true);
    step();
    SetIsWork(false);

    Object().SetLocalScale(Vec3(0));
    Tweens::Scale(Object(), 1, k_AppearTime).OnComplete(*this, [this] { SetIsWork(true); });
}

void UnlockSystem::OnStart() {
    m_KeyData.MinPositionX = m_KeyData.Key->LocalPosition().x;
    // The authored limit may lie on either side of the start. With a start of 0 and a limit of
    // -0.774 the two are swapped, as Clamp needs the lower bound first.
    if (m_KeyData.MaxPositionX < m_KeyData.MinPositionX) std::swap(m_KeyData.MinPositionX, m_KeyData.MaxPositionX);
}

void UnlockSystem::OnUpdate() {
    if (m_IsWork) step();
}

void UnlockSystem::cutPins() {
    const OpenCylindresData& pins = m_OpenCylindresData;
    // With 7 teeth and 5 pins, 2 are spare and the run can begin at tooth 0, 1 or 2. With fewer
    // teeth than pins, no pin is cut.
    const int spareTeeth = int(m_KeyCubes.size()) - int(pins.Cylindres.size());
    if (spareTeeth < 0) return;
    auto tooth = m_KeyCubes.begin() + Random::Range(0, spareTeeth + 1);
    for (const Ref<OpenCylindre>& pin : pins.Cylindres) {
        const float height = pins.Root->InverseTransformPoint((*tooth++)->GetTopWorldPosition()).y;
        // If set middles start at 1.0 and the tooth's top is at 0.3, the cut is 0.7, so a pin
        // standing on that top has its middle at 1.0.
        pin->Init(pins.WinPosition->LocalPosition().y - height, pins.WinTrigger);
    }
}

void UnlockSystem::step() {
    const auto& pins = m_OpenCylindresData.Cylindres;
    for (const Ref<OpenCylindre>& pin : pins) {
        // The pin is moved before UpdateWin, because its colour depends on its new height.
        pin->Object().SetPosition(restingPlace(pin->Object().Position()));
        pin->UpdateWin();
    }
    if (!std::ranges::all_of(pins, [](const Ref<OpenCylindre>& i_Pin) { return i_Pin->IsWin(); })) {
        // One unset pin restarts the count, so the time has to be unbroken.
        m_WinTime = 0;
        return;
    }
    m_WinTime += Time::Delta();
    if (m_WinTime > GameConfig::Instance().MiniGames.UnlockTheDoor.UnlockTime) open();
}

// A tooth comes before the floor; a pin over neither stays where it is.
Vec3 UnlockSystem::restingPlace(Vec3 i_Pin) const {
    for (const Ref<KeyCube>& tooth : m_KeyCubes)
        if (tooth->IsPointInside(i_Pin)) return tooth->GetPointInside(i_Pin);
    return RestOnProfile(m_BaseMovePath.Points, *m_BaseMovePath.Root, i_Pin).value_or(i_Pin);
}

void UnlockSystem::open() {
    SetIsWork(false);
    // The tops join the first child before the trigger is set, so they move with it from the start
    // of the clip.
    for (const Ref<OpenCylindre>& pin : m_OpenCylindresData.Cylindres) pin->StartUnlockAnimation(Object().Child(0));
    m_MainAnimator->SetTrigger(k_Unlock);
}

} // namespace Cellblock
