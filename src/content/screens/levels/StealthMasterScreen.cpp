#include "content/screens/levels/StealthMasterScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "minigames/stealth/stealthmaster/Screen_Day3_StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eMark = StalthMasterStageIndicator::eState;

constexpr float k_MarkSide = 86, k_MarkSpacing = 112; ///< canvas units

/// A numbered square in three looks, and the boss's face over it while he waits at that stage.
StalthMasterStageIndicator& addMark(SceneObject& i_Bar, int i_Stage) {
    const float x = (float(i_Stage) - 1.5f) * k_MarkSpacing;
    SceneObject& mark = AddBox(i_Bar, "Stage" + std::to_string(i_Stage + 1), At::Centre(x, 0).Sized(k_MarkSide),
                               k_Ink.WithAlpha(0.35f), 28)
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
        SceneObject& root = AddBox(mark, look.Name, At::Fill(8, 8), look.Fill, 22).Object();
        AddCaption(root, *look.Text ? look.Text : std::to_string(i_Stage + 1), At::Centre(), 48,
                   look.State == eMark::Next ? k_Ink : k_White);
        indicator.m_Graphics.push_back({.Root = root, .State = look.State});
    }
    MenuObject& badge = AddPanel(mark, "Boss");
    AddCaption(badge.Object(), "😈", At::Centre(0, 74), 60);
    indicator.m_BossObject = badge;
    return indicator;
}

} // namespace

void BuildStealthMasterScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day3_StealthMaster>(i_Object, {GameConstants::eMiniGameType::StealthMaster});
    SceneObject& root = *screen.m_Root;
    MenuObject& walk = AddPanel(root, "Walk");
    AddJoystick(walk.Object());
    AddHintLine(walk, "Sneak up behind the guards to stab them", At::Bottom(330));
    screen.m_InputJoystick = walk.Object();

    // Low enough that the boss's face over a mark stays clear of the day's dots, and small enough to leave the far end
    // of the stage in sight.
    SceneObject& bar =
        AddBox(root, "Stages", At::Top(340).Sized(4 * k_MarkSpacing + 30, k_MarkSide + 30), k_Ink.WithAlpha(0.25f), 34)
            .Object();
    for (int stage = 0; stage < 4; ++stage) screen.m_Indicators.push_back(addMark(bar, stage));

    screen.m_InfoScreenData.push_back(
        AddInfoPanel(root, "🔪", "Get to the boss and take him out!", eHandGesture::Joystick));
    screen.m_InfoScreenData.push_back(
        AddInfoPanel(root, "👀", "Stay out of the guards' sight.\nCome at them from behind!", eHandGesture::Joystick));
}

} // namespace Cellblock
