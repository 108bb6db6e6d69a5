/*
 * Turns the minigame's progression into panels: one callback opens the screen, swaps the two
 * tutorials and closes it at the end. The buttons hide nothing themselves; they only raise static
 * events, and a tutorial goes away when the progression reports its next step.
 */
#include "minigames/chores/poisonfood/Screen_PoisonTheFood.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_PoisonTheFood::Open() {
    // All three panels are set before the base opens, so nothing is left over from an earlier
    // showing. The wrong-poison panel, once raised, is hidden by this class only here.
    m_TutorialFood.Root->Object().SetActive(true);
    m_TutorialPoison.Root->Object().SetActive(false);
    m_WrongPoison->SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_PoisonTheFood::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(PoisonTheFood::OnStateProgressionUpdated, &Screen_PoisonTheFood::stateProgressionUpdatedCallback);
    Listen(PoisonTheFood::OnWrongPoison, [this] { m_WrongPoison->SetActive(true); });
    Listen(m_TutorialFood.Button->OnClick, [] { OnTutorialFoodClosed.Raise(); });
    Listen(m_TutorialPoison.Button->OnClick, [] { OnTutorialPoisonClosed.Raise(); });
}

void Screen_PoisonTheFood::stateProgressionUpdatedCallback(PoisonTheFood&,
                                                           PoisonTheFood::eStateProgression i_Progression) {
    using enum PoisonTheFood::eStateProgression;
    switch (i_Progression) {
    case TutorialFood: Open(); break;
    case AnimationToTutorialPoison: m_TutorialFood.Root->StartHideAnimationAndDisable(); break;
    case TutorialPoison: m_TutorialPoison.Root->Object().SetActive(true); break;
    case AnimationToMiniGame: m_TutorialPoison.Root->StartHideAnimationAndDisable(); break;
    case Completed: Close(); break;
    default: break;
    }
}

} // namespace Cellblock
