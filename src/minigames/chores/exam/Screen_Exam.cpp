/*
 * Shows the exam's tutorial and copy progress purely by reacting to Exam's global events. The one
 * thing it sends back is OnTutorialClosed, which Exam answers with a state change that in turn
 * hides the tutorial here.
 */
#include "minigames/chores/exam/Screen_Exam.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

constexpr float k_CompletedShowTime = 0.75f; ///< real seconds

} // namespace

void Screen_Exam::Open() {
    // Both parts are reset before the base class opens the screen, so a replay does not begin with
    // the last exam's panel showing.
    m_Tutorial.Root->Object().SetActive(true);
    m_CheatProgression.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_Exam::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(Exam::OnStateProgressionUpdated, &Screen_Exam::stateProgressionUpdatedCallback);
    Listen(Exam::OnCheatStarted, &Screen_Exam::cheatStartedCallback);
    Listen(Exam::OnCheatProgressionUpdated, &Screen_Exam::cheatProgressionUpdatedCallback);
    Listen(Exam::OnCheatFinished, &Screen_Exam::cheatFinishedCallback);
    // The button hides nothing itself; the tutorial goes away when Exam moves to MiniGame.
    Listen(m_Tutorial.Button->OnClick, [] { OnTutorialClosed.Raise(); });
}

void Screen_Exam::stateProgressionUpdatedCallback(Exam&, Exam::eStateProgression i_Progression) {
    using enum Exam::eStateProgression;
    switch (i_Progression) {
    case Tutorial: Open(); break;
    case MiniGame: m_Tutorial.Root->StartHideAnimationAndDisable(); break;
    case Completed: Close(); break;
    default: break;
    }
}

void Screen_Exam::cheatStartedCallback(Vec3 i_Target, float i_Progression) {
    // A hide may still be pending from the neighbour just finished. Without this, starting on the
    // next one within 0.75 seconds would have the panel vanish in mid-copy.
    m_DelayCompletedTween.Kill();
    m_CheatProgression.RootSimple->SetActive(true);
    m_CheatProgression.RootCompleted->SetActive(false);
    MenuObject& root = *m_CheatProgression.Root;
    root.Object().SetActive(true);
    root.StartShowAnimation();
    m_CheatProgression.Progression->SetFillAmount(i_Progression);
    // The world point is turned into screen and then parent coordinates once per start; progress
    // updates do not move the panel.
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(i_Target));
    m_CheatProgression.ProgressionRoot->SetAnchoredPosition(
        m_CheatProgression.ProgressionRootParent->ScreenToLocal(onScreen));
}

void Screen_Exam::cheatProgressionUpdatedCallback(float i_Progression) {
    m_CheatProgression.Progression->SetFillAmount(i_Progression);
}

// An interrupted copy hides the panel at once, while a finished one swaps to the completed look
// and hides after the delay.
void Screen_Exam::cheatFinishedCallback(bool i_IsCompleted) {
    m_DelayCompletedTween.Kill();
    if (!i_IsCompleted) {
        hideProgression();
        return;
    }
    m_CheatProgression.RootSimple->SetActive(false);
    m_CheatProgression.RootCompleted->SetActive(true);
    m_DelayCompletedTween = Tweens::After(*this, k_CompletedShowTime, &Screen_Exam::hideProgression);
}

void Screen_Exam::hideProgression() {
    m_CheatProgression.Root->StartHideAnimationAndDisable();
}

} // namespace Cellblock
