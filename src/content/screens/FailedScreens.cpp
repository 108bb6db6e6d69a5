/*
 * Builds the three screens for a lost mission: the final failure with its slamming cell door and
 * retry button, the offer to revive, and the red flush of a failed side game. The first has a
 * guard against stray taps, because its button listens to the whole screen. The revive offer is a
 * child object that starts switched off, with its opener on the parent. Each builder only lays out
 * the parts and hands them to its screen component.
 */
#include "content/screens/FailedScreens.h"

#include "content/kit/WidgetSprites.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "ui/screens/Screen_LevelFailed.h"
#include "ui/screens/Screen_LevelFailedwithRevive.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

namespace Cellblock {

namespace {

using namespace Palette;

constexpr float k_TimeToSee = 1; ///< real seconds from the failed screen's opening to the first tap that it takes

/// Keeps a button from taking a click until its screen has been up long enough to be seen: the taps and drags of the
/// play that was just lost would otherwise go straight through it.
class WaitsToBeSeen final : public Component {
public:
    // Must be set before the object first becomes active: OnEnable uses it without a check.
    Ref<Button> m_Button;

protected:
    void OnEnable() override {
        // Restarts the wait at every opening, so a second failure is guarded like the first.
        m_OpenedAt = Time::RealNow();
        m_Button->SetInteractable(false);
    }
    void OnUpdate() override {
        // Measured in real time, so a paused or slowed game does not stretch the wait. An opening
        // at 10.0 takes taps from 11.0 on.
        if (!m_Button->Interactable() && Time::RealNow() - m_OpenedAt >= k_TimeToSee) m_Button->SetInteractable(true);
    }

private:
    float m_OpenedAt = 0; ///< real seconds
};

/// A cell door that slams down over the scene.
void addBars(SceneObject& i_Root) {
    SceneObject& door = AddGroup(i_Root, "Bars").Object();
    const auto addBar = [&](const Placement& i_Place) {
        Image& bar = AddBox(door, "Bar", i_Place, k_Ink, 20);
        AddBox(bar, "Steel", At::Fill(7, 7), k_Steel, 14);
    };
    // Eight upright bars, from -665 to 665 in steps of 190, so none stands in the very middle.
    // They are anchored to both bottom and top and so span any screen's height.
    for (float x = -665; x <= 665; x += 190) addBar({{0.5f, 0}, {0.5f, 1}, {x, 0}, Vec2(52, 80)});
    addBar(At::Top(290).Sized(1600, 70));
    addBar(At::Bottom(260).Sized(1600, 70));
    // The door comes in from 2600 above. Its easing and time are then overridden, to make it
    // bounce like something heavy.
    MenuObject& slam = AddSlideIn(door, {0, 2600});
    slam.m_ShowAnimation.Ease = eEase::OutBounce;
    slam.m_ShowAnimation.Time = 0.7f;
}

} // namespace

void BuildLevelFailedScreen(SceneObject& i_Object) {
    auto& screen = i_Object.Add<Screen_LevelFailed>();
    SceneObject& root = SetUpScreen(screen, {MenuScreenBaseV2::eTypeEvent::LevelFailedNoContinue});
    screen.m_DelayToOpen = 0.3f;

    AddFadeIn(AddDimmer(root, 0.6f).Object());
    addBars(root);
    RectTransform& face = AddGroup(root, "Face", At::Centre(0, 20));
    AddPopIn(face.Object(), 0.3f);
    AddImage(face, "Glow", GlowSprite(), At::Centre().Sized(900), k_Danger);
    AddWobble(AddIcon(face, "😵", At::Centre().Sized(340)).Object(), 10);
    AddRibbon(root, "MISSION FAILED", At::Centre(0, 400), k_Danger);

    screen.m_TapToRestart = AddButton(root, "Retry", "TRY AGAIN", At::Centre(0, -420).Sized(700, 180));
    // Any tap on the screen counts as a retry, which is why the button has to wait before it
    // accepts one.
    TakeTapsAnywhere(*screen.m_TapToRestart);
    AddPopIn(screen.m_TapToRestart->Object(), 0.5f);
    root.Add<WaitsToBeSeen>().m_Button = screen.m_TapToRestart;
}

void BuildReviveScreen(SceneObject& i_Object) {
    // The opener stays on the outer object, since the screen's own object is switched off just
    // below and would take the opener with it.
    i_Object.Add<ReviveOpener>();
    SceneObject& object = AddGroup(i_Object, "Screen_LevelFailedwithRevive").Object();
    object.SetActive(false);
    auto& screen = object.Add<Screen_LevelFailedwithRevive>();

    const PopupParts popup = AddPopup(object, "Offer", "ONE MORE GO?", {880, 940});
    CoverTheHud(popup.Root.Object());
    Image& card = popup.Card;
    // The dial and the heart are nearly concentric, so the ring runs around the pulsing heart.
    screen.m_RVCircle = AddDial(card, "RV Circle", At::Top(340).Sized(400), k_Prisoner);
    Image& heart = AddIcon(card, "heart", At::Top(345).Sized(190));
    heart.SetColor(k_Danger);
    AddPulse(heart.Object(), 0.15f);
    screen.m_Revive = AddButton(card, "Revive Button", "REVIVE", At::Bottom(275), eButtonLook::Video);
    screen.m_NoThanks = AddButton(card, "No Thanks Button", "No thanks", At::Bottom(115), eButtonLook::Decline);
    AddPopIn(screen.m_NoThanks->Object());
}

void BuildSideFailureScreen(SceneObject& i_Object) {
    auto& screen = AddOverlayScreen<Screen_MiniGameYellowFailEffect>(i_Object);
    AddFadeIn(AddBox(*screen.m_Root, "Flush", At::Fill(), k_Danger.WithAlpha(0.3f), 0).Object());
    // The ribbon goes to the screen as its text, so the wording can be set for each failure.
    screen.m_Text = AddRibbon(*screen.m_Root, "", At::Centre(0, 400), k_Danger);
}

} // namespace Cellblock
