/*
 * Switches a screen's object on or off in the middle of a chain whose two ends report to the menu
 * manager. Each step calls the next directly, so without an override the whole chain has finished
 * when `Open` or `Close` returns.
 */
#include "framework/screens/MenuScreenBase.h"

#include "framework/screens/MenuManagerBase.h"

namespace Cellblock {

void MenuScreenBase::Open() {
    OnScreenOpenStart();
}

void MenuScreenBase::OnScreenOpenStart() {
    MenuManagerBase::Instance().OnMenu_ScreenOpenStart(*this);
    OpenAnim();
}

void MenuScreenBase::OpenAnim() {
    // Comes before the end is reported, so the manager's handler already finds the object active.
    Object().SetActive(true);
    OnScreenOpenEnd();
}

void MenuScreenBase::OnScreenOpenEnd() {
    MenuManagerBase::Instance().OnMenu_ScreenOpenEnd(*this);
}

void MenuScreenBase::Close() {
    OnScreenCloseStart();
}

void MenuScreenBase::OnScreenCloseStart() {
    MenuManagerBase::Instance().OnMenu_ScreenCloseStart(*this);
    CloseAnim();
}

void MenuScreenBase::CloseAnim() {
    Object().SetActive(false);
    OnScreenCloseEnd();
}

void MenuScreenBase::OnScreenCloseEnd() {
    MenuManagerBase::Instance().OnMenu_ScreenCloseEnd(*this);
}

void MenuScreenBase::Reset() {
    Object().SetActive(!HideOnReset);
}

} // namespace Cellblock
