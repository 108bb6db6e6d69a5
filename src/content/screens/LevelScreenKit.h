#pragma once

#include "content/kit/HintHand.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "content/screens/TouchAreas.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

// A level's screen in a few lines. Give its function a row in Screens.cpp; the HUD has the top 220 units, and the
// banner the bottom 170.
//
//     void BuildErrandScreen(SceneObject& i_Object) {
//         auto& screen = AddLevelScreen<Screen_Errand>(i_Object, {eMiniGameType::Errand});
//         screen.m_Joystick = AddJoystick(*screen.m_Root);
//         screen.m_StartHint = AddMoveHint(*screen.m_Root);
//         screen.m_InfoScreenData = {AddInfoPanel(*screen.m_Root, "🔑", "Take the key unseen")};
//     }

/// Gives a screen its inactive `m_Root`, which it returns, and makes it outlast resets but close on them.
SceneObject& SetUpScreen(MenuScreenBaseV2& i_Screen, std::vector<MenuScreenBaseV2::eTypeEvent> i_ShowEvents = {});
/// The same for a screen that also closes when the level is won or lost, and opens when one of those kinds loads.
void SetUpLevelScreen(MenuScreenBaseV2& i_Screen, std::vector<GameConstants::eMiniGameType> i_OpensWith);

/// With no kinds, only code opens it.
template <class T>
T& AddLevelScreen(SceneObject& i_Object, std::vector<GameConstants::eMiniGameType> i_OpensWith = {}) {
    T& screen = i_Object.Add<T>();
    SetUpLevelScreen(screen, std::move(i_OpensWith));
    return screen;
}

/// A level screen that comes up over the game and is closed by code. It animates out on that close too, which a
/// screen otherwise only does on `CloseTryAnim`; in return it must not be opened again until it has gone.
template <class T>
T& AddOverlayScreen(SceneObject& i_Object) {
    T& screen = AddLevelScreen<T>(i_Object);
    screen.m_IsResetCloseAnimation = true;
    return screen;
}

/// A group that fills its parent, fades in when activated and can `StartHideAnimationAndDisable`. It starts inactive.
MenuObject& AddPanel(WidgetParent i_Parent, std::string i_Name);

/// "StartHint": a line and a hand over the scene, closed by a tap anywhere. It starts inactive.
Screen_MiniGameBase::StartHintData AddStartHint(WidgetParent i_Parent, std::string i_Text,
                                                eHandGesture i_Gesture = eHandGesture::Tap, Vec2 i_Travel = {400, 0});
/// A hint like it whose button clicks on the press and hands that press to the area below, so that doing what the hand
/// shows already plays. Use it only where the click deactivates the hint at once.
Screen_MiniGameBase::StartHintData AddMoveHint(WidgetParent i_Parent, std::string i_Text = "Drag to move",
                                               eHandGesture i_Gesture = eHandGesture::Joystick);

/// A tutorial card with an emoji, a line or two and a hand that shows the gesture, closed by a tap anywhere. It starts
/// inactive, and its root is named "InfoPanel". It leaves the upper half of the scene in view.
Screen_MiniGameBase::InfoScreenData AddInfoPanel(WidgetParent i_Parent, std::string_view i_Icon, std::string i_Text,
                                                 std::optional<eHandGesture> i_Gesture = {}, Vec2 i_Travel = {400, 0});

/// A line over a pulsing button, named "Begin", that starts the job the player has walked to. A tap anywhere presses
/// it. It starts inactive.
Screen_MiniGameBase::InfoScreenData AddBeginPanel(WidgetParent i_Parent, std::string i_Text, std::string i_ButtonText);

/// The bar under the HUD that shows how much of the job is done, with an emoji on a badge at its left end.
ProgressBar& AddJobBar(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon,
                       Color i_Color = Palette::k_Go);

struct QuestionParts {
    Screen_MiniGameBase::QuestionData Question;
    Label& Text;
};

/// An inactive pop-up that offers something for a video, with the buttons "Yes" and "No".
QuestionParts AddVideoQuestion(WidgetParent i_Parent, std::string_view i_Icon, std::string i_Text);

/// Makes the HUD's rows, bars and arrows dim under a pop-up or a card, by the opacity of its dimmer, while it is up,
/// whatever screen it is on.
void CoverTheHud(SceneObject& i_Popup, float i_Dim = 0.65f);

/// Lets a button take the presses of the whole screen.
void TakeTapsAnywhere(Button& i_Button);

} // namespace Cellblock
