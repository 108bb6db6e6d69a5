/*
 * Builds the debug tools: three overlays made from templates and a level panel made at once.
 * AddDebugTemplates only hands over names and build functions. Each function is given a root
 * object, on which it puts the overlay's component and, below it, a canvas of its own.
 * AddLevelPanel builds straight onto the canvas it is given. The code here lays out and connects
 * the widgets; what a press does is left to the tool components.
 */
#include "content/screens/debug/DebugTools.h"

#include "content/boot/ScreenCanvas.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Label.h"
#include "tools/DebugPanelRoot.h"
#include "tools/DebugVariablesEditorBase.h"
#include "tools/FPSManager.h"
#include "tools/GameLoopDebugButton.h"
#include "tools/GameLoopDebugButtonManager.h"
#include "tools/HapticsDemo.h"
#include "tools/IphoneXDiagram.h"

namespace Cellblock {
namespace {

constexpr float k_SmallText = 38;

ExtendedButton& addSmallButton(WidgetParent i_Parent, std::string i_Name, std::string i_Text, const Placement& i_Place,
                               eButtonLook i_Look = eButtonLook::Neutral) {
    ExtendedButton& button = AddButton(i_Parent, std::move(i_Name), std::move(i_Text), i_Place, i_Look);
    LabelOf(button).SetFontSize(k_SmallText);
    return button;
}

void buildFrameRate(SceneObject& i_Root) {
    SceneObject& canvas = AddScreenCanvas(i_Root, "Canvas", eCanvasOrder::Debug);
    auto& manager = i_Root.Add<FPSManager>();
    manager.ToggleButton = addSmallButton(canvas, "ToggleFPS", "FPS", At::BottomRight(120, 80).Sized(200, 110));
    Label& figure = AddTitle(canvas, "-", At::BottomRight(120, 190).Sized(200, 100), 80);
    manager.FPSObject = figure.Object();
    // The counter sits on the figure's own object, so it stops as well when FPSObject is switched
    // off.
    figure.Object().Add<FPSCounter>().m_Text = figure;
}

void buildGameLoopButtons(SceneObject& i_Root) {
    using enum eGameLoopDebugType;
    // The table's order is the order in the grid. Eight entries in four columns make two rows, 2 x
    // 124 = 248 of the grid's 260 units; a ninth would start a third row and need a taller grid.
    constexpr std::pair<eGameLoopDebugType, const char*> k_Buttons[] = {{Complete, "Complete"},
                                                                        {FailedWithRevive, "Fail, revive"},
                                                                        {Failed, "Fail"},
                                                                        {ToggleGDPR, "Consent"},
                                                                        {PrevLevel, "Previous"},
                                                                        {NextLevel, "Next"},
                                                                        {ResetLevel, "Reset level"},
                                                                        {ResetGame, "Reset game"}};

    SceneObject& canvas = AddScreenCanvas(i_Root, "Canvas", eCanvasOrder::Debug);
    auto& manager = i_Root.Add<GameLoopDebugButtonManager>();
    manager.SwitchButtonsState =
        addSmallButton(canvas, "SwitchDebugButtons", "DEBUG", At::BottomLeft(140, 80).Sized(240, 110));
    manager.SwitchButtonsStateText = manager.SwitchButtonsState->Object().GetInChildren<Label>();
    manager.HideButton = addSmallButton(canvas, "HideDebugButtons", "HIDE", At::BottomLeft(375, 80).Sized(200, 110),
                                        eButtonLook::Danger);
    const GridLayout& row = AddGrid(canvas, "GameLoopButtons", At::Bottom(380).Sized(1060, 260), 4, {262, 124});
    manager.ButtonsParent = row.Object();
    for (const auto& [type, text] : k_Buttons) {
        ExtendedButton& button = addSmallButton(row, std::string("Debug ") + text, text, At::Centre().Sized(254, 110));
        auto& action = button.Object().Add<GameLoopDebugButton>();
        action.m_Type = type;
        action.m_Button = button;
    }
}

void buildNotchGuide(SceneObject& i_Root) {
    i_Root.Add<IphoneXDiagram>();
    SceneObject& canvas = AddScreenCanvas(i_Root, "Canvas", eCanvasOrder::Debug);
    // Centred on the top edge, so only the lower 87 of its 174 units are on the screen. The upper
    // rounded corners are cut off, and the notch seems to hang from the edge.
    AddBox(canvas, "Notch", At::Top(0).Sized(600, 174), Palette::k_Ink, 60);
    AddBox(canvas, "HomeBar", At::Bottom(32).Sized(390, 16), Palette::k_Ink, 8);
}

// Takes the button's own object, not a parent, because it also serves as a template's build
// function. That is why it adds and dresses the button by hand instead of calling addSmallButton,
// which would make a child.
void buildHapticButton(SceneObject& i_Object) {
    auto& button = i_Object.Add<ExtendedButton>();
    button.CanDoHaptics = false; // its own would be felt along with the one on trial
    DressButton(button, "", At::Centre().Sized(310, 110), eButtonLook::Neutral);
    LabelOf(button).SetFontSize(k_SmallText);
}

} // namespace

void AddDebugTemplates(DebugVariablesEditorBase& io_Debug) {
    io_Debug.FPSCounterPrefab = {"Frame Rate", buildFrameRate};
    io_Debug.GameLoopButtonsPrefab = {"Game Loop Buttons", buildGameLoopButtons};
    io_Debug.IphoneXDiagramPrefab = {"Notch Guide", buildNotchGuide};
}

void AddLevelPanel(SceneObject& i_Canvas) {
    auto& panel = i_Canvas.Add<DebugPanelRoot>();
    // The opening button is a child of the canvas, not of the card, so that it can still be
    // pressed while the card, the panel's m_Root, is off.
    panel.m_OpenButtonData.Button =
        AddTouchArea(i_Canvas, "OpenLevelPanel", At::TopLeft(70, 330).Sized(140)).Object().Add<Button>();

    Image& card = AddCard(i_Canvas, "LevelPanel", At::Centre(0, -40).Sized(1020, 1000));
    card.SetRaycastTarget(true);
    panel.m_Root = card.Object();
    AddText(card, "Level", At::Top(80));
    panel.m_LevelPanelData.Text = AddText(card, "", At::Top(200).Sized(300, 140), 120);
    panel.m_LevelPanelData.Left =
        AddButton(card, "PreviousLevel", "-1", At::Top(195, -300).Sized(240, 140), eButtonLook::Neutral);
    panel.m_LevelPanelData.Right =
        AddButton(card, "NextLevel", "+1", At::Top(195, 300).Sized(240, 140), eButtonLook::Neutral);
    panel.m_ButtonsPanelData.Restart =
        AddButton(card, "RestartLevel", "RESTART", At::Bottom(120, -230).Sized(420, 140));
    panel.m_ButtonsPanelData.Close =
        AddButton(card, "CloseLevelPanel", "CLOSE", At::Bottom(120, 230).Sized(420, 140), eButtonLook::Danger);

    AddText(card, "Haptics", At::Top(345));
    // Three columns of 320 fill the 960, and three rows of 124 take 372 of the 380: room for nine
    // buttons. The grid ends 770 below the card's top, and the buttons at the bottom begin at 810.
    SceneObject& haptics = AddGrid(card, "Haptics", At::Top(580).Sized(960, 380), 3, {320, 124}).Object();
    // One function makes both this button and the template, so the two cannot come to look
    // different.
    buildHapticButton(haptics.AddChild("Haptic"));
    haptics.Add<HapticsDemo>().m_ButtonTemplate = {"Haptic", buildHapticButton};
}

} // namespace Cellblock
