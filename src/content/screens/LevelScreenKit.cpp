/*
 * Assembles the parts that level screens share, from the root with its open and close events to
 * hints, cards and pop-ups. A builder sets its screen up first, since the widgets hang on the root
 * made there. The hints, cards and questions start inactive and come back as structs of references
 * for the screen to keep.
 */
#include "content/screens/LevelScreenKit.h"

#include "content/screens/HudCover.h"
#include "ui/screens/PressThroughButton.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

using eTypeEvent = MenuScreenBaseV2::eTypeEvent;

/// A move hint keeps its line under the hand, at the foot of the screen, clear of the player whom it moves.
template <class ButtonType>
Screen_MiniGameBase::StartHintData addHint(WidgetParent i_Parent, std::string i_Text, eHandGesture i_Gesture,
                                           Vec2 i_Travel) {
    // The type of the button is all that tells the two hints apart: 430 units from the foot for a
    // move hint, 370 for a plain one.
    constexpr bool k_IsMove = std::is_same_v<ButtonType, PressThroughButton>;
    MenuObject& hint = AddPanel(i_Parent, "StartHint");
    AddTouchArea(hint, "Area");
    AddGestureHint(hint, "Gesture", std::move(i_Text), i_Gesture, At::Bottom(k_IsMove ? 430 : 370), i_Travel, k_IsMove);
    ButtonType& button = hint.Object().Add<ButtonType>();
    button.m_TimeToNotice = k_TimeToNotice;
    return {hint, button};
}

} // namespace

SceneObject& SetUpScreen(MenuScreenBaseV2& i_Screen, std::vector<eTypeEvent> i_ShowEvents) {
    i_Screen.HideOnReset = false;
    i_Screen.m_ShowEvents = std::move(i_ShowEvents);
    i_Screen.m_HideEvents = {eTypeEvent::GameReset};
    // The root is a group below the screen and not the screen's own object, so switching it off
    // hides the widgets and leaves the screen itself on.
    i_Screen.m_Root = AddGroup(i_Screen, "Root").Object();
    i_Screen.m_Root->SetActive(false);
    return *i_Screen.m_Root;
}

void SetUpLevelScreen(MenuScreenBaseV2& i_Screen, std::vector<GameConstants::eMiniGameType> i_OpensWith) {
    SetUpScreen(i_Screen);
    // Replaces the single event that SetUpScreen has just set, so it has to come after that call.
    i_Screen.m_HideEvents = {eTypeEvent::GameReset, eTypeEvent::LevelCompleted, eTypeEvent::LevelFailedNoContinue};
    // The test must stay ahead of the move below it: a list that has been moved from may read as
    // empty, and the flag would be false for a level that has kinds.
    i_Screen.m_ShowInLoadMiniGame = !i_OpensWith.empty();
    i_Screen.m_ShowMiniGames = std::move(i_OpensWith);
}

MenuObject& AddPanel(WidgetParent i_Parent, std::string i_Name) {
    SceneObject& panel = AddGroup(i_Parent, std::move(i_Name)).Object();
    panel.SetActive(false);
    return AddFadeIn(panel);
}

Screen_MiniGameBase::StartHintData AddStartHint(WidgetParent i_Parent, std::string i_Text, eHandGesture i_Gesture,
                                                Vec2 i_Travel) {
    return addHint<Button>(i_Parent, std::move(i_Text), i_Gesture, i_Travel);
}

Screen_MiniGameBase::StartHintData AddMoveHint(WidgetParent i_Parent, std::string i_Text, eHandGesture i_Gesture) {
    return addHint<PressThroughButton>(i_Parent, std::move(i_Text), i_Gesture, {400, 0});
}

Screen_MiniGameBase::InfoScreenData AddInfoPanel(WidgetParent i_Parent, std::string_view i_Icon, std::string i_Text,
                                                 std::optional<eHandGesture> i_Gesture, Vec2 i_Travel) {
    MenuObject& panel = AddPanel(i_Parent, "InfoPanel");
    // One value feeds both the HUD's cover and the card's own dimmer, so the two cannot drift
    // apart.
    constexpr float k_Dim = 0.3f;
    CoverTheHud(panel.Object(), k_Dim);
    AddDimmer(panel, k_Dim);

    // Half the height is added so that the lower edge stays at 290 for both sizes: the tall card
    // is centred at 290 + 360 = 650, the short one at 290 + 190 = 480. The button below is centred
    // on that edge.
    const float height = i_Gesture ? 720 : 380;
    Image& card = AddCard(panel, "Card", At::Bottom(290 + height / 2).Sized(940, height));
    AddPopIn(card.Object());
    AddIcon(card, i_Icon, At::TopLeft(140, 145).Sized(170));
    AddText(card, std::move(i_Text), At::Top(145, 100).Sized(640, 210), 60).m_Style.Align = eTextAlign::Left;
    if (i_Gesture) {
        Image& stage = AddBox(card, "Stage", At::Top(440).Sized(860, 340), Palette::k_Corridor);
        const Placement place = *i_Gesture == eHandGesture::Trace ? At::Centre(0, 40) : At::Top(95);
        AddHand(stage, *i_Gesture, place, i_Travel).Object().SetLocalScale(Vec3(0.8f));
    }

    Button& button = AddButton(panel, "GotIt", "GOT IT", At::Bottom(290).Sized(480, 150));
    TakeTapsAnywhere(button);
    return {panel, button};
}

Screen_MiniGameBase::InfoScreenData AddBeginPanel(WidgetParent i_Parent, std::string i_Text, std::string i_ButtonText) {
    MenuObject& panel = AddPanel(i_Parent, "BeginPanel");
    AddHintLine(panel, std::move(i_Text), At::Bottom(500));
    // The pulse goes on a group around the button, so the button's own transform is left out of
    // the animation.
    RectTransform& pulse = AddGroup(panel, "Pulse", At::Bottom(330));
    AddPulse(pulse.Object());
    Button& button = AddButton(pulse, "Begin", std::move(i_ButtonText), At::Centre());
    TakeTapsAnywhere(button);
    AddHand(panel, eHandGesture::Tap, At::Bottom(320, 290));
    return {panel, button};
}

ProgressBar& AddJobBar(WidgetParent i_Parent, std::string i_Name, std::string_view i_Icon, Color i_Color) {
    ProgressBar& bar = AddBar(i_Parent, std::move(i_Name), At::Top(320, 40).Sized(720, 76), i_Color);
    Image& badge = AddImage(bar, "Badge", Sprite::Circle(), At::Left(-30).Sized(140), Palette::k_Ink);
    AddIcon(badge, i_Icon, At::Centre(0, 6).Sized(96));
    return bar;
}

QuestionParts AddVideoQuestion(WidgetParent i_Parent, std::string_view i_Icon, std::string i_Text) {
    const PopupParts popup = AddPopup(i_Parent, "Question", "SIDE HUSTLE", {880, 940});
    popup.Root.Object().SetActive(false);
    // The cover goes on the question's own root, not on the screen's, so the HUD dims for the
    // question alone.
    CoverTheHud(popup.Root.Object());
    AddWobble(AddIcon(popup.Card, i_Icon, At::Top(240).Sized(240)).Object());
    Label& text = AddText(popup.Card, std::move(i_Text), At::Top(470).Sized(760, 180), 66);
    Button& yes = AddButton(popup.Card, "Yes", "PLAY", At::Bottom(275), eButtonLook::Video);
    Button& no = AddButton(popup.Card, "No", "No thanks", At::Bottom(115), eButtonLook::Decline);
    return {{popup.Root, yes, no}, text};
}

void CoverTheHud(SceneObject& i_Popup, float i_Dim) {
    // The dim may be set after the cover has joined the list, since HudCover::Dim reads it afresh
    // on each call. Covers do not add up: 0.3 and 0.65 together give 0.65.
    i_Popup.Add<HudCover>().m_Dim = i_Dim;
}

void TakeTapsAnywhere(Button& i_Button) {
    // The area is centred on the button and not on the screen, hence the generous size: with a
    // button 1000 units off the centre it still reaches 2000 units past the centre on the far
    // side.
    AddTouchArea(i_Button, "Anywhere", At::Centre().Sized(6000));
}

} // namespace Cellblock
