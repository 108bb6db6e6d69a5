/*
 * Shows the progress of the claw game and passes the player's button presses back to it. Both
 * directions run through static events, so neither side needs a reference to the other to listen.
 * The game's steps open the screen, swap its cards and close it, and each green delivery lights
 * one icon. InitIcons has to run before the first delivery, or there is no icon to light.
 */
#include "minigames/stealth/stealpackage/Screen_StealPackage.h"

#include "engine/ui/Button.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/yard/RoundProgression.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_StealPackage::Open() {
    if (m_Tutorial.Root) m_Tutorial.Root->Object().SetActive(true);
    if (m_Congrats.Root) m_Congrats.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_StealPackage::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(StealPackageMiniGame::OnGreenBoxAmountUpdated, &Screen_StealPackage::greenBoxAmountUpdatedCallback);
    Listen(StealPackageMiniGame::OnStateProgressionUpdated,
           &Screen_StealPackage::stealMiniGameStateProgressionUpdatedCallback);
    if (m_Tutorial.Button) Listen(m_Tutorial.Button->OnClick, &Screen_StealPackage::tutorialClickCallback);
    if (m_Congrats.Button) Listen(m_Congrats.Button->OnClick, &Screen_StealPackage::congratsClickCallback);
}

void Screen_StealPackage::InitIcons(int i_Count) {
    // The old row goes first, both objects and references, so a second call does not add to it.
    ExtensionMethodsV2::RemoveAllChild(*m_IconsParent);
    m_Icons.clear();
    for (int index = 0; index < i_Count; ++index) {
        ShellGreenMissionProgressionIcon& icon = Instantiate(m_IconPrefab, m_IconsParent.Get());
        icon.SetState(ShellGreenMissionProgressionIcon::eState::Empty, false);
        icon.Object().SetActive(true);
        m_Icons.emplace_back(icon);
    }
}

void Screen_StealPackage::greenBoxAmountUpdatedCallback(StealPackageMiniGame&, int i_Amount, int) {
    // The amount already includes the new delivery, so the third one lights index 2. An amount
    // outside the row is ignored.
    const int index = i_Amount - 1;
    if (index < 0 || index >= int(m_Icons.size()) || !m_Icons[size_t(index)]) return;
    m_Icons[size_t(index)]->SetState(ShellGreenMissionProgressionIcon::eState::Win, true);
}

void Screen_StealPackage::stealMiniGameStateProgressionUpdatedCallback(
    StealPackageMiniGame&, StealPackageMiniGame::eStateProgression i_Value) {
    using enum StealPackageMiniGame::eStateProgression;
    switch (i_Value) {
    // Opening also resets the cards: the tutorial is shown and the congratulations hidden.
    case Tutorial: Open(); break;
    case Play:
        if (m_Tutorial.Root) m_Tutorial.Root->StartHideAnimationAndDisable();
        break;
    case Victory:
        if (m_Congrats.Root) m_Congrats.Root->Object().SetActive(true);
        break;
    case Completed: Close(); break;
    case Idle: break;
    }
}

} // namespace Cellblock
