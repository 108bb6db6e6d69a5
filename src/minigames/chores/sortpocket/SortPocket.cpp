/*
 * Leads the player from a walk to the desk, through a briefing, to dragging things into bins. The
 * marker, the arrival and the closing of the briefing each move the step on; dragging also needs
 * the base state to be Playing, which closing the hint sets. A tap picks a body and fills
 * m_DragData, physics steps pull it, and lifting the finger clears it. OnUpdate completes the game
 * once nothing is held and everything has lain sorted for m_DelayToWin.
 */
#include "minigames/chores/sortpocket/SortPocket.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/config/eTags.h"
#include "framework/util/Bound.h"
#include "framework/util/FindFirst.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/CharacterWithSkin.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigames/chores/sortpocket/Screen_SortPocket.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>

namespace Cellblock {
namespace {

// Picks the tagged hit with the smallest y, so of hits at 0.9 and 0.7 the second wins; the result
// is empty when the ray meets no tagged body. A returned hit has an attached body, and
// tapDownCallback relies on that.
std::optional<RayHit> lowestThingOn(const Ray& i_Ray) {
    std::optional<RayHit> lowest;
    for (const RayHit& hit : Physics::RaycastAll(i_Ray)) {
        const RigidBody* body = hit.Collider->AttachedBody();
        if (!body || !body->Object().HasTag(eTags::SortPocketThing)) continue;
        if (!lowest || hit.Point.y < lowest->Point.y) lowest = hit;
    }
    return lowest;
}

} // namespace

void SortPocket::DragData::Init(RigidBody& i_Body, const Ray& i_Ray, Vec3 i_HitPoint, Vec2 i_Finger) {
    // The offset's y drops out because y is replaced after the sum: a point at (1, 0.2, 3) with an
    // offset of (0, 5, 0.1) and a carrying height of 1.5 becomes (1, 1.5, 3.1). The distance and
    // the body's starting place both come from lifted points, so they agree on the height.
    const auto lifted = [this](Vec3 i_Point) { return WithY(i_Point + m_Offset, m_PositionY->Position().y); };
    Body = i_Body;
    SelectionDistance = Distance(i_Ray.Origin, lifted(i_HitPoint));
    OriginalScreenTargetPosition = Camera::Main()->ScreenToWorldPoint({i_Finger, SelectionDistance});
    OriginalRigidbodyPos = lifted(i_Body.Position());
}

bool SortPocket::SortPocketInputWorks() const {
    return m_StateProgression == eStateProgression::SortPocket && State() == eState::Playing;
}

// The order of the passes makes Bad outrank Good: a bin with all its own things and a wrong one as
// well is marked Bad in the second pass, so it is no longer Idle when the third hands out Good.
void SortPocket::ThingTriggerUpdatedCallbac() {
    using enum SortPocketBucket::eState;
    for (SortPocketBucket* bucket : m_Buckets) bucket->SetState(Idle);
    for (const SortPocketThing* thing : m_Things) {
        for (const SortPocketThing::eThingType kind : thing->GetWrongBuckets()) {
            const auto isOfKind = [kind](const SortPocketBucket* i_Bucket) { return i_Bucket->m_ThingType == kind; };
            if (const auto* bucket = FindFirst(m_Buckets, isOfKind)) (*bucket)->SetState(Bad);
        }
    }
    for (SortPocketBucket* bucket : m_Buckets)
        if (bucket->State() == Idle && isAllSorted(bucket->m_ThingType)) bucket->SetState(Good);
}

void SortPocket::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &SortPocket::hintClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &SortPocket::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &SortPocket::tapUpCallback);
    Listen(Screen_SortPocket::OnMissionBriefingClosed, &SortPocket::missionBriefingClosedCallback);
    ListenToMarker(*this, m_Marker, &SortPocket::markerUpdatedCallback);
}

void SortPocket::OnStart() {
    MiniGameBase::OnStart();
    m_PlayerDatas.PlayerMoveController->SetInputWorks(true);
    m_CamerasData.Start->Activate();
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Start);
    setThingsActive(false);
    m_ExtraPhysics->SetActive(false);
}

void SortPocket::OnUpdate() {
    MiniGameBase::OnUpdate();
    if (!SortPocketInputWorks()) return;
    const auto isSorted = [](const SortPocketThing* i_Thing) { return i_Thing->IsTriggerBucket(); };
    // Holding a thing restarts the wait, even if it is held inside its bin. With a delay of 0.5
    // and frames of 0.2 seconds, the rest runs 0.3, 0.1, -0.1, so the third quiet frame wins.
    if (m_DragData.Body || !std::ranges::all_of(m_Things, isSorted)) {
        m_DelayToWinNow = m_DelayToWin;
        return;
    }
    m_DelayToWinNow -= Time::Delta();
    if (m_DelayToWinNow < 0) SetState(eState::Completed);
}

void SortPocket::OnPhysicsStep() {
    m_DragData.Pull(Input::PointerPosition());
}

void SortPocket::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::GotoMarker)
        SkipToMarker(*this, m_PlayerDatas.CharacterPlayerRun->Object(), *m_Marker);
}

void SortPocket::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression);
}

void SortPocket::setThingsActive(bool i_IsActive) {
    for (SortPocketThing* thing : m_Things) thing->Object().SetActive(i_IsActive);
}

// A kind without things counts as sorted, so its bin turns Good unless something wrong lies in it.
bool SortPocket::isAllSorted(SortPocketThing::eThingType i_Kind) const {
    return std::ranges::all_of(m_Things, [i_Kind](const SortPocketThing* i_Thing) {
        return i_Thing->m_ThingType != i_Kind || i_Thing->IsTriggerBucket();
    });
}

void SortPocket::hintClosedCallback() {
    SetState(eState::Playing);
}

void SortPocket::markerUpdatedCallback() {
    // The step moves on just below, so a later marker update cannot start the walk again.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    setStateProgression(eStateProgression::AnimationToMarker);
    m_Cop->Animator().SetBool("Pointing", true);
    WalkToMarkerTarget(*m_PlayerDatas.PlayerMoveController, *m_Marker, Bound(*this, &SortPocket::arrivedCallback));
}

void SortPocket::arrivedCallback() {
    activateCamera(m_CamerasData.MissionBriefing, [this] { setStateProgression(eStateProgression::Tutorial); });
}

void SortPocket::missionBriefingClosedCallback() {
    if (m_StateProgression != eStateProgression::Tutorial) return;
    // Switched on ahead of the things, which stay inactive until the camera's callback runs.
    m_ExtraPhysics->SetActive(true);
    setStateProgression(eStateProgression::SortPocket);
    activateCamera(m_CamerasData.Playing, [this] { setThingsActive(true); });
}

void SortPocket::tapDownCallback(Vec2 i_Position) {
    if (!SortPocketInputWorks()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(i_Position);
    const std::optional<RayHit> hit = lowestThingOn(ray);
    if (!hit) return;
    m_HapticData.DownToItem.Haptic();
    m_DragData.Init(*hit->Collider->AttachedBody(), ray, hit->Point, i_Position);
}

void SortPocket::tapUpCallback() {
    // Does not ask SortPocketInputWorks, so a thing still held when play ends can be let go as
    // well.
    if (!m_DragData.Body) return;
    m_DragData.Body = nullptr;
    m_HapticData.Release.Haptic();
}

} // namespace Cellblock
