/*
 * Builds the death chair screen: a countdown, one panel for each of three steps, a helmet panel
 * and a start hint. The panels are handed to the screen through its fields, and each step panel
 * carries a StepHand that aims a pointing hand at the object the step is about. The lines that
 * change as the player acts are HintCall components, fed by static events or, for the locks, by
 * reading the level at each late update. The countdown animates through triggers named by the
 * screen class, and its penalty caption listens to the wrong-timer event itself.
 */
#include "content/screens/levels/DeathChairScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/TimingBars.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/config/GameConfig.h"
#include "framework/config/eTags.h"
#include "framework/config/minigames/DeathChairData.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "minigames/yard/deathchair/DeathChairPowerBoxCable.h"
#include "minigames/yard/deathchair/Screen_DeathChair.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/input/DeathChairRemoveHelmetInput.h"
#include "ui/screens/FollowUIToTransform.h"
#include "ui/screens/FormattedText.h"

#include <fmt/format.h>

namespace Cellblock {
namespace {

using namespace Palette;
using eProgress = DeathChair::eProgressState;

constexpr float k_LineDown = 450; ///< units from the top, below the countdown

/// The first cable that is right to cut, until the first cut: it shows the gesture, and leaves the colours to him.
SceneObject* firstRightCable(const DeathChairPowerBox& i_Box) {
    // One cut cable, right or wrong, ends the help for good, so this pass must finish before a
    // cable is chosen.
    for (const Ref<DeathChairPowerBoxCable>& cable : i_Box.m_DeathChairPowerBoxCables)
        if (cable->IsCut()) return nullptr;
    // A cable is right when its id is below the number of correct cables: with 3 of them, ids 0 to
    // 2. The cast turns a negative id into a huge value, which fails the test.
    for (const Ref<DeathChairPowerBoxCable>& cable : i_Box.m_DeathChairPowerBoxCables)
        if (std::size_t(cable->IndexId()) < i_Box.m_CorrectCables.size()) return &cable->Object();
    return nullptr;
}

/// Keeps a hand over what the present step is about, and hides it when there is nothing to point at.
class StepHand final : public Component {
public:
    eProgress m_Step{};
    Ref<FollowUIToTransform> m_Hand;

protected:
    void OnLateUpdate() override {
        if (!m_Level) m_Level = Scene::Find<DeathChair>();
        // Outside its own step the target is null, so the hand cannot point at something from
        // another step while its panel is still up.
        SceneObject* target = m_Level && m_Level->ProgressState() == m_Step ? targetOf(*m_Level) : nullptr;
        m_Hand->SetTarget(target);
        m_Hand->Object().SetActive(target != nullptr);
    }

private:
    SceneObject* targetOf(const DeathChair& i_Level) const {
        switch (m_Step) {
        case eProgress::HitToPowerBox: return &i_Level.m_DeathChairPowerBox->Object();
        case eProgress::CutTheCable: return firstRightCable(*i_Level.m_DeathChairPowerBox);
        case eProgress::Lock: {
            // Asked afresh at each update, so the hand moves on to the next lock by itself and
            // hides when there is none.
            const DeathChair::LockData* lock = i_Level.CurrentLockData();
            return lock ? &lock->Lock->Object() : nullptr;
        }
        default: return nullptr;
        }
    }

    Ref<DeathChair> m_Level;
};

/// Says when a cable was the wrong one, and when a press, or a stroke that began off them, missed every cable: only a
/// tap right on one cuts it.
class CableCall final : public HintCall {
protected:
    // The opening line is said with the last argument false, as it is no news; the callbacks leave
    // that argument at its default.
    void OnEnable() override {
        Say(k_Line, k_Ink, false);
        Listen(DeathChair::OnWrongTimerAction, [this](DeathChair&) { Say("Wrong colour! He got a shock", k_Danger); });
        Listen(ButtonJoystickBase::TapDownListeners, &CableCall::tapDownCallback);
    }

public:
    static constexpr const char* k_Line = "Cut the colours on the card!";

private:
    void tapDownCallback(Vec2 i_Position) {
        const DeathChair* level = Scene::Find<DeathChair>();
        const Camera* camera = Camera::Main();
        // Taps made in other steps, or before the level or a camera exists, are no misses and
        // leave the line alone.
        if (!level || !camera || level->ProgressState() != eProgress::CutTheCable) return;
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(i_Position));
        // Both empty space and any object without the cable tag count as a miss. A tap on a cable
        // says nothing here, since a wrong one is reported through the level's own event.
        if (!hit || !hit->Object->HasTag(eTags::PowerBoxCable)) Say("Missed! Tap right on a cable", k_Ink);
    }
};

/// Says how each tap on the helmet's bar went.
class HelmetCall final : public HintCall {
protected:
    void OnEnable() override {
        Say(k_Line, k_Ink, false);
        Listen(DeathChairRemoveHelmetInput::OnDown, [this](bool i_IsGood, bool i_IsCompleted) {
            // Completion is tested first and returns, so the last tap reads as the end of the job
            // and not as one more good one.
            if (i_IsCompleted) return Say("It's off!", k_Go);
            Say(i_IsGood ? "Good! Again!" : "Missed! He got a shock", i_IsGood ? k_Go : k_Danger);
        });
    }

public:
    // Public because the builder gives the same text to the line when it creates it, before this
    // component replaces it.
    static constexpr const char* k_Line = "Tap when the line is green!";
};

/// Counts the taps on the lock under attack, which gives no sign of them until it breaks.
class LockCall final : public HintCall {
protected:
    void OnLateUpdate() override {
        if (!m_Level) m_Level = Scene::Find<DeathChair>();
        const DeathChair::LockData* lock = m_Level ? m_Level->CurrentLockData() : nullptr;
        // With no current lock the last line simply stays.
        if (!lock || !lock->Lock) return;
        // Held to at least 1, so that the clamp below has a valid range and the line shows at
        // least one pip.
        const int needed = std::max(GameConfig::Instance().MiniGames.DeathChair.HitCountToHandLock, 1);
        const int done = std::clamp(lock->Lock->HitCount(), 0, needed);
        // The lock is compared as well as the count, so moving to another lock with the same
        // number of hits still redraws the line.
        if (done == m_Done && lock->Lock.Get() == m_Lock.Get()) return;
        // Only a new hit on the same lock is news; changing locks redraws the pips quietly.
        const bool isNews = done > m_Done && lock->Lock.Get() == m_Lock.Get();
        m_Done = done;
        m_Lock = lock->Lock;
        std::string pips;
        // With 5 hits needed and 2 made, the line shows two bursts followed by three locks.
        for (int i = 0; i < needed; ++i) pips += i < done ? "💥" : "🔒";
        Say("Smash the lock!  " + pips, k_Ink, isNews);
    }

public:
    static constexpr const char* k_Line = "Tap fast to smash the lock!";

private:
    Ref<DeathChair> m_Level;
    Ref<DeathChairHandLock> m_Lock;
    int m_Done = -1;
};

enum class eStepCall { None, Cable, Lock };

// Makes one step's panel, with its line, optional live call and hand, and returns it for the
// screen to switch on and off. The step given here must be the state during which the panel is
// shown, or its hand stays hidden.
SceneObject& addStep(SceneObject& i_Root, eProgress i_Step, std::string i_Name, std::string i_Text,
                     eHandGesture i_Gesture, eStepCall i_Call = eStepCall::None) {
    SceneObject& panel = AddGroup(i_Root, std::move(i_Name)).Object();
    Label& line = AddHintLine(panel, std::move(i_Text), At::Top(k_LineDown));
    if (i_Call == eStepCall::Cable) AddHintCall<CableCall>(line);
    if (i_Call == eStepCall::Lock) AddHintCall<LockCall>(line);
    // The hand is a child of this spot, and the spot is what follows the target, so the hand's own
    // gesture movement is kept apart from the tracking.
    RectTransform& spot = AddGroup(panel, "Spot", At::Centre());
    AddHand(spot, i_Gesture, At::Centre(), {});
    // Sits on the panel and not on the spot: it switches the spot off when there is no target, and
    // must keep running to switch it on again.
    auto& hand = panel.Add<StepHand>();
    hand.m_Step = i_Step;
    hand.m_Hand = spot.Object().Add<FollowUIToTransform>();
    return panel;
}

// Passed to the animation's tint track as its setter; an object without an Image is left alone.
void tintPill(SceneObject& i_Pill, Color i_Color) {
    if (auto* pill = i_Pill.Get<Image>()) pill->SetColor(i_Color);
}

void tintText(SceneObject& i_Text, Color i_Color) {
    if (auto* text = i_Text.Get<Label>()) text->SetColor(i_Color);
}

/// The seconds on a pill, which turns red and throbs when time runs short, and jumps at every penalty.
void addCountdown(Screen_DeathChair& io_Screen) {
    Label& seconds = AddChip(*io_Screen.m_Root, "Timer", "⏱️", "{0}", At::Top(300).Sized(330, 120));
    SceneObject& pill = *seconds.Object().Parent();
    io_Screen.m_Timer = pill;
    // Fills the place in the chip's text with the time the screen supplies.
    io_Screen.m_TimerSec = seconds.Object().Add<FormattedText>();
    tintPill(pill, k_Ink); // opaque, over the signs on the wall

    const Color calm = k_Ink;
    AnimatorGraph graph;
    // Rests at normal size. Nothing in this graph leads back here from the alarm, so once
    // triggered the alarm goes on.
    graph.Base().State("Calm", AnimationClip(1).Scale("", {{0, Vec3(1)}}));
    graph.Base().State("Alarm", AnimationClip(0.5f, eClipWrap::Loop)
                                    .Scale("", {{0, Vec3(1)}, {0.12f, Vec3(1.14f)}, {0.5f, Vec3(1)}})
                                    .Tint("", "Pill", calm, tintPill, {{0, k_Danger}, {0.5f, k_Danger}}));
    graph.Base().FromAny("Alarm").On(Screen_DeathChair::k_Fail);
    // A second layer, so that a penalty can shake the pill during either the calm or the alarm
    // without changing which of them is playing. Its empty state is where it rests between jolts.
    AnimatorLayer& jolt = graph.AddLayer(1);
    jolt.State("None");
    jolt.OneShot(Screen_DeathChair::k_Wrong,
                 AnimationClip(0.45f)
                     .Rotation("", {{0, {}}, {0.06f, {0, 0, 10}}, {0.14f, {0, 0, -8}}, {0.24f, {0, 0, 5}}, {0.45f, {}}})
                     .Scale("", {{0, Vec3(1)}, {0.08f, Vec3(1.35f)}, {0.45f, Vec3(1)}}),
                 0.02f);
    auto& animator = pill.Add<Animator>();
    animator.SetGraph(std::move(graph));
    io_Screen.m_TimerAnimator = animator;

    // The seconds lost drop off the pill at each penalty.
    const float lost = GameConfig::Instance().MiniGames.DeathChair.WrongCableCutTime;
    // A configured loss of 2.5 reads "-2.5s". It is read once, when the screen is built.
    Label& penalty = AddCaption(pill, fmt::format("-{}s", lost), At::Right(-90).Sized(200, 100), 64, k_Danger);
    penalty.Object().SetActive(false);
    DeathChair::OnWrongTimerAction.Subscribe(penalty, [&penalty](DeathChair&) {
        // Switching off and on again restarts the clip, so a second penalty within its 0.8 seconds
        // drops a fresh caption instead of being lost in the first.
        penalty.Object().SetActive(false);
        penalty.Object().SetActive(true);
    });
    // Falls 90 units beside the pill, holding its colour for 0.5 seconds and fading out over the
    // last 0.3.
    AddClip(penalty.Object(), AnimationClip(0.8f)
                                  .Position("", {{0, {150, 0, 0}}, {0.8f, {150, -90, 0}}})
                                  .Scale("", {{0, Vec3(1.4f)}, {0.2f, Vec3(1)}, {0.8f, Vec3(0.9f)}})
                                  .Tint("", "Text", k_Danger, tintText,
                                        {{0, k_Danger}, {0.5f, k_Danger}, {0.8f, k_Danger.WithAlpha(0)}}));
}

} // namespace

void BuildDeathChairScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DeathChair>(i_Object, {GameConstants::eMiniGameType::DeathChair});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    addCountdown(screen);
    screen.m_HintTapToDoor =
        addStep(root, eProgress::HitToPowerBox, "TapBox", "Tap the box to break it open!", eHandGesture::TapFast);
    screen.m_CutTheCable =
        addStep(root, eProgress::CutTheCable, "CutCables", CableCall::k_Line, eHandGesture::Tap, eStepCall::Cable);
    screen.m_HandLock =
        addStep(root, eProgress::Lock, "SmashLock", LockCall::k_Line, eHandGesture::TapFast, eStepCall::Lock);

    // The helmet does not use addStep: the player acts on a timing bar here, so no hand has to
    // follow an object in the scene.
    MenuObject& helmet = AddPanel(root, "Helmet");
    AddHintCall<HelmetCall>(AddHintLine(helmet, HelmetCall::k_Line, At::Bottom(560)));
    AddHelmetBar(helmet.Object());
    screen.m_Helmet = helmet.Object();

    screen.m_StartHint = AddStartHint(root, "Free him before the power comes on!");
}

} // namespace Cellblock
