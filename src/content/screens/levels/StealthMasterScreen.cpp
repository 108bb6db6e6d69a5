#include "content/screens/levels/StealthMasterScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/tween/Tweens.h"
#include "minigames/stealth/stealthmaster/Screen_Day3_StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eMark = StalthMasterStageIndicator::eState;

constexpr float k_MarkSide = 64, k_MarkSpacing = 80; ///< canvas units
constexpr const char* k_Tip = "Sneak up behind the guards to stab them";

/// The tip at the start of each stage, for long enough to read, and then out of the way of the guards; and a cheer
/// when the boss has been reached and the next stage is on its way.
class StageCall final : public HintCall {
protected:
    void OnEnable() override {
        m_Shown = 0;
        hide(false);
        Listen(StealthMaster::OnStateProgressionUpdated, &StageCall::stepCallback);
    }
    void OnUpdate() override {
        if (m_Shown <= 0 || (m_Shown -= Time::Delta()) > 0) return;
        hide(true);
    }

private:
    static constexpr float k_TipSeconds = 4; ///< of the tip at the start of a stage

    using eStep = StealthMaster::eStateProgression;

    void stepCallback(StealthMaster&, eStep i_Step) {
        switch (i_Step) {
        case eStep::MiniGame_1:
        case eStep::MiniGame_2:
        case eStep::MiniGame_3:
        case eStep::MiniGame_4: return show(k_Tip, Palette::k_Ink, k_TipSeconds);
        case eStep::From_1_To_2: return show("Stage 1 clear! On to the next", Palette::k_Go, 0);
        case eStep::From_2_To_3: return show("Stage 2 clear! On to the next", Palette::k_Go, 0);
        case eStep::From_3_To_4: return show("Stage 3 clear! Now get the boss", Palette::k_Go, 0);
        default: return hide(true);
        }
    }
    /// Shows the line for so many seconds, or until the next step with none.
    void show(const char* i_Text, Color i_Color, float i_Seconds) {
        m_Shown = i_Seconds;
        if (m_Pill) Tweens::KillTarget(m_Pill->Object());
        if (m_Pill) m_Pill->Object().SetLocalScale(Vec3(1));
        Say(i_Text, i_Color, i_Color != Palette::k_Ink);
    }
    void hide(bool i_IsAnimated) {
        m_Shown = 0;
        if (!m_Pill) return;
        if (!i_IsAnimated) return m_Pill->Object().SetLocalScale(Vec3(0));
        Tweens::Scale(m_Pill->Object(), 0, 0.25f);
    }

    float m_Shown = 0; ///< seconds that the line has left
};

/// A numbered square in three looks, and the boss's face over it while he waits at that stage.
StalthMasterStageIndicator& addMark(SceneObject& i_Bar, int i_Stage) {
    const float x = (float(i_Stage) - 1.5f) * k_MarkSpacing;
    SceneObject& mark = AddBox(i_Bar, "Stage" + std::to_string(i_Stage + 1), At::Centre(x, 0).Sized(k_MarkSide),
                               k_Ink.WithAlpha(0.35f), 20)
                            .Object();
    auto& indicator = mark.Add<StalthMasterStageIndicator>();
    const struct {
        eMark State;
        Color Fill;
        const char* Name;
        const char* Text;
    } k_Looks[] = {{eMark::Current, k_Reward, "Current", ""},
                   {eMark::Finished, k_Go, "Finished", "✔"},
                   {eMark::Next, k_Paper, "Next", ""}};
    for (const auto& look : k_Looks) {
        SceneObject& root = AddBox(mark, look.Name, At::Fill(6, 6), look.Fill, 16).Object();
        AddCaption(root, *look.Text ? look.Text : std::to_string(i_Stage + 1), At::Centre(), 40,
                   look.State == eMark::Next ? k_Ink : k_White);
        indicator.m_Graphics.push_back({.Root = root, .State = look.State});
    }
    MenuObject& badge = AddPanel(mark, "Boss");
    AddCaption(badge.Object(), "😈", At::Centre(0, 54), 44);
    indicator.m_BossObject = badge;
    return indicator;
}

} // namespace

void BuildStealthMasterScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day3_StealthMaster>(i_Object, {GameConstants::eMiniGameType::StealthMaster});
    SceneObject& root = *screen.m_Root;
    MenuObject& walk = AddPanel(root, "Walk");
    AddJoystick(walk.Object());
    screen.m_InputJoystick = walk.Object();
    AddHintCall<StageCall>(AddHintLine(root, k_Tip, At::Bottom(330)));

    // Low enough that the boss's face over a mark stays clear of the day's dots, and small and high enough to leave the
    // far end of the stage in sight.
    SceneObject& bar =
        AddBox(root, "Stages", At::Top(272).Sized(4 * k_MarkSpacing + 24, k_MarkSide + 24), k_Ink.WithAlpha(0.25f), 28)
            .Object();
    for (int stage = 0; stage < 4; ++stage) screen.m_Indicators.push_back(addMark(bar, stage));

    screen.m_InfoScreenData.push_back(
        AddInfoPanel(root, "🔪", "Get to the boss and take him out!", eHandGesture::Joystick));
    screen.m_InfoScreenData.push_back(
        AddInfoPanel(root, "👀", "Stay out of the guards' sight.\nCome at them from behind!", eHandGesture::Joystick));
}

} // namespace Cellblock
