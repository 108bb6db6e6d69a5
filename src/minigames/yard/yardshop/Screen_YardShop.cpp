/*
 * Keeps the screen in step with the shop by listening to its state and round events, and holds no
 * progress of its own. The close button only raises an event; the shop decides whether to act on
 * it, and its Completed state then closes the screen.
 */
#include "minigames/yard/yardshop/Screen_YardShop.h"

#include "engine/ui/Button.h"
#include "minigames/yard/RoundProgression.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

void setAll(const std::vector<Ref<SceneObject>>& i_Objects, bool i_Active) {
    for (const Ref<SceneObject>& object : i_Objects)
        if (object) object->SetActive(i_Active);
}

} // namespace

void Screen_YardShop::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_CloseButton->OnClick, [] { OnCloseItemSelect.Raise(); });
    Listen(YardShop::OnStateProgressionUpdated, &Screen_YardShop::stateProgressionUpdatedCallback);
    Listen(YardShop::OnRoundCompleted, &Screen_YardShop::roundCompletedCallback);
}

// Both parts start hidden, so the states that follow Init must switch on the prompt and the row of
// rounds.
void Screen_YardShop::Open() {
    m_MiniGameRoundProgression->Object().SetActive(false);
    m_SelectItemRoot->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_YardShop::stateProgressionUpdatedCallback(YardShop& i_Shop, YardShop::eStateProgression i_State) {
    using enum YardShop::eStateProgression;
    const GreenYellowGOData& sets = m_GreenYellowGOData;
    switch (i_State) {
    // The lists are applied before the screen opens. Enabling comes first, so an object in both
    // lists of a colour ends up hidden. A plain visit gets a row of zero rounds.
    case Init: {
        const bool isGreen = i_Shop.GreenMission().IsWork;
        m_MiniGameRoundProgression->Init(isGreen ? i_Shop.GreenMission().RoundAmount : 0);
        setAll(isGreen ? sets.GreenGOEnable : sets.YellowGOEnable, true);
        setAll(isGreen ? sets.GreenGODisable : sets.YellowGODisable, false);
        Open();
        break;
    }
    case SelectItem: m_SelectItemRoot->Object().SetActive(true); break;
    case PrepareToShop:
        m_MiniGameRoundProgression->Object().SetActive(true);
        m_SelectItemRoot->StartHideAnimationAndDisable();
        break;
    case Completed: Close(); break;
    // The other states, such as NoCoins and Shop, leave the screen as it is.
    default: break;
    }
}

void Screen_YardShop::roundCompletedCallback(YardShop&, bool i_IsWon) {
    m_MiniGameRoundProgression->AnimateNextIcon(i_IsWon);
}

} // namespace Cellblock
