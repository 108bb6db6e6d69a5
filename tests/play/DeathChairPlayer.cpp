#include "engine/ui/RectTransform.h"
#include "minigames/yard/deathchair/DeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "minigames/yard/deathchair/DeathChairPowerBoxCable.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"
#include "ui/input/DeathChairRemoveHelmetInput.h"
#include "ui/input/ZoneInput.h"

namespace Cellblock {

namespace {

using eProgress = DeathChair::eProgressState;

/// Anywhere on the touch area, clear of the bar.
Vec2 tapPoint() {
    return ScreenAt(0.5f, 0.55f);
}

/// A whole cable that is right to cut, or wrong to, as the card shows.
const DeathChairPowerBoxCable* uncutCable(const DeathChairPowerBox& i_Box, bool i_IsRight) {
    for (const Ref<DeathChairPowerBoxCable>& cable : i_Box.m_DeathChairPowerBoxCables)
        if (!cable->IsCut() && (std::size_t(cable->IndexId()) < i_Box.m_CorrectCables.size()) == i_IsRight)
            return cable;
    return nullptr;
}

Routine cut(Finger& i_Finger, const DeathChairPowerBox& i_Box, bool i_IsRight) {
    const DeathChairPowerBoxCable* cable = uncutCable(i_Box, i_IsRight);
    if (!cable) co_return co_await NextFrame{};
    co_await i_Finger.React();
    co_await i_Finger.Tap(ScreenPointOf(cable->Object().Position()));
}

/// Taps while the cursor is well inside the green, as someone who has the rhythm does.
Routine pullHelmet(Finger& i_Finger) {
    const ZoneInput* bar = Scene::Find<ZoneInput>();
    if (!bar) co_return co_await NextFrame{};
    const float cursor = bar->m_Progress->AnchoredPosition().x, middle = bar->m_Self->Size().x / 2;
    if (std::abs(cursor - middle) < 0.4f * bar->m_GoodZone->Size().x / 2)
        co_await i_Finger.Tap(tapPoint());
    else
        co_await NextFrame{};
}

Routine play(Finger& i_Finger, bool i_IsToWin) {
    const DeathChair& level = *Scene::Find<DeathChair>();
    switch (level.ProgressState()) {
    case eProgress::Idle:
        if (Visible("StartHint")) co_return co_await i_Finger.Tap("StartHint");
        break;
    case eProgress::HitToPowerBox:
        co_return co_await i_Finger.Tap(ScreenPointOf(level.m_DeathChairPowerBox->Object().Position()));
    case eProgress::CutTheCable:
        // One who is losing cuts the wrong ones, then freezes.
        co_return co_await cut(i_Finger, *level.m_DeathChairPowerBox, i_IsToWin);
    case eProgress::Lock:
        if (!i_IsToWin) break;
        co_return co_await i_Finger.Tap(ScreenPointOf(level.CurrentLockData()->Lock->Object().Position()));
    case eProgress::RemoveHelmet:
        if (!i_IsToWin) break;
        co_return co_await pullHelmet(i_Finger);
    default: break;
    }
    co_await NextFrame{};
}

} // namespace

/// Breaks the box open, cuts the cables of the card's colours, smashes the locks and times the helmet.
Routine WinDeathChair(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Breaks the box open, cuts the wrong cables and lets the clock run out.
Routine LoseDeathChair(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::DeathChair, WinDeathChair, LoseDeathChair};

} // namespace Cellblock
