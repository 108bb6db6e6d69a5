#pragma once

#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "ui/screens/Screen_MiniGameBase.h"

#include <vector>

namespace Cellblock {

class ShellGreenMissionProgressionIcon;

/// The claw game's screen: a tutorial card, a row of icons that light as green packages are delivered, and a
/// congratulations card.
class Screen_StealPackage final : public Screen_MiniGameBase {
public:
    using TutorialClosedEvent = Event<>;
    using CongratsClosedEvent = Event<>;

    static inline Global<TutorialClosedEvent> OnTutorialClosed;
    static inline Global<CongratsClosedEvent> OnCongratsClosed;

    Template<ShellGreenMissionProgressionIcon> m_IconPrefab;
    InfoScreenData m_Tutorial;
    InfoScreenData m_Congrats;
    Ref<SceneObject> m_IconsParent;
    std::vector<Ref<ShellGreenMissionProgressionIcon>> m_Icons;

    /// Rebuilds the row with that many empty icons.
    void InitIcons(int i_Count);
    void Open() override;

protected:
    void OnEnable() override;

private:
    void greenBoxAmountUpdatedCallback(StealPackageMiniGame& i_Sender, int i_Amount, int i_AmountMax);
    void stealMiniGameStateProgressionUpdatedCallback(StealPackageMiniGame& i_Sender,
                                                      StealPackageMiniGame::eStateProgression i_Value);
    static void tutorialClickCallback() { OnTutorialClosed.Raise(); }
    static void congratsClickCallback() { OnCongratsClosed.Raise(); }
};

} // namespace Cellblock
