/*
 * Adds a start hint and a row of info screens to a mini-game's screen. The info screens are shown
 * and closed one at a time, in list order: `ShowCurrentInfoScreen` shows the pending one, and
 * `DownInfoScreen` closes it, steps the index and tells the listeners. `Open` rewinds all of this
 * before the base class opens.
 */
#include "ui/screens/Screen_MiniGameBase.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

#include <algorithm>

namespace Cellblock {

void Screen_MiniGameBase::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    if (m_StartHint.Button) Listen(m_StartHint.Button->OnClick, &Screen_MiniGameBase::downStartHint);
    for (InfoScreenData& info : m_InfoScreenData) {
        if (!info.Button) continue;
        info.IsClosed = false;
        Listen(info.Button->OnClick, &Screen_MiniGameBase::DownInfoScreen);
    }
}

void Screen_MiniGameBase::Open() {
    for (InfoScreenData& info : m_InfoScreenData) info.IsClosed = false;
    if (m_StartHint.Root) m_StartHint.Root->Object().SetActive(true);
    m_CurrentInfoScreen = 0;
    m_IsCloseDisable = false;
    MenuScreenBaseV2::Open();
}

void Screen_MiniGameBase::HideStartHint() {
    if (m_StartHint.Root) m_StartHint.Root->Object().SetActive(false);
}

void Screen_MiniGameBase::downStartHint() {
    if (!m_StartHint.Root) return;
    HideStartHint();
    // Raised only for a press; `HideStartHint` on its own hides the hint without telling anyone.
    OnHintClosed.Raise(*this);
}

void Screen_MiniGameBase::ShowCurrentInfoScreen() {
    InfoScreenData* info = pendingInfoScreen();
    if (!info) return;
    m_IsCloseDisable = false;
    info->Root->Object().SetActive(true);
    info->Root->StartShowAnimation();
}

void Screen_MiniGameBase::DownInfoScreen() {
    // The flag stays up from one close until the next show, so a second tap during the hide
    // animation cannot close the following screen unseen.
    InfoScreenData* info = m_IsCloseDisable ? nullptr : pendingInfoScreen();
    if (!info) return;
    m_IsCloseDisable = true;
    info->IsClosed = true;
    info->Root->StartHideAnimationAndDisable();
    // Stepped before the event, so that a listener can call `ShowCurrentInfoScreen` straight away
    // and get the next one.
    ++m_CurrentInfoScreen;
    OnInfoScreenClosed.Raise(*this);
}

Screen_MiniGameBase::InfoScreenData* Screen_MiniGameBase::pendingInfoScreen() {
    if (m_InfoScreenData.empty()) return nullptr;
    // Closing the last of three leaves the index at 3; it is clamped back to 2, whose `IsClosed`
    // is set, so the result is null.
    m_CurrentInfoScreen = std::clamp(m_CurrentInfoScreen, 0, static_cast<int>(m_InfoScreenData.size()) - 1);
    InfoScreenData& info = m_InfoScreenData[m_CurrentInfoScreen];
    return !info.IsClosed && info.Root ? &info : nullptr;
}

} // namespace Cellblock
