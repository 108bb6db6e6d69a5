/*
 * Taps and holds widgets on a panel inside a running game and checks their callbacks, colours,
 * scale and fades. Each case calls launch first, which builds the button, lets the case add its
 * own parts and waits until the mini-game is up. Callbacks made by note and noteState write to one
 * shared list, and heard returns and empties it, so a check covers just the events since the one
 * before.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/widgets/ExtendedButtonModuleBehaviour.h"
#include "framework/widgets/ExtendedButton_FadeAnim.h"
#include "framework/widgets/ImageToggle.h"
#include "framework/widgets/ToggleButton.h"
#include "framework/widgets/ToggleButton2.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using testing::ElementsAre;

constexpr Vec2 k_Centre{270, 480};

/// A labelled button in the middle of the running game's screen.
class Widgets : public testing::Test {
protected:
    // The added builder runs last, when m_Face, m_Label and m_Button are already set, so a case
    // may use them inside it.
    void launch(const BuildFunction& i_AddToButton = [](SceneObject&) {}) {
        m_Game.SetDays({{GameConstants::eMiniGameType::GymNext}})
            .AddScreen("Panel", [this, i_AddToButton](SceneObject& i_Screen) {
                SceneObject& object = AddRect(i_Screen, "Button", {400, 200}).Object();
                m_Face = object.Add<Image>();
                m_Label = AddRect(object, "Title").Object().Add<Label>();
                m_Label->SetOutlineColor({1, 0, 0, 1});
                m_Button = object.Add<ExtendedButton_FadeAnim>();
                i_AddToButton(object);
            });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
        m_Game.Run(1);
    }

    Action note(const char* i_What) {
        return [this, i_What] { m_Heard.emplace_back(i_What); };
    }
    std::function<void(bool)> noteState(const char* i_Who) {
        return [this, i_Who](bool i_IsOn) { m_Heard.push_back(i_Who + std::string(i_IsOn ? " on" : " off")); };
    }
    std::vector<std::string> heard() { return std::exchange(m_Heard, {}); }

    static ImageToggle& addKnob(SceneObject& i_Parent) {
        auto& knob = AddRect(i_Parent, "Knob").Object().Add<ImageToggle>();
        knob.OnImage = AddRect(knob.Object(), "On").Object().Add<Image>();
        knob.OffImage = AddRect(knob.Object(), "Off").Object().Add<Image>();
        return knob;
    }

    // Declared ahead of m_Game and so destroyed after it: a callback fired while the game shuts
    // down still has a list to write to.
    std::vector<std::string> m_Heard;
    GameHarness m_Game;
    Ref<ExtendedButton_FadeAnim> m_Button;
    Ref<Image> m_Face;
    Ref<Label> m_Label;
};

TEST_F(Widgets, AButtonIsBoundOnceUntilDisablingResetsIt) {
    launch();
    Device::OnHaptic.Subscribe(note("haptic"));
    m_Button->onDown.Subscribe(note("down"));
    m_Button->Setup(note("click"), [this](const PointerEventData&) { note("press")(); });
    // A second Setup while the button is bound is ignored, so this callback is not heard.
    m_Button->Setup(note("second click"));
    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("haptic", "press", "down", "click"));

    // A button that is not interactable still reports press and down, but neither clicks nor
    // vibrates.
    m_Button->SetInteractable(false);
    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("press", "down"));

    // Disabling the object drops what Setup bound, the click and the press, but not the handler
    // subscribed to onDown directly.
    m_Button->Object().SetActive(false);
    m_Button->Object().SetActive(true);
    m_Button->SetInteractable(true);
    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("haptic", "down"));
}

TEST_F(Widgets, APressScalesTheButtonAndTheReleaseBringsItBack) {
    launch();
    MenuVariablesEditor& menus = GameConfig::Instance().Menus;
    menus.ExtendedButtonPunchScale = 0.2f;
    menus.ExtendedButtonPunchScaleDuration = 1;
    const auto scale = [this] { return m_Button->Object().LocalScale().x; };

    // A punch of 0.2 peaks at 1.2, hence the bound of 1.21. Punch is released after 0.05 seconds
    // and must be back at 1 at once; ScaleInOut gets 1.1 seconds each way, just over the duration
    // of 1.
    for (const auto& [type, holdTime, releaseTime] :
         {std::tuple{eButtonScaleAnim::Punch, 0.05f, 0.f}, {eButtonScaleAnim::ScaleInOut, 1.1f, 1.1f}}) {
        menus.ExtendedButtonScaleAnimType = type;
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(k_Centre)));
        m_Game.Run(holdTime);
        EXPECT_GT(scale(), 1.05f);
        EXPECT_LT(scale(), 1.21f);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
        m_Game.Run(releaseTime);
        EXPECT_FLOAT_EQ(scale(), 1);
    }
}

TEST_F(Widgets, TheDisabledLookTintsFromTheAuthoredColoursAndAResetLeavesIt) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color blue{0, 0, 1, 1};
    Ref<Image> badge;
    launch([&](SceneObject& i_Button) {
        m_Button->m_Colors.DisabledColor = grey;
        m_Button->DesaturateWhenDisabled = true;
        badge = AddRect(i_Button, "Badge").Object().Add<Image>();
        auto& module = badge->Object().Add<ExtendedButtonModuleBehaviour>();
        // The badge has its own disabled colour and so turns blue instead of grey, yet it is
        // desaturated along with the button.
        module.m_CopyColorStatesFromParent = false;
        module.m_ColorStates.DisabledColor = blue;
    });
    m_Button->OnInteractivityChanged.Subscribe([this](bool i_Value, auto) { noteState("button")(i_Value); });

    m_Button->SetInteractable(false);
    m_Button->SetInteractable(false);
    EXPECT_THAT(heard(), ElementsAre("button off"));
    EXPECT_EQ(m_Label->Color(), grey);
    // The tint multiplies the authored colour: red {1, 0, 0, 1} times grey {0.5, 0.5, 0.5, 1}
    // gives {0.5, 0, 0, 1}.
    EXPECT_EQ(m_Label->OutlineColor(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(badge->Color(), blue);
    EXPECT_EQ(badge->Desaturation(), 1);
    EXPECT_EQ(m_Face->Color(), Color::White());
    EXPECT_EQ(m_Face->Desaturation(), 1);

    m_Button->SetInteractable(true);
    // Resetting makes the button inert again without bringing back the disabled look, so it ends
    // up not interactable but in its normal colours.
    m_Button->ResetState();
    EXPECT_FALSE(m_Button->Interactable());
    EXPECT_EQ(m_Label->Color(), Color::White());
    EXPECT_EQ(m_Face->Desaturation(), 0);
}

TEST_F(Widgets, AFadingButtonIsInertUntilItsDelayIsOverWhateverOtherButtonsDo) {
    Ref<ExtendedButton_FadeAnim> other;
    launch([&](SceneObject& i_Button) {
        other = AddRect(*i_Button.Parent(), "Other").Object().Add<ExtendedButton_FadeAnim>();
    });
    const TweenData fade{.Delay = 1, .Duration = 0.5f};
    m_Button->Setup(fade, {});
    other->Setup(fade, {});
    m_Game.Run(0.9f);

    // At 0.9 seconds both are still in their delay of 1. Resetting one shows it and drops its
    // pending fade; the other must still come alive on time.
    other->ResetState();
    EXPECT_EQ(other->m_CanvasGroup->Alpha(), 1);
    EXPECT_FALSE(m_Button->Interactable());
    EXPECT_EQ(m_Button->m_CanvasGroup->Alpha(), 0);
    // At 1.1 the delay is over and the button takes input, though its fade runs until 1.5; by 1.6
    // it is fully visible.
    m_Game.Run(0.2f);
    EXPECT_TRUE(m_Button->Interactable());
    EXPECT_FALSE(other->Interactable());
    m_Game.Run(0.5f);
    EXPECT_EQ(m_Button->m_CanvasGroup->Alpha(), 1);
}

TEST_F(Widgets, ASwitchSlidesItsKnobAndTellsItsLatestCallback) {
    Ref<ToggleButton> toggle;
    launch([&](SceneObject& i_Button) {
        toggle = i_Button.Add<ToggleButton>();
        toggle->m_Button = m_Button;
        toggle->m_Title = m_Label;
        toggle->m_ToggleImage = addKnob(i_Button);
        toggle->m_OffPosition = i_Button.AddChild("offPosition", {-50, 0, 0});
        toggle->m_OnPosition = i_Button.AddChild("onPosition", {50, 0, 0});
    });
    const SceneObject& knob = toggle->m_ToggleImage->Object();
    toggle->Set("Music", false, noteState("old"));
    // Going from off to on is told to the callback still bound, hence "old on"; then the new one
    // takes its place and hears the tap.
    toggle->Set("Music", true, noteState("new"));
    EXPECT_EQ(knob.LocalPosition().x, 50);

    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("old on", "new off"));
    EXPECT_FALSE(toggle->m_ToggleImage->OnImage->Object().IsActiveSelf());
    EXPECT_GT(knob.LocalPosition().x, -50);
    m_Game.Run(0.3f);
    EXPECT_FLOAT_EQ(knob.LocalPosition().x, -50);

    // Hiding and showing the switch repeats its current state, "new off", before the tap turns it
    // on.
    toggle->Object().SetActive(false);
    toggle->Object().SetActive(true);
    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("new off", "new on"));
}

TEST_F(Widgets, TheSecondSwitchBindsItsButtonAgainAfterBeingHidden) {
    Ref<ToggleButton2> toggle;
    launch([&](SceneObject& i_Button) {
        toggle = i_Button.Add<ToggleButton2>();
        toggle->m_Button = m_Button;
        toggle->m_ToggleImage = addKnob(i_Button);
    });
    toggle->Set("Sound", true, noteState("sound"));
    toggle->Object().SetActive(false);
    toggle->Object().SetActive(true);
    // One tap must give one "sound off": a button bound twice would flip the switch back.
    m_Game.Tap(k_Centre);
    EXPECT_THAT(heard(), ElementsAre("sound on", "sound off"));
}

} // namespace
} // namespace Cellblock
