/*
 * Builds two variants of the smoking screen, each with an info panel and a gameplay panel that
 * holds a touch area, a reminder line and a progress bar. The first also has a joystick panel and
 * a movement hint for the walk beforehand. Both builders store their panels in the screen's fields
 * for it to work with, while the reminder lines follow the level's static events by themselves.
 */
#include "content/screens/levels/DangerousSmokingScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/Screen_DangerousSmoking.h"
#include "minigames/chores/smoking/Screen_DangerousSmokingV2.h"
#include "minigames/chores/smoking/SmokeProgress.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

/// A line that stays until the smoke is finished.
void addReminder(MenuObject& io_Gameplay) {
    // The label's parent is what gets switched, so that anything else on the line goes with the
    // text.
    SceneObject& line = *AddHintLine(io_Gameplay, "Hold to smoke, let go to hide", At::Bottom(260)).Object().Parent();
    // A state change brings the line back, so one hidden at the end of an earlier smoke shows
    // again; the progress event below then hides it on completion.
    DangerousSmoking::OnStateProgressionUpdated.Subscribe(line, [&line] { line.SetActive(true); });
    CharacterPlayerDangerousSmoking::OnSmokeProgressUpdated.Subscribe(
        line, [&line](CharacterPlayerDangerousSmoking& i_Player, float) { line.SetActive(!i_Player.IsCompleted()); });
}

} // namespace

void BuildDangerousSmokingScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DangerousSmoking>(i_Object, {GameConstants::eMiniGameType::DangerousSmoking});
    SceneObject& root = *screen.m_Root;
    screen.m_Walk = AddPanel(root, "Walk");
    AddJoystick(screen.m_Walk->Object());
    screen.m_StartHint = AddMoveHint(root, "Drag to sneak off for a smoke");

    const auto hint = AddInfoPanel(root, "🚬", "Hold to smoke. Let go when the guard looks!", eHandGesture::Hold);
    screen.m_SmokingHint = hint.Root;
    // Here the click is wired to the screen directly, whereas the V2 builder hands over the button
    // itself.
    hint.Button->OnClick.Subscribe(screen, &Screen_DangerousSmoking::DownSmokingHint);

    MenuObject& gameplay = AddPanel(root, "SmokingGameplay");
    // Placed under the gameplay panel, not the root, so that it belongs to the smoking and not to
    // the walk.
    AddTouchArea(gameplay.Object());
    addReminder(gameplay);
    ProgressBar& bar = AddJobBar(gameplay, "SmokeProgress", "🚬");
    bar.Object().Add<SmokeProgress>().m_ProgressBar = bar;
    screen.m_SmokingGameplay = gameplay;
}

void BuildDangerousSmokingV2Screen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DangerousSmokingV2>(i_Object);
    SceneObject& root = *screen.m_Root;
    const auto hint = AddInfoPanel(root, "🚬", "Hold to smoke. Let go when the guard looks!");
    screen.m_SmokingHint = hint.Root;
    screen.m_HintCloseButton = hint.Button;

    MenuObject& gameplay = AddPanel(root, "SmokingGameplay");
    AddTouchArea(gameplay.Object());
    SceneObject& line = *AddHintLine(gameplay, "Hold to smoke, let go to hide", At::Bottom(260)).Object().Parent();
    DangerousSmokingV2::OnStateProgressionUpdated.Subscribe(line, [&line] { line.SetActive(true); });
    DangerousSmokingV2::OnSmokingProgressionUpdated.Subscribe(
        line, [&line](DangerousSmokingV2& i_Part, float) { line.SetActive(!i_Part.SmokeProgression().IsCompleted()); });
    AddHand(gameplay, eHandGesture::Hold, At::Bottom(600, 330)); // over the end of the line, not on it
    screen.m_ProgressBar = AddJobBar(gameplay, "SmokeProgress", "🚬");
    screen.m_SmokingGameplay = gameplay;
}

} // namespace Cellblock
