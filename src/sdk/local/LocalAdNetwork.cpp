/*
 * Imitates an ad network with a queue of delayed reports and at most one running break. Calls
 * change the state at once but queue their reports through later(), and Run delivers those that
 * are due and counts the break down. A full-screen format's stock goes from Empty through Loading
 * to Ready, and Show spends it. While m_Break is set the time scale is held at zero, until
 * endBreak restores it.
 */
#include "sdk/local/LocalAdNetwork.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Cellblock::Sdk {
namespace {

using Engine::Time;

std::string nameOf(eAdFormat i_Format) {
    return i_Format == eAdFormat::Rewarded ? "rewarded" : "interstitial";
}

} // namespace

void LocalAdNetwork::Initialize() {
    record("initialize");
    later(0, [this] { OnInitialized.Raise(Behaviour.ConsentState); });
}

void LocalAdNetwork::CreateBanner(const std::string& i_Unit, eBannerPosition i_Position) {
    record("create banner");
    // Only a failure is reported here. A new banner replaces the one before it and stays hidden
    // until ShowBanner.
    if (Behaviour.HasNoFill)
        later(k_LoadTime, [=, this] { Reports(eAdFormat::Banner).OnLoadFailed.Raise(i_Unit, k_NoFillCode); });
    else
        m_Banner = Banner{i_Position, Engine::Color::Hex(0x000000)};
}

void LocalAdNetwork::SetBannerBackground(const std::string&, Engine::Color i_Color) {
    if (m_Banner) m_Banner->Background = i_Color;
}

void LocalAdNetwork::SetBannerPlacement(const std::string&, const std::string& i_Placement) {
    record("place banner " + i_Placement);
}

void LocalAdNetwork::ShowBanner(const std::string&) {
    record("show banner");
    if (m_Banner) m_Banner->IsShown = true;
}

void LocalAdNetwork::HideBanner(const std::string&) {
    record("hide banner");
    if (m_Banner) m_Banner->IsShown = false;
}

void LocalAdNetwork::DestroyBanner(const std::string&) {
    record("destroy banner");
    m_Banner.reset();
}

void LocalAdNetwork::Load(eAdFormat i_Format, const std::string& i_Unit) {
    record("load " + nameOf(i_Format));
    // A load that is under way or already in stock is left alone, and the repeated request gets no
    // report of its own.
    if (stockOf(i_Format) != eStock::Empty) return;
    stockOf(i_Format) = eStock::Loading;
    later(k_LoadTime, [=, this] {
        // The script is read when the load falls due, not when it was asked for. The stock is
        // settled before the report, so a listener may call Load again from inside it.
        stockOf(i_Format) = Behaviour.HasNoFill ? eStock::Empty : eStock::Ready;
        if (Behaviour.HasNoFill)
            Reports(i_Format).OnLoadFailed.Raise(i_Unit, k_NoFillCode);
        else
            Reports(i_Format).OnLoaded.Raise(i_Unit);
    });
}

bool LocalAdNetwork::IsReady(eAdFormat i_Format, const std::string&) const {
    return m_Stock[int(i_Format)] == eStock::Ready;
}

void LocalAdNetwork::Show(eAdFormat i_Format, const std::string& i_Unit, const std::string& i_Placement) {
    record("show " + nameOf(i_Format) + " " + i_Placement);
    const bool wasReady = IsReady(i_Format, i_Unit);
    // The ad is spent even if displaying it then fails, so another Load is needed before the next
    // try.
    if (wasReady) stockOf(i_Format) = eStock::Empty;
    if (!wasReady || m_Break || Behaviour.FailsToDisplay)
        return later(0, [=, this] { Reports(i_Format).OnDisplayFailed.Raise(i_Unit, k_DisplayFailedCode); });

    m_Break = Break{i_Format, i_Unit, i_Placement};
    // Zero stands for "no running scale seen yet". If the game was already paused, holdGame leaves
    // it so, and the pause outlives the break.
    m_HeldTimeScale = 0;
    holdGame();
    later(0, [=, this] { Reports(i_Format).OnDisplayed.Raise(i_Unit); });
    OnBreakStarted.Raise();
}

void LocalAdNetwork::CloseBreak() {
    if (m_Break) endBreak(false);
}

void LocalAdNetwork::Run(Engine::ePhase i_Phase) {
    // Repeated every frame, because the game may set a scale of its own while the break plays.
    if (i_Phase == Engine::ePhase::EndOfFrame && m_Break) holdGame();
    if (i_Phase != Engine::ePhase::Navigation) return; // after the frame's touches, hooks and tweens
    deliverDueReports();
    if (!m_Break) return;
    // Counted in real time, since the break itself has stopped the scaled clock.
    m_Break->SecondsLeft -= Time::RealDelta();
    if (Behaviour.IsSkipped || m_Break->SecondsLeft <= 0) endBreak(!Behaviour.IsSkipped);
}

/// Whatever scale the game asks for during a break is the one that it gets afterwards.
void LocalAdNetwork::holdGame() {
    // A scale of zero is not remembered, as it may be the hold itself: if the game asks for 0.5
    // during a break, 0.5 comes back afterwards.
    if (Time::Scale() > 0) m_HeldTimeScale = Time::Scale();
    Time::SetScale(0);
}

void LocalAdNetwork::endBreak(bool i_WasWatched) {
    // The break is cleared first and kept as a copy, because the reports below run in a later
    // frame and still need its format and unit.
    const Break ended = *std::exchange(m_Break, std::nullopt);
    if (Time::Scale() == 0) Time::SetScale(m_HeldTimeScale);

    const bool isRewarded = i_WasWatched && ended.Format == eAdFormat::Rewarded;
    const auto reward = [=, this] { Reports(ended.Format).OnRewarded.Raise(ended.Unit); };
    // Normally the reward is queued ahead of the hidden report. With RewardLateBy at 2, the hidden
    // report comes first and the reward more than 2 seconds after it.
    if (isRewarded && !Behaviour.RewardLateBy) later(0, reward);
    later(0, [=, this] {
        Reports(ended.Format).OnHidden.Raise(ended.Unit);
        if (isRewarded && Behaviour.RewardLateBy) later(*Behaviour.RewardLateBy, reward);
    });
}

void LocalAdNetwork::later(float i_Seconds, Engine::Action i_Report) {
    m_Pending.push_back({Time::PreciseRealNow() + i_Seconds, std::move(i_Report)});
}

/// Strictly past, so that a report never comes in the frame that caused it.
void LocalAdNetwork::deliverDueReports() {
    const auto isDue = [](const Pending& i_Pending) { return i_Pending.DueAt < Time::PreciseRealNow(); };
    // The search starts afresh after each report, because a report may queue others and so
    // invalidate iterators. For the same reason the entry is moved out and erased before its call.
    // Among due reports, the one queued first goes first.
    for (auto due = std::ranges::find_if(m_Pending, isDue); due != m_Pending.end();
         due = std::ranges::find_if(m_Pending, isDue)) {
        const Engine::Action report = std::move(due->Report);
        m_Pending.erase(due);
        report();
    }
}

} // namespace Cellblock::Sdk
