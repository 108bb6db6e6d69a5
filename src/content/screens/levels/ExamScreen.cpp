#include "content/screens/levels/ExamScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/chores/exam/Screen_Exam.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

/// A hand that holds until the first neighbour has been looked at.
void addHoldLesson(SceneObject& i_Root) {
    SceneObject& lesson = i_Root.AddChild("HoldLesson");
    AddHintLine(lesson, "Hold to copy. Let go when she looks!");
    AddHand(lesson, eHandGesture::Hold);
    lesson.SetActive(false);
    Exam::OnStateProgressionUpdated.Subscribe(lesson, [&lesson](Exam&, Exam::eStateProgression i_Step) {
        lesson.SetActive(i_Step == Exam::eStateProgression::MiniGame);
    });
    Exam::OnCheatFinished.Subscribe(lesson, [&lesson](bool) { lesson.SetActive(false); });
}

/// The dial that floats over the neighbour being copied: eyes while copying, a tick once done.
Screen_Exam::CheatProgressionData addDial(SceneObject& i_Root) {
    MenuObject& panel = AddPanel(i_Root, "CopyDial");
    panel.m_ShowAnimation = {.Type = MenuObject::AnimationData::eType::Scale, .Time = 0.2f, .Ease = eEase::OutBack};
    panel.m_HideAnimation = {.Type = MenuObject::AnimationData::eType::Scale, .Time = 0.15f};
    SceneObject& holder = panel.Object().AddChild("Holder");
    RectTransform& holderRect = RectTransform::Of(holder);
    holderRect.SetSize({170, 170});
    AddBox(holder, "Back", At::Fill(), Palette::k_Ink.WithAlpha(0.75f), 85);
    Image& dial = AddDial(holder, "Progress", At::Fill(10), Palette::k_Go);
    SceneObject& copying = AddIcon(holder, "👀", At::Centre().Sized(80)).Object();
    SceneObject& done = AddIcon(holder, "✅", At::Centre().Sized(90)).Object();
    return {.Root = panel,
            .ProgressionRoot = holderRect,
            .ProgressionRootParent = RectTransform::Of(panel.Object()),
            .Progression = dial,
            .RootSimple = copying,
            .RootCompleted = done};
}

} // namespace

void BuildExamScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Exam>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_CheatProgression = addDial(root);
    addHoldLesson(root);
    screen.m_Tutorial = AddInfoPanel(root, "📝", "Copy your neighbours' answers, but don't let the teacher see you!");
}

} // namespace Cellblock
