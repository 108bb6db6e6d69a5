/*
 * Follows the theft's step events and turns them into panels, hint and stick being shown or
 * hidden. Control also runs the other way: the tutorial buttons only raise the two static closed
 * events, and a panel stays up until a later step hides it. The screen opens and closes itself on
 * steps too, so it has to be listening before the first of them.
 */
#include "minigames/stealth/masterthief/Screen_MasterThief.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

namespace {

void hide(const Screen_MiniGameBase::InfoScreenData& i_Panel) {
    if (i_Panel.Root) i_Panel.Root->Object().SetActive(false);
}

void setActive(const Ref<SceneObject>& i_Object, bool i_IsActive) {
    if (i_Object) i_Object->SetActive(i_IsActive);
}

} // namespace

void Screen_MasterThief::Open() {
    hide(m_TutorialAvoid);
    hide(m_TutorialDestroy);
    setActive(m_RunHint, false);
    setActive(m_Joystick, false);
    Screen_MiniGameBase::Open();
}

void Screen_MasterThief::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(MasterThief::OnStateProgressionUpdated, &Screen_MasterThief::stateProgressionUpdatedCallback);
    if (m_TutorialAvoid.Button) Listen(m_TutorialAvoid.Button->OnClick, [] { OnTutorialAvoidClosed.Raise(); });
    if (m_TutorialDestroy.Button) Listen(m_TutorialDestroy.Button->OnClick, [] { OnTutorialDestroyClosed.Raise(); });
}

void Screen_MasterThief::showPanel(const InfoScreenData& i_Panel) {
    if (i_Panel.Root) i_Panel.Root->Object().SetActive(true);
}

void Screen_MasterThief::stateProgressionUpdatedCallback(MasterThief& i_Part,
                                                         MasterThief::eStateProgression i_Progression) {
    using enum MasterThief::eStateProgression;
    switch (i_Progression) {
    // Opening hides both panels, the hint and the stick again, whatever an earlier run left
    // showing.
    case AnimationToTutorialAvoid: Open(); break;
    case TutorialAvoid: showPanel(m_TutorialAvoid); break;
    case AnimationToTutorialDestroy:
        if (m_TutorialAvoid.Root) m_TutorialAvoid.Root->StartHideAnimationAndDisable();
        break;
    case TutorialDestroy: showPanel(m_TutorialDestroy); break;
    case AnimationToMinigame:
        if (m_TutorialDestroy.Root) m_TutorialDestroy.Root->StartHideAnimationAndDisable();
        break;
    case GotoExit: setActive(m_RunHint, true); break;
    case Completed: Close(); break;
    default: break;
    }
    // Comes after the switch, so it has the last word over the stick that Open() hides. It asks
    // the part whether play is on, so steps without a case are covered too.
    setActive(m_Joystick, i_Part.IsMiniGameState());
}

} // namespace Cellblock
