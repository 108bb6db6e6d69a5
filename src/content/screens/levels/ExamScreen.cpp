/*
 * Builds the screen for copying answers in an exam: a touch area, a progress dial, the copying
 * hints and a tutorial panel. The screen component is handed the dial and the tutorial, while the
 * hints drive themselves from Exam's static events and from a look at the scene's Exam at each
 * late update. The root of the hints is active only in the MiniGame step, so the spoken line
 * starts afresh when that step begins.
 */
#include "content/screens/levels/ExamScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/chores/exam/Screen_Exam.h"
#include "ui/screens/MenuObject.h"

#include <fmt/format.h>

#include <optional>

namespace Cellblock {
namespace {

/// Says, all through the copying, how many neighbours are done and whether it is safe to copy: the teacher's gaze
/// is coming the player's way, is on him, or is going off, so that a pass of the cone is seen coming.
class CopyCall final : public HintCall {
protected:
    void OnEnable() override {
        // The update never chooses None, so this makes the call below speak at once, even if the
        // state is the one last shown.
        m_Say = eSay::None;
        // With no earlier gaze the first comparison sets a distance against itself, so a jump from
        // an old position is not taken for a turn.
        m_GazeX = std::nullopt;
        OnLateUpdate();
    }
    void OnLateUpdate() override {
        const Exam* exam = Scene::Find<Exam>();
        if (!exam || !exam->m_TeacherData.LookPositionTarget || !exam->m_PlayerPositionData.Target) return;
        const Exam::TeacherData& teacher = exam->m_TeacherData;
        const float gazeX = teacher.LookPositionTarget->Position().x;
        const float apart = std::abs(gazeX - exam->m_PlayerPositionData.Target->Position().x);
        // Both distances are taken to where the desk is now, so only the gaze's own movement
        // counts. With the desk at x 2 and the gaze going from 5 to 4.5, the distance falls from 3
        // to 2.5 and she is coming.
        const float wasApart = m_GazeX ? std::abs(*m_GazeX - exam->m_PlayerPositionData.Target->Position().x) : apart;
        m_GazeX = gazeX;
        // A change within 0.0001 leaves the flag alone, so a gaze that rests keeps its last
        // direction and the line does not flicker.
        if (apart < wasApart - 1e-4f) m_IsComing = true;
        if (apart > wasApart + 1e-4f) m_IsComing = false;

        int done = 0, all = 0;
        for (const Exam::CharacterData& neighbour : exam->m_Characters.Characters) {
            // A character with neither flag set is left out of both numbers of the count.
            if (!neighbour.IsWorkDefault && !neighbour.IsWork) continue;
            ++all;
            // The comparison adds 0 or 1. A progression of exactly 1 is not yet counted as done.
            done += neighbour.Progression > 1;
        }
        const bool isCopying = exam->m_Characters.IsCheat;
        // The order is the priority: being in sight beats the direction of the gaze, and the
        // direction beats copying. At 1.0 metres he is seen or watched even as the gaze moves off;
        // at 3 metres and closing the warning comes whether he copies or not.
        const eSay say = teacher.HaveTrigger || apart < k_InSight ? (isCopying ? eSay::Seen : eSay::Watched)
                         : m_IsComing                             ? eSay::Coming
                         : isCopying                              ? eSay::Copying
                                                                  : eSay::Away;
        if (say == m_Say && done == m_Done) return;
        // Worked out before m_Done is overwritten, or a newly finished neighbour could not be told
        // from an old one.
        const bool isNews = say == eSay::Seen || say == eSay::Coming || done > m_Done;
        m_Say = say;
        m_Done = done;
        const std::string count = fmt::format("📝 {}/{}  ", done, all);
        switch (say) {
        case eSay::Seen: Say("She sees you! Let go!", Palette::k_Danger, isNews); break;
        case eSay::Watched: Say(count + "She sees you. Wait", Palette::k_Danger, false); break;
        case eSay::Coming: Say(count + "👀 She's turning your way! Let go", Palette::k_Prisoner, isNews); break;
        case eSay::Copying: Say(count + "Keep holding…", Palette::Shade(Palette::k_Go, 0.62f), isNews); break;
        default: Say(count + "She looks away: hold to copy!", Palette::k_Ink, isNews); break;
        }
    }

private:
    enum class eSay { None, Away, Copying, Coming, Watched, Seen };
    static constexpr float k_InSight = 1.2f; ///< metres between her gaze and his desk, across the room

    eSay m_Say = eSay::None;
    int m_Done = 0;
    std::optional<float> m_GazeX;
    bool m_IsComing = false;
};

/// The line above, shown while copying, and a hand that holds until the first neighbour is copied.
void addCopyHints(SceneObject& i_Root) {
    SceneObject& hints = i_Root.AddChild("CopyHints");
    RectTransform::Of(hints).Stretch();
    AddHintCall<CopyCall>(AddHintLine(hints, "", At::Top(300)));
    HintHand& hand = AddHand(hints, eHandGesture::Hold, At::Bottom(620));
    hints.SetActive(false);
    // The callback holds a plain reference to the hints, so it must not run once they are
    // destroyed.
    Exam::OnStateProgressionUpdated.Subscribe(hints, [&hints](Exam&, Exam::eStateProgression i_Step) {
        hints.SetActive(i_Step == Exam::eStateProgression::MiniGame);
    });
    Exam::OnCheatFinished.Subscribe(hand, [&hand](bool i_IsCompleted) {
        // A copy broken off leaves the hand up; only a completed one puts it away.
        if (i_IsCompleted) hand.Object().SetActive(false);
    });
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
    addCopyHints(root);
    screen.m_Tutorial = AddInfoPanel(root, "📝", "Copy your neighbours' answers, but don't let the teacher see you!");
}

} // namespace Cellblock
