/*
 * Assembles a phone with a chat on its glass and hands its parts to the chat logic. AddChatPanel
 * nests the phone's body, the glass, a header, a clipped message column and a tray with two
 * answers, then wires the column and the answers into a ChatMaster. The bubbles are not built with
 * the panel: they are returned as two templates, both made by buildBubble, beside the chat and the
 * sliding root. BuildCallPhoneScreen puts such a panel on an overlay screen.
 */
#include "content/screens/ChatPanel.h"

#include "content/kit/WidgetSprites.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "ui/chat/ChatMaster.h"
#include "ui/chat/ChatMasterAnswerButton.h"
#include "ui/chat/Screen_CallPhone.h"
#include "ui/chat/SpeachArray.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {

namespace {

using namespace Palette;

constexpr Vec2 k_Glass{840, 1190};
constexpr float k_ColumnWidth = 790;
constexpr float k_HeaderHeight = 150;
constexpr float k_AnswersHeight = 350;

/// The player's bubbles are those with no avatar.
void buildBubble(SceneObject& i_Root, const std::string& i_Avatar) {
    // The avatar alone decides the side. Without one the row is aligned to 1, the right, with
    // light text on the guard colour; with one it is aligned to 0, the left, with the icon placed
    // before the balloon.
    const bool isPlayer = i_Avatar.empty();
    PlaceWidget(i_Root, At::Centre(), {k_ColumnWidth, 100});
    auto& row = i_Root.Add<StackLayout>();
    row.m_Spacing = 14;
    row.m_Alignment = {isPlayer ? 1 : 0, 0};
    row.m_FitHeight = true;
    if (!isPlayer) AddIcon(i_Root, i_Avatar, At::Centre().Sized(84));

    Image& balloon = AddBox(i_Root, "Balloon", At::Centre(), isPlayer ? k_Guard : k_White, 40);
    auto& padding = balloon.Object().Add<StackLayout>();
    padding.m_Padding = {34, 26};
    // Sizes follow from the inside out: the label fits its text, the balloon fits the label plus
    // its padding, and the row fits the balloon's height.
    padding.m_FitWidth = padding.m_FitHeight = true;
    Label& text = AddText(balloon, "", At::Centre().Sized(560, 60), 48, isPlayer ? k_White : k_Ink);
    text.m_Style.Align = eTextAlign::Left;
    text.m_Fit = eTextFit::Both;
    text.m_MaxWidth = 560;

    auto& bubble = i_Root.Add<ChatMasterSpeach>();
    bubble.m_Text = text;
    bubble.m_TextTypeAnimation = text.Object().Add<TextTypeAnimation>();
    bubble.m_CanvasGroup = i_Root.Add<CanvasGroup>();
    // A new bubble is fully transparent, so it stays unseen until something raises the group's
    // alpha.
    bubble.m_CanvasGroup->SetAlpha(0);
    bubble.m_BottomPosition = AddGroup(i_Root, "Bottom", At::Bottom(0)).Object();
    // This marker is a child of the row, and without IgnoreLayout the stack would give it a slot
    // and spacing like the avatar and the balloon.
    bubble.m_BottomPosition->Add<IgnoreLayout>();
}

void addHeader(Image& i_Glass, std::string i_Caller, const std::string& i_Emoji) {
    Image& header =
        AddBox(i_Glass, "Header", At::Top(k_HeaderHeight / 2).Sized(k_Glass.x, k_HeaderHeight), k_WallTrim, 0);
    AddIcon(AddImage(header, "Portrait", Sprite::Circle(), At::Left(96).Sized(112), k_Paper), i_Emoji,
            At::Centre().Sized(88));
    AddText(header, std::move(i_Caller), At::Centre(10).Sized(500, 90), 60, k_White).m_Style.Align = eTextAlign::Left;
    AddWobble(AddIcon(header, "📞", At::Right(90).Sized(76)).Object(), 12);
}

SpeachArray& addColumn(Image& i_Glass) {
    // What the header and the tray leave free: 1190 - 150 - 350 = 690. The window's centre is then
    // 150 + 345 = 495 below the top of the glass.
    const float height = k_Glass.y - k_HeaderHeight - k_AnswersHeight;
    SceneObject& window =
        AddGroup(i_Glass, "Messages", At::Top(k_HeaderHeight + height / 2).Sized(k_Glass.x, height)).Object();
    // Clips the bubbles to the window, so that a long chat does not run over the header or the
    // answers.
    window.Add<RectMask>();

    StackLayout& bubbles = AddColumn(window, "Bubbles", At::Top(26).Sized(k_ColumnWidth, 0), 22);
    bubbles.m_Alignment = {0.5f, 1};
    auto& column = window.Add<SpeachArray>();
    column.m_Start = RectTransform::Of(bubbles.Object());
    column.m_BottomPosition = AddGroup(window, "Bottom", At::Bottom(20));
    return column;
}

ChatMasterAnswerButton& addAnswer(Image& i_Tray, std::string i_Name, float i_Y, float i_Delay) {
    Button& button = AddButton(i_Tray, std::move(i_Name), "", At::Centre(0, i_Y).Sized(770, 140));
    AddPopIn(button.Object(), i_Delay);
    auto& answer = button.Object().Add<ChatMasterAnswerButton>();
    answer.Button = button;
    answer.Text = LabelOf(button);
    answer.Text->SetFontSize(52);
    answer.m_Image = FaceOf(button);
    // The button's own face is kept as the green look, so it must be read before anything swaps
    // the sprite; only the red one is made here.
    answer.m_Green = FaceOf(button).Sprite();
    answer.m_Red = PillSprite(Shade(k_Danger, 1.12f));
    return answer;
}

} // namespace

ChatPanelData AddChatPanel(SceneObject& i_Parent, std::string i_Caller, std::string i_CallerEmoji) {
    SceneObject& panel = AddGroup(i_Parent, "Chat").Object();
    // Switched off before anything is added, so the chat's components do not start on a half-built
    // panel.
    panel.SetActive(false);
    AddTouchArea(panel, "Blocker");
    // The body is 60 wider and 130 taller than the glass, which leaves 30 at the sides and 65
    // above and below. The speaker and the home bar sit in those two strips.
    Image& phone = AddBox(panel, "Phone", At::Bottom(840).Sized(k_Glass.x + 60, k_Glass.y + 130), k_Ink, 90);
    AddBox(phone, "Speaker", At::Top(36).Sized(150, 16), k_Steel, 8);
    AddBox(phone, "Home", At::Bottom(32).Sized(240, 12), k_Steel, 6);
    Image& glass = AddBox(phone, "Glass", At::Centre().Sized(k_Glass.x, k_Glass.y), Color::Hex(0xdbe7ee), 44);
    // The same radius as the glass box, or the header's square corners would stick out of the
    // rounded ones.
    glass.Object().Add<RectMask>().m_CornerRadius = 44;
    addHeader(glass, std::move(i_Caller), i_CallerEmoji);

    auto& chat = panel.Add<ChatMaster>();
    chat.m_SpeachArray = addColumn(glass);
    Image& tray =
        AddBox(glass, "Answers", At::Bottom(k_AnswersHeight / 2).Sized(k_Glass.x, k_AnswersHeight), k_Paper, 0);
    // Two buttons 140 high at 80 and -80 leave a gap of 20 between them and 25 to the edges of the
    // 350 high tray.
    chat.m_Button01 = addAnswer(tray, "Answer1", 80, 0);
    chat.m_Button02 = addAnswer(tray, "Answer2", -80, 0.08f);

    // The caller's template copies the emoji, because it can be run long after this call and its
    // parameters are gone.
    return {
        .ChatMaster = chat,
        .Root = AddSlideIn(panel, {0, -1600}),
        .PlayerSpeach = {"Player Bubble", [](SceneObject& i_Root) { buildBubble(i_Root, ""); }},
        .OtherSpeach = {"Caller Bubble", [i_CallerEmoji](SceneObject& i_Root) { buildBubble(i_Root, i_CallerEmoji); }}};
}

void BuildCallPhoneScreen(SceneObject& i_Object) {
    auto& screen = AddOverlayScreen<Screen_CallPhone>(i_Object);
    screen.m_ChatMasterData = AddChatPanel(*screen.m_Root);
}

} // namespace Cellblock
