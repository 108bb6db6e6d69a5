/*
 * Builds the welcome screen's idle panel and stores its parts on the Screen_Welcome it is given,
 * so that the screen can drive them. Two local components correct positions late in the frame. One
 * clamps each spot's prompt to the panel after the follower has placed it; the other compares the
 * player's outline on the screen with the drag hint and moves the hint between a few fixed places.
 */
#include "content/screens/welcome/IdlePanel.h"

#include "content/kit/HintHand.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/PlayerWidgets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/welcome/ButtonInteractiveObject.h"
#include "hub/welcome/DragToMoveHint.h"
#include "hub/welcome/Screen_Welcome.h"
#include "hub/welcome/WelcomeRoomClaimPrize.h"
#include "ui/screens/FollowUIToTransform.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eSpot = WelcomeRoomActiveObjects::eType;

// Shared by the claim banner and the call buttons, which sit in opposite lower corners.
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
        // The limits apply to the prompt's anchored position, so that position and the parent's
        // rectangle must count from the same origin. With a parent running from -540 to 540 in x
        // and a half width of 160, x is kept between -380 and 380.
        const Vec2 low = room.Min + m_HalfSize, high = room.Max - m_HalfSize;
        // A parent smaller than the prompt makes the limits cross, and glm::clamp has no defined
        // result for that, so the prompt stays where the follower put it.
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
    // Each row becomes one prompt, tied to its spot by Type; Name is the name of the button's
    // object.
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
        // Half of the 290 by 135 pill is 145 by 67.5; the rest leaves room for the emoji and a
        // margin. Keep this in step with the pill's size below.
        holder.Add<OnTheScreen>().m_HalfSize = {160, 130};
        prompt.Button = addBadgedButton(holder, plan.Name, plan.Emoji, plan.Text, {290, 135}, plan.Look);
        io_Screen.m_SimpleScreenData.m_InteractiveObjectButtons.emplace_back(prompt);
    }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: x ranges of
// 0 to 10 and 10 to 20 are clear of each other.
bool overlaps(const Rect& i_One, const Rect& i_Other) {
    return i_One.Min.x < i_Other.Max.x && i_Other.Min.x < i_One.Max.x && i_One.Min.y < i_Other.Max.y &&
           i_Other.Min.y < i_One.Max.y;
}

/// Moves the drag hint off the player while he stands under it: to the first of its other places that is clear of him,
/// and back to its usual place as soon as that is clear.
class ClearOfThePlayer final : public Component {
public:
    // The hint counts as clear of him only when none of these overlaps him; with an empty list
    // every place would count as clear.
    std::vector<Ref<RectTransform>> m_Parts; ///< the hand and the line
    std::vector<Vec2> m_Places{Vec2(0)}; ///< units from its usual place, the usual one first

protected:
    // Wraps all the player's mesh boxes in one screen rectangle, then picks a place for the hint.
    // Whenever the rectangle cannot be worked out, the hint stays where it is.
    void OnLateUpdate() override {
        const Camera* camera = Camera::Main();
        const CharacterPlayerWelcomeRoom* player = Scene::Find<CharacterPlayerWelcomeRoom>();
        const Canvas* canvas = Canvas::RootOf(Object());
        if (!camera || !player || !canvas) return;
        // Starts inside out, so that the first corner replaces both limits.
        Rect him{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const MeshRenderer* renderer : player->Object().GetAllInChildren<MeshRenderer>()) {
            const Bounds box = renderer->WorldBounds();
            // The three bits of the number choose between Min and Max on each axis: corner 5,
            // binary 101, takes Max.x, Min.y and Max.z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at =
                    camera->WorldToScreenPoint({corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                                corner & 4 ? box.Max.z : box.Min.z});
                // A corner level with the camera or behind it has no usable place on the screen,
                // and one such point would spoil the whole rectangle.
                if (at.z <= 0) return;
                him = {glm::min(him.Min, Vec2(at)), glm::max(him.Max, Vec2(at))};
            }
        }
        // Still inside out, so he has no mesh to measure.
        if (him.Min.x > him.Max.x) return;

        const auto isClear = [&](size_t i_Place) {
            // The parts are measured where they stand now, so the shift runs from the current
            // place and not from the usual one. Going home from a place 638 units to the right at
            // a scale of 0.5 gives -319 pixels.
            const Vec2 toPlace = (m_Places[i_Place] - m_Places[m_Place]) * canvas->ScaleFactor(); // pixels
            return std::ranges::none_of(m_Parts, [&](const Ref<RectTransform>& i_Part) {
                const Rect here = i_Part->ScreenRect();
                return overlaps(him, {here.Min + toPlace, here.Max + toPlace});
            });
        };
        if (m_Place == 0 && isClear(0)) return;
        // The search starts at the usual place each time, so that one wins even while the current
        // place is clear too. If no place is clear, nothing moves.
        for (size_t place = 0; place < m_Places.size(); ++place)
            if (isClear(place)) {
                // Places are set as anchored positions outright, so the usual place is the
                // anchored position zero.
                if (place != m_Place) RectTransform::Of(Object()).SetAnchoredPosition(m_Places[place]);
                m_Place = place;
                return;
            }
    }

private:
    // Index of the place where the hint stands. It has to change together with the anchored
    // position, because isClear measures from it.
    size_t m_Place = 0;
};

SceneObject& addDragHint(WidgetParent i_Panel) {
    // Negative, so to the left. The other places are derived from it: -2.2 times -290 is 638,
    // which takes the hint from -290 to 348 on the right, and a shift of 290 brings it to the
    // middle.
    constexpr float k_Side = -290; ///< units from the middle
    auto& hint = AddGroup(i_Panel, "DragHint").Object().Add<DragToMoveHint>();
    hint.m_RootHint = AddPanel(hint, "Hint");
    RectTransform& hand =
        RectTransform::Of(AddHand(*hint.m_RootHint, eHandGesture::Joystick, At::Centre(k_Side, -190)).Object());
    hand.Object().SetLocalScale(Vec3(0.7f));
    Label& line = AddHintLine(*hint.m_RootHint, "Drag to move", At::Centre(k_Side, -410));
    line.SetFontSize(48);
    // Sits on the hint's own root, so the hand and the line move together.
    auto& clear = hint.m_RootHint->Object().Add<ClearOfThePlayer>();
    // The line is measured by its label's parent, not by the label's own rectangle.
    clear.m_Parts = {hand, RectTransform::Of(*line.Object().Parent())};
    // Across the floor at the same height, which is clear of him wherever he stands but at the door in the middle;
    // else over the rug, above the door. Higher up at the side lie the bunk and its prompt.
    clear.m_Places = {Vec2(0), {-2.2f * k_Side, 0}, {-k_Side, 345}};
    return hint.Object();
}

WelcomeRoomClaimPrize& addClaimBanner(Screen_Welcome& i_Screen) {
    auto& banner = AddGroup(*i_Screen.m_Simple, "ClaimBanner").Object().Add<WelcomeRoomClaimPrize>();
    banner.m_Root = AddGroup(banner, "Offer", At::BottomLeft(k_OfferIn, k_OfferUp)).Object();
    AddPopIn(*banner.m_Root);
    // Both buttons are centred in the same offer at the same size, so they cover each other if
    // both are active.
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
    // The pulse works on this inner group, which leaves the scale of the placed root alone.
    SceneObject& visible = AddGroup(root, "Ringing").Object();
    AddPulse(visible);
    Button& video = addBadgedButton(visible, "AnswerForVideo", "📞", "CALL", k_OfferSize, eButtonLook::Video);
    Button& free = addBadgedButton(visible, "AnswerCall", "📞", "ANSWER", k_OfferSize, eButtonLook::Go);
    // The values go in by position. Swapping the two objects, or the two buttons, would still
    // compile and would mix up the video answer with the free one.
    return {root, visible, video.Object(), free.Object(), video, free};
}

} // namespace

void AddIdlePanel(Screen_Welcome& io_Screen) {
    MenuObject& panel = AddPanel(*io_Screen.m_Root, "IdlePanel");
    // Has to be set before addClaimBanner runs, which dereferences m_Simple as the banner's
    // parent.
    io_Screen.m_Simple = panel;
    io_Screen.m_DragToMoveHint = addDragHint(panel);
    AddPlayerNameField(panel, At::TopRight(190, 250).Sized(330, 84));
    AddBuffMeter(panel, At::TopRight(165, 352).Sized(270, 44)); // its icon stands clear below the name
    addPrompts(io_Screen, panel);
    io_Screen.m_WelcomeRoomClaimPrize = addClaimBanner(io_Screen);
    io_Screen.m_CallBossData = addCallButtons(panel);
}

} // namespace Cellblock
