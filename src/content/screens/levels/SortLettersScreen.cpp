/*
 * Builds the mail-sorting screen: a swipe area, the clock, a guide to the two sides and the
 * tutorial. The clock's text and animator go to Screen_SortLetters, whose k_Fail trigger sets off
 * the alarm. The guide works by itself: one event shows or hides it, another marks a swipe, and
 * its next update compares the pile with the one it remembers to say how the swipe went. It only
 * reads the level and never moves a letter.
 */
#include "content/screens/levels/SortLettersScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/ui/Image.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/Screen_SortLetters.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using ePart = SortLetters::eStateProgression;

/// The seconds left on a chip under the HUD, which goes red and throbs on "Fail".
Screen_SortLetters::TimerScreenData addTimer(SceneObject& i_Root) {
    MenuObject& panel = AddPanel(i_Root, "Timer");
    SceneObject& pulse = AddGroup(panel, "Pulse", At::Top(300).Sized(320, 110)).Object();
    Image& alarm = AddBox(pulse, "Alarm", At::Fill(), Palette::k_Danger, 64);
    // Hidden by scale and not by deactivating it, because scale is what the clips below animate.
    alarm.Object().SetLocalScale(Vec3(0));
    Label& seconds = AddChip(pulse, "Clock", "⏱️", "{0}", At::Fill());
    Animator& animator = panel.Object().Add<Animator>();
    const ClipPtr calm = AnimationClip(1).Scale("Alarm", {{0, Vec3(0)}}).Scale("Pulse", {{0, Vec3(1)}});
    // The red box goes to 1.08 of the chip's size, so at 320 wide it stands out by about 13 at
    // each end. The pulse swells to 1.14 and is back at 1 by the end of the half second, so the
    // loop has no jump.
    const ClipPtr danger = AnimationClip(0.5f, eClipWrap::Loop)
                               .Scale("Alarm", {{0, Vec3(1.08f)}})
                               .Scale("Pulse", {{0, Vec3(1)}, {0.15f, Vec3(1.14f)}, {0.5f, Vec3(1)}});
    animator.Graph().Base().State("Calm", calm);
    animator.Graph().Base().State("Danger", danger);
    // Can start from whichever state is playing. No transition leads back to Calm.
    animator.Graph().Base().FromAny("Danger").On(Screen_SortLetters::k_Fail).Fade(0.1f);
    return {.Root = panel, .Text = seconds.Object().Add<FormattedText>(), .Animator = animator};
}

/// Where each kind goes, at the sides of the desk, while the mail is sorted; and, after each swipe, whether the letter
/// went or why it stayed.
class SortingGuide final : public Component {
public:
    static constexpr const char* k_Rule = "Red ones right, clean ones left!";

    Ref<SceneObject> m_During; ///< shown while the mail is sorted
    Ref<HintCall> m_Call;

protected:
    void OnEnable() override {
        Listen(SortLetters::OnStateProgressionUpdated, &SortingGuide::stepCallback);
        Listen(ButtonJoystickSwipe::OnSwipe, &SortingGuide::swipeCallback);
    }
    // The rules may hear of a swipe before or after this does, so it compares the pile with how it was before.
    void OnUpdate() override {
        const SortLetters* part = Scene::Find<SortLetters>();
        if (!part) return;
        // Reading the mark also clears it, so a swipe is judged once. m_Top is still the letter
        // that was on top at the last update, which is the one that was swiped.
        if (std::exchange(m_IsSwiped, false) && m_Top) {
            const bool isRed = m_Top->IsRedMark();
            // A smaller pile means that the letter went: with 8 remembered, 7 left is praise,
            // while 8 still there brings the rule for that letter's colour.
            if (part->m_Letters.size() < m_Count)
                m_Call->Say(isRed ? "Shredded!" : "Kept!", Palette::k_Go, false);
            else
                m_Call->Say(isRed ? "Red ones go right, to the shredder!" : "Clean ones go left, to the tray!",
                            Palette::k_Danger);
        }
        // Remembered last, after the comparison, so that the next swipe is held against the pile
        // as it stood before it. An empty pile leaves no top letter, and a swipe is then passed
        // over.
        m_Count = part->m_Letters.size();
        m_Top = m_Count ? part->m_Letters.back() : nullptr;
    }

private:
    void stepCallback(SortLetters&, ePart i_Step) {
        m_During->SetActive(i_Step == ePart::MiniGame);
        if (i_Step == ePart::MiniGame) m_Call->Say(k_Rule, Palette::k_Ink, false);
    }
    void swipeCallback(Vec2) {
        const SortLetters* part = Scene::Find<SortLetters>();
        // Swipes outside the sorting step, or with no level running, leave no mark and so get no
        // answer.
        m_IsSwiped = part && part->StateProgression() == ePart::MiniGame;
    }

    bool m_IsSwiped = false;
    std::size_t m_Count = 0;
    Ref<Letter> m_Top;
};

void addGuide(SceneObject& i_Root) {
    SceneObject& guide = AddGroup(i_Root, "Guide").Object();
    // On the parent of the part that it hides, so that it stays active and hears the step that
    // shows that part again.
    auto& component = guide.Add<SortingGuide>();
    SceneObject& sides = AddGroup(guide, "During").Object();
    const auto side = [&sides](std::string i_Name, std::string_view i_Arrow, std::string i_Text,
                               const Placement& i_Place, Color i_Color) {
        Label& label = AddChip(sides, std::move(i_Name), i_Arrow, std::move(i_Text), i_Place);
        // The chip hands back its label, while the coloured plate is the image on the label's
        // parent.
        label.Object().Parent()->Require<Image>().SetColor(i_Color.WithAlpha(0.92f));
    };
    side("Keep", "⬅️", "KEEP", At::Left(190, -170).Sized(320, 100), Palette::k_Go);
    side("Shred", "➡️", "SHRED", At::Right(190, -170).Sized(320, 100), Palette::k_Danger);
    // Inside the same group as the two chips, so that one switch hides all three.
    Label& line = AddHintLine(sides, SortingGuide::k_Rule, At::Bottom(650));
    component.m_During = sides;
    component.m_Call = AddHintCall<HintCall>(line);
    sides.SetActive(false);
}

} // namespace

void BuildSortLettersScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_SortLetters>(i_Object);
    SceneObject& root = *screen.m_Root;
    ButtonJoystickSwipe& swipe = AddSwipeArea(root);
    swipe.m_CanSwipeY = false; // a slanted stroke would count twice
    screen.m_TimerScreenData = addTimer(root);
    addGuide(root);
    screen.m_Tutorial = AddInfoPanel(
        root, "✉️", "Red letters: swipe right, into the shredder. Clean ones: swipe left, to the tray!",
        eHandGesture::Swipe, {400, 0});
}

} // namespace Cellblock
