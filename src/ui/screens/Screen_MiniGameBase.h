#pragma once

#include "ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class MenuObject;

/// The base of every mini-game's screen: a start hint, and a series of info screens that the game shows and the player
/// closes. A derived screen binds its own buttons after calling this `OnEnable`.
class Screen_MiniGameBase : public MenuScreenBaseV2 {
public:
    struct StartHintData {
        Ref<MenuObject> Root;
        Ref<Engine::Button> Button;
    };
    struct InfoScreenData {
        Ref<MenuObject> Root;
        Ref<Engine::Button> Button;
        bool IsClosed = false;
    };
    /// A question whose yes costs a video, for derived screens to use.
    struct QuestionData {
        Ref<MenuObject> Root;
        Ref<Button> YesRV;
        Ref<Button> No;
    };

    static inline Global<Event<Screen_MiniGameBase&>> OnHintClosed;
    static inline Global<Event<Screen_MiniGameBase&>> OnInfoScreenClosed;

    StartHintData m_StartHint;
    std::vector<InfoScreenData> m_InfoScreenData; ///< in the order they are seen

    /// Also shows the start hint and rewinds the info screens.
    void Open() override;
    /// Raises no event.
    void HideStartHint();
    /// Shows the first info screen that is not closed yet, if there is one.
    void ShowCurrentInfoScreen();

protected:
    void OnEnable() override;
    virtual void downStartHint();
    /// Closes the current info screen, whichever one's button was pressed.
    virtual void DownInfoScreen();

    int m_CurrentInfoScreen = 0;
    bool m_IsCloseDisable = false; ///< set from one info screen's close until the next is shown

private:
    InfoScreenData* pendingInfoScreen();
};

} // namespace Cellblock
