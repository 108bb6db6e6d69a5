/*
 * Turns the steps of a gym exercise into visible panels, and the player's clicks back into events
 * that the exercise listens to. The exercise raises its step; the screen remembers it, opens
 * itself and shows the panel for it. A click is compared with the remembered step before it is
 * passed on, so the exercise alone decides when to move. The three concrete screens only supply
 * their panels and tutorial button to the shared template.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/config/GameConstants.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/Treadmill.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// What the three exercises' screens share: a question that costs a video, a tutorial closed by its button, and the
/// game's panel, each shown in its exercise's step. A button counts only in the step that shows it.
template <class TScreen, class TExercise, GameConstants::eRVPlacement k_Placement>
class Screen_GymExercise : public Screen_MiniGameBase {
public:
    using eStep = typename TExercise::eStateProgression;

    /// The video was watched to the end.
    static inline Global<Event<TScreen&>> OnQuestionYes;
    // Being static in a template, these events exist once per screen type, so an answer on the
    // kettlebell's screen does not reach the other exercises.
    static inline Global<Event<TScreen&>> OnQuestionNo;
    static inline Global<Event<TScreen&>> OnTutorialCompleted;

    QuestionData m_QuestionData;

    void Open() override {
        // All three panels are hidden before the screen opens, because the step handler calls this
        // and then shows just the one it needs. A panel left over from an earlier step or run
        // would otherwise appear with it.
        gamePanel()->Object().SetActive(false);
        tutorialPanel()->Object().SetActive(false);
        m_QuestionData.Root->Object().SetActive(false);
        Screen_MiniGameBase::Open();
    }

protected:
    // The getters must return references that are already set: opening the screen and enabling it
    // use them without a null check.
    virtual Ref<MenuObject> gamePanel() const = 0;
    virtual Ref<MenuObject> tutorialPanel() const = 0;
    virtual Ref<Button> tutorialButton() const = 0;

    void OnEnable() override {
        Screen_MiniGameBase::OnEnable();
        Listen(tutorialButton()->OnClick, [this] {
            if (m_Step == eStep::Tutorial) OnTutorialCompleted.Raise(self());
        });
        Listen(m_QuestionData.YesRV->OnClick, &Screen_GymExercise::yesCallback);
        Listen(m_QuestionData.No->OnClick, [this] {
            if (m_Step == eStep::Question) OnQuestionNo.Raise(self());
        });
        Listen(TExercise::OnStateProgressionUpdated, &Screen_GymExercise::progressionCallback);
    }

private:
    // The cast holds only while TScreen is the very class that derives from this instantiation, as
    // in the screens below.
    TScreen& self() { return static_cast<TScreen&>(*this); }

    void yesCallback() {
        if (m_Step != eStep::Question) return;
        // The video can outlast the screen, so the callback holds a Ref and tests it before
        // raising the event. The step is not tested again here; Kettlebell itself ignores an
        // answer that arrives outside its Question step.
        const Ref<TScreen> screen = self();
        AdsManager::Instance().ShowRewardVideo(k_Placement,
                                               [screen] {
                                                   if (screen) OnQuestionYes.Raise(*screen);
                                               },
                                               {});
    }

    void progressionCallback(TExercise&, eStep i_Step) {
        // Stored first, since the click handlers judge by this value.
        m_Step = i_Step;
        switch (i_Step) {
        case eStep::Question:
            Open();
            m_QuestionData.Root->Object().SetActive(true);
            break;
        case eStep::Tutorial:
            // A free run skips Question, so the screen may have to be opened here; after a
            // question the same call hides the question's panel.
            Open();
            tutorialPanel()->Object().SetActive(true);
            break;
        case eStep::MiniGame:
            // With a lift-off step the tutorial has already been sent away at WaitStartMiniGame,
            // so it is hidden here only for exercises that lack that step.
            if constexpr (!hasLiftOff) tutorialPanel()->StartHideAnimationAndDisable();
            gamePanel()->Object().SetActive(true);
            break;
        // The screen closes at Completed; Kettlebell's GameOver before it lands in the default
        // branch and changes no panel.
        case eStep::Completed: Close(); break;
        default:
            if constexpr (hasLiftOff)
                if (i_Step == eStep::WaitStartMiniGame) tutorialPanel()->StartHideAnimationAndDisable();
            break;
        }
    }

    // True when the exercise's enum has WaitStartMiniGame, as Kettlebell's has. A missing name
    // gives false instead of a compile error because eStep depends on the template argument, and
    // the constexpr branches then drop the code that uses the name.
    static constexpr bool hasLiftOff = requires { eStep::WaitStartMiniGame; };

    // The last step heard; starting at WaitStart, it makes clicks before the first event count for
    // nothing.
    eStep m_Step = eStep::WaitStart;
};

/// The treadmill's: two bars, the speed against the good band and the time run.
class Screen_Treadmill final
    : public Screen_GymExercise<Screen_Treadmill, Treadmill, GameConstants::eRVPlacement::Treadmill> {
public:
    Ref<MenuObject> m_Treadmill;
    Ref<MenuObject> m_TreadmillTurorial;
    Ref<Button> m_TreadmillTutorialButton;

protected:
    Ref<MenuObject> gamePanel() const override { return m_Treadmill; }
    Ref<MenuObject> tutorialPanel() const override { return m_TreadmillTurorial; }
    Ref<Button> tutorialButton() const override { return m_TreadmillTutorialButton; }
};

/// The kettlebell's: the timing bar.
class Screen_Kettlebell final
    : public Screen_GymExercise<Screen_Kettlebell, Kettlebell, GameConstants::eRVPlacement::Kettlebell> {
public:
    Ref<MenuObject> m_Kettlebell;
    Ref<MenuObject> m_KettlebellTurorial;
    // In the Tutorial step its click moves the kettlebell on to WaitStartMiniGame and starts the
    // lifter's animation.
    Ref<Button> m_KettlebellTutorialButton;

protected:
    Ref<MenuObject> gamePanel() const override { return m_Kettlebell; }
    Ref<MenuObject> tutorialPanel() const override { return m_KettlebellTurorial; }
    Ref<Button> tutorialButton() const override { return m_KettlebellTutorialButton; }
};

/// The barbell's: the lift bar.
class Screen_GymBarbell final
    : public Screen_GymExercise<Screen_GymBarbell, GymBarbell, GameConstants::eRVPlacement::Barbell> {
public:
    // Shown from the barbell's MiniGame step; the next opening of the screen hides it again before
    // a new run.
    Ref<MenuObject> m_GymBarbell;
    Ref<MenuObject> m_GymBarbellTurorial;
    Ref<Button> m_GymBarbellTutorialButton;

protected:
    Ref<MenuObject> gamePanel() const override { return m_GymBarbell; }
    Ref<MenuObject> tutorialPanel() const override { return m_GymBarbellTurorial; }
    Ref<Button> tutorialButton() const override { return m_GymBarbellTutorialButton; }
};

} // namespace Cellblock
