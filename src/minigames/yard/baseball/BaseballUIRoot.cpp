/*
 * Turns the round's progression events into what the batting UI shows: the hint, then the reticle,
 * which goes at the strike. A press on the hint's button only raises OnStartHintClosed; the hint
 * itself fades when CloseStartHint comes back as a progression step.
 */
#include "minigames/yard/baseball/BaseballUIRoot.h"

#include "engine/ui/Button.h"
#include "ui/input/BaseballAim.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void BaseballUIRoot::OnEnable() {
    Listen(Baseball::OnStateProgressionUpdated, &BaseballUIRoot::stateProgressionUpdatedCallback);
    Listen(m_StartHint.Button->OnClick, [this] { OnStartHintClosed.Raise(*this); });
}

void BaseballUIRoot::Close(bool i_IsAnimated) {
    if (i_IsAnimated) {
        m_Root->StartHideAnimationAndDisable();
        return;
    }
    // The hint and the reticle are reset one by one, since StartHint later reactivates the root
    // and would bring back whatever was left on inside it.
    m_BaseballAim->Hide();
    m_StartHint.Root->Object().SetActive(false);
    m_Root->Object().SetActive(false);
}

void BaseballUIRoot::stateProgressionUpdatedCallback(Baseball&, Baseball::eStateProgression i_Progression) {
    using enum Baseball::eStateProgression;
    switch (i_Progression) {
    case StartHint:
        m_Root->Object().SetActive(true);
        m_StartHint.Root->Object().SetActive(true);
        break;
    case CloseStartHint: m_StartHint.Root->StartHideAnimationAndDisable(); break;
    case Aim: m_BaseballAim->StartAim(); break;
    case Strike: m_BaseballAim->Hide(); break;
    default: break;
    }
}

} // namespace Cellblock
