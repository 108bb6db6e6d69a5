#include "content/screens/welcome/IdlePanel.h"

#include "content/kit/HintHand.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/PlayerWidgets.h"
#include "engine/ui/RectTransform.h"
#include "hub/welcome/ButtonInteractiveObject.h"
#include "hub/welcome/DragToMoveHint.h"
#include "hub/welcome/Screen_Welcome.h"
#include "hub/welcome/WelcomeRoomClaimPrize.h"
#include "ui/screens/FollowUIToTransform.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eSpot = WelcomeRoomActiveObjects::eType;

constexpr Vec2 k_OfferSize{340, 140};
constexpr float k_OfferIn = 200, k_OfferUp = 270; // from the screen's lower corners

/// Keeps a prompt that follows its spot wholly on the screen, however near the edge the spot is seen.
class OnTheScreen final : public Component {
public:
    Vec2 m_HalfSize{0}; ///< with the emoji on top
    /// After the following, which puts it over the spot.
    int ExecutionOrder() const override { return 1; }

protected:
    void OnLateUpdate() override {
        RectTransform& self = RectTransform::Of(Object());
        const Rect room = self.Parent()->LocalRect();
        const Vec2 low = room.Min + m_HalfSize, high = room.Max - m_HalfSize;
        if (low.x > high.x || low.y > high.y) return;
        self.SetAnchoredPosition(glm::clamp(self.AnchoredPosition(), low, high));
    }
};

/// A pill with a rocking emoji perched on it.
Button& addBadgedButton(WidgetParent i_Parent, std::string i_Name, std::string_view i_Emoji, std::string i_Text,
                        Vec2 i_Size, eButtonLook i_Look) {
    Button& button =
        AddButton(i_Parent, std::move(i_Name), std::move(i_Text), At::Centre().Sized(i_Size.x, i_Size.y), i_Look);
    AddWobble(AddIcon(button, i_Emoji, At::Top(-34).Sized(112)).Object(), 9);
    return button;
}

void addPrompts(Screen_Welcome& io_Screen, WidgetParent i_Panel) {
    struct Prompt {
        eSpot Type;
        const char *Name, *Emoji, *Text;
        eButtonLook Look;
    };
    constexpr Prompt k_Prompts[] = {{eSpot::ArcadeMachine, "UseArcade", "🕹️", "PLAY", eButtonLook::Neutral},
                                    {eSpot::Stash, "UseStash", "💰", "VAULT", eButtonLook::Neutral},
                                    {eSpot::Smoke, "UseSmoke", "🚬", "SMOKE", eButtonLook::Neutral},
                                    {eSpot::Bed, "UseBed", "😴", "SLEEP", eButtonLook::Go},
                                    {eSpot::LevelDoor, "UseDoor", "🚪", "GO!", eButtonLook::Go}};
    for (const Prompt& plan : k_Prompts) {
        SceneObject& holder = AddGroup(i_Panel, "Prompt", At::Centre()).Object();
        auto& prompt = holder.Add<ButtonInteractiveObject>();
        prompt.Type = plan.Type;
        prompt.Root = AddPopIn(holder);
        prompt.FollowUIToTransform = holder.Add<FollowUIToTransform>();
        holder.Add<OnTheScreen>().m_HalfSize = {160, 130};
        prompt.Button = addBadgedButton(holder, plan.Name, plan.Emoji, plan.Text, {290, 135}, plan.Look);
        io_Screen.m_SimpleScreenData.m_InteractiveObjectButtons.emplace_back(prompt);
    }
}

SceneObject& addDragHint(WidgetParent i_Panel) {
    auto& hint = AddGroup(i_Panel, "DragHint").Object().Add<DragToMoveHint>();
    hint.m_RootHint = AddPanel(hint, "Hint");
    AddHand(*hint.m_RootHint, eHandGesture::Joystick, At::Centre(-290, -190)).Object().SetLocalScale(Vec3(0.7f));
    AddHintLine(*hint.m_RootHint, "Drag to move", At::Centre(-290, -410)).SetFontSize(48);
    return hint.Object();
}

WelcomeRoomClaimPrize& addClaimBanner(Screen_Welcome& i_Screen) {
    auto& banner = AddGroup(*i_Screen.m_Simple, "ClaimBanner").Object().Add<WelcomeRoomClaimPrize>();
    banner.m_Root = AddGroup(banner, "Offer", At::BottomLeft(k_OfferIn, k_OfferUp)).Object();
    AddPopIn(*banner.m_Root);
    banner.m_ClaimOneButton =
        addBadgedButton(*banner.m_Root, "ClaimPrize", "🎁", "CLAIM", k_OfferSize, eButtonLook::Video);
    banner.m_ClaimFewButton =
        addBadgedButton(*banner.m_Root, "ClaimPrizes", "🎁", "PRIZES", k_OfferSize, eButtonLook::Go);
    banner.m_ClaimOne = banner.m_ClaimOneButton->Object();
    banner.m_ClaimFew = banner.m_ClaimFewButton->Object();
    Image& count = AddImage(*banner.m_Root, "Count", Sprite::Circle(), At::Centre(66, 132).Sized(62), k_Danger);
    banner.m_CountText = AddText(count, "1", At::Fill(), 44, k_White);
    banner.m_SimpleRoot = i_Screen.m_Simple;
    return banner;
}

Screen_Welcome::CallBossData addCallButtons(WidgetParent i_Panel) {
    SceneObject& root = AddGroup(i_Panel, "Call", At::BottomRight(k_OfferIn, k_OfferUp)).Object();
    SceneObject& visible = AddGroup(root, "Ringing").Object();
    AddPulse(visible);
    Button& video = addBadgedButton(visible, "AnswerForVideo", "📞", "CALL", k_OfferSize, eButtonLook::Video);
    Button& free = addBadgedButton(visible, "AnswerCall", "📞", "ANSWER", k_OfferSize, eButtonLook::Go);
    return {root, visible, video.Object(), free.Object(), video, free};
}

} // namespace

void AddIdlePanel(Screen_Welcome& io_Screen) {
    MenuObject& panel = AddPanel(*io_Screen.m_Root, "IdlePanel");
    io_Screen.m_Simple = panel;
    io_Screen.m_DragToMoveHint = addDragHint(panel);
    AddPlayerNameField(panel, At::TopRight(190, 250).Sized(330, 84));
    AddBuffMeter(panel, At::TopRight(165, 352).Sized(270, 44)); // its icon stands clear below the name
    addPrompts(io_Screen, panel);
    io_Screen.m_WelcomeRoomClaimPrize = addClaimBanner(io_Screen);
    io_Screen.m_CallBossData = addCallButtons(panel);
}

} // namespace Cellblock
