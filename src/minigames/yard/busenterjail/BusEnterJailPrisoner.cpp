/*
 * Walks one prisoner along his path, a state at a time. Outside calls start each walk by setting
 * the state; OnUpdate then moves him, holds him back behind a neighbour and stops him at the
 * tablet or the gathering point. The walk to the jail has no stop of its own here, so it goes on
 * until a call such as WaitPlayerError changes the state.
 */
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/minigames/BusEnterToJailData.h"
#include "framework/util/FindFirst.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/MoveByPath.h"

namespace Cellblock {
namespace {

constexpr const char* k_Walk = "Walk";
constexpr float k_Arrival = 0.1f; ///< metres

} // namespace

// Falls back to the default when the settings' skin has no entry. The result refers into this
// struct, so it must not outlive a change to the list.
const std::string& BusEnterJailPrisoner::PlayerSkinsData::GetSkinName() const {
    const PlayerSkinData* entry = FindFirst(m_SkinNameDatas, &PlayerSkinData::OriginalSkinName,
                                            GameConfig::Instance().Settings.Skin.PlayerSkinName());
    return entry ? entry->TargetSkinName : m_DefaultSkinName;
}

const std::string& BusEnterJailPrisoner::NamePrisoner() const {
    return m_NamePrisoner->Text();
}

void BusEnterJailPrisoner::SetNamePrisoner(std::string i_Name) {
    m_NamePrisoner->SetText(std::move(i_Name));
}

float BusEnterJailPrisoner::Velocity() const {
    const auto& tuning = GameConfig::Instance().MiniGames.BusEnterToJail;
    return m_IsPlayer ? tuning.PlayerVelocity : tuning.PrisonerVelocity;
}

bool BusEnterJailPrisoner::IsWalkState() const {
    return m_State == eState::GoToCheckTablet || m_State == eState::GotoWaitAllPrisoner || m_State == eState::GoToJail;
}

// Without a neighbour nobody is ahead, and he never queues.
bool BusEnterJailPrisoner::IsNeighborClose() const {
    return m_Neighbor && isWithin(m_DistanceToNeighbor, m_Neighbor->Object());
}

void BusEnterJailPrisoner::SkinUpdated() {
    CharacterController::SkinUpdated();
    // The name label hangs on the skin, so each new skin must take it over; zeroed local values
    // put it exactly on the anchor.
    SceneObject& label = m_NamePrisoner->Object();
    label.SetParent(Skin()->BusEnterJailPrisonerName);
    label.SetLocalPosition({});
    label.SetLocalRotation({});
}

void BusEnterJailPrisoner::OnStart() {
    // Anyone but the player needs at least one name in m_OtherSkinNames, as at() throws on an
    // empty vector.
    CharacterBase().SetSkin(m_IsPlayer ? m_PlayerSkinsData.GetSkinName()
                                       : m_OtherSkinNames.at(size_t(Random::Range(0, int(m_OtherSkinNames.size())))));
}

void BusEnterJailPrisoner::OnUpdate() {
    if (!IsWalkState()) return;
    // The last walk ignores the queue, so a close neighbour can't hold him up on the way to the
    // door.
    const bool isQueueing = m_State != eState::GoToJail && IsNeighborClose();
    Animator().SetBool(k_Walk, !isQueueing);
    if (isQueueing) return;

    m_MoveByPath->MoveDistance(Velocity() * Time::Delta(), Time::Delta());
    if (m_State == eState::GotoWaitAllPrisoner && isWithin(k_Arrival, *m_WaitAllPrisoner)) {
        stopIn(eState::WaitAllPrisoner);
    } else if (m_State == eState::GoToCheckTablet && isWithin(k_Arrival, *m_CheckTablet)) {
        stopIn(eState::CheckTablet);
        // Raised after the state has changed, so a listener may start his next walk at once; the
        // other way round, stopIn would overwrite it.
        m_OnGotoTabletCompleted.Raise(*this);
    }
}

bool BusEnterJailPrisoner::isWithin(float i_Distance, const SceneObject& i_Other) const {
    return Distance(Object().Position(), i_Other.Position()) < i_Distance;
}

void BusEnterJailPrisoner::stopIn(eState i_State) {
    m_State = i_State;
    Animator().SetBool(k_Walk, false);
}

} // namespace Cellblock
