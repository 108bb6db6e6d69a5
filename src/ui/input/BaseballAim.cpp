/*
 * While aiming, moves the reticle with the pointer each frame, casts a ray through the same point
 * and shows the mark for the kind of target found. Hiding leaves the last linker and hit point in
 * place, so they can still be read once aiming is over.
 */
#include "ui/input/BaseballAim.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/eTags.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"

namespace Cellblock {

namespace {

constexpr float k_Reach = 50; ///< metres

} // namespace

void BaseballAim::StartAim() {
    m_State = eState::Aim;
    m_Root->SetActive(true);
    // Places the reticle and picks a target at once, so nothing left from the last aim is shown.
    OnLateUpdate();
}

void BaseballAim::Hide() {
    m_State = eState::None;
    m_Root->SetActive(false);
}

void BaseballAim::OnLateUpdate() {
    if (m_State != eState::Aim) return;
    // The offset goes by width: at 1000 pixels wide, 0.35 lifts the aim by 350.
    const Vec2 aim = Input::PointerPosition() + Vec2(0, m_AimOffset * Display::Size().x);
    m_Self->SetAnchoredPosition(m_Parent->ScreenToLocal(aim));
    pickTarget(Camera::Main()->ScreenPointToRay(aim));

    using enum BaseballTargetBase::eTargetType;
    const auto type = LastLinker ? LastLinker->BaseballTarget->m_TargetType : Neutral;
    m_Good->SetActive(type == Good);
    m_Neutral->SetActive(type == Neutral);
    m_Bad->SetActive(type == Bad);
}

void BaseballAim::pickTarget(const Ray& i_Ray) {
    LastLinker = nullptr;
    LastHitPoint = i_Ray.At(k_Reach);
    // The first hit that qualifies wins, so the pick relies on the hits' order. Other objects in
    // front are skipped and do not block the aim.
    for (const RayHit& hit : Physics::RaycastAll(i_Ray, k_Reach, m_AimMask)) {
        auto* linker = hit.Object->Get<BaseballTargetLinker>();
        if (!hit.Object->HasTag(eTags::BaseballTarget) || !linker || !linker->BaseballTarget) continue;
        LastLinker = linker;
        LastHitPoint = hit.Point;
        return;
    }
}

} // namespace Cellblock
