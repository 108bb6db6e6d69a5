/*
 * Runs the round as a chain of steps, each announced by an event: the player walks to the desk,
 * the camera moves, the tutorial waits for its button, and then play begins. The pile must already
 * stand by then; OnStart builds it through ReInit. During play OnUpdate runs the clock, while
 * swipeCallback takes letters from the back of m_Letters, the top of the pile, and hands them to
 * the shredder or the table. Either of the two can end the round through completed, which leaves
 * the MiniGame step and so stops both.
 */
#include "minigames/chores/sortletters/SortLetters.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigame/world/TrailAnimator.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/LetterSpawner.h"
#include "minigames/chores/sortletters/Screen_SortLetters.h"
#include "minigames/chores/sortletters/Shredder.h"
#include "minigames/chores/sortletters/SortLetterTable.h"
#include "ui/input/ButtonJoystickSwipe.h"

namespace Cellblock {

void SortLetters::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    m_TimeNow = 0;
    i_PlayerMoveController.SetInputWorks(false);
    setStateProgression(eStateProgression::AnimationCamera);
    i_PlayerMoveController.StartMove(CharacterMoveController::PointsOf(*m_PlayerPosition), true,
                                     Bound(*this, &SortLetters::arrivedCallback));
}

void SortLetters::ReInit() {
    Day6MiniGamePartBase::ReInit();
    m_TimeNow = 0;
    m_Shredder->Clear();
    m_SortLetterTable->Clear();
    SceneObject& root = *m_LetterSpawner->LetterRoot;
    ExtensionMethodsV2::RemoveAllChild(root);
    m_Letters.clear();

    float height = 0;
    for (int i = 0; i < m_SpawnData.SpawnCount; ++i) {
        // Each letter stands on the summed heights of those before it: three of 0.01 start at 0,
        // 0.01 and 0.02 above the root, and the last one made is on top.
        Letter& letter = Engine::Instantiate(m_SpawnData.LetterPrefab, &root,
                                             Pose{root.Position() + Vec3(0, height, 0), root.Rotation()});
        letter.Object().SetActive(true);
        m_Letters.emplace_back(letter);
        height += letter.Height();
    }
    markRuns();
    m_LetterSpawner->UpdateLetterHeight(pileHeight(), false);
}

// Marks from the top down, beginning with a clean run. Draws of 2 clean, 1 red and 2 clean give
// clean, clean, red, clean, clean. A draw below 1 is raised to 1, because the colour changes only
// when the count reaches exactly zero.
void SortLetters::markRuns() {
    bool isRed = false;
    int left = 0;
    for (auto letter = m_Letters.rbegin(); letter != m_Letters.rend(); ++letter) {
        if (left <= 0) left = std::max(1, (isRed ? m_SpawnData.RedRange : m_SpawnData.SimpleRange).Value());
        (*letter)->SetIsRedMark(isRed);
        if (--left == 0) isRed = !isRed;
    }
}

float SortLetters::pileHeight() const {
    float height = 0;
    for (const Ref<Letter>& letter : m_Letters) height += letter->Height();
    return height;
}

void SortLetters::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(ButtonJoystickSwipe::OnSwipe, &SortLetters::swipeCallback);
    Listen(Screen_SortLetters::OnTutorial, &SortLetters::tutorialCallback);
}

void SortLetters::OnStart() {
    Day6MiniGamePartBase::OnStart();
    ReInit();
}

void SortLetters::OnUpdate() {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    m_TimeNow += Time::Delta();
    OnTimeUpdated.Raise(m_TimeNow, m_Time);
    if (m_TimeNow > m_Time) completed(eCompletedType::FailGameplay);
}

void SortLetters::completed(eCompletedType i_CompletedType) {
    // Comes before the base class's part, so whatever that calls finds play already over.
    setStateProgression(eStateProgression::Completed);
    if (i_CompletedType == eCompletedType::Victory) m_Shredder->StartDestroyPaperAnimation();
    Day6MiniGamePartBase::completed(i_CompletedType);
}

void SortLetters::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event, so listeners that ask StateProgression get the new step.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void SortLetters::arrivedCallback() {
    activateCamera(m_CamerasData.MiniGame, Bound(*this, &SortLetters::cameraReachedCallback));
}

void SortLetters::cameraReachedCallback() {
    setStateProgression(eStateProgression::Tutorial);
}

void SortLetters::tutorialCallback() {
    // The event is global, so a press outside the Tutorial step is ignored.
    if (m_StateProgression == eStateProgression::Tutorial) setStateProgression(eStateProgression::MiniGame);
}

void SortLetters::swipeCallback(Vec2 i_Direction) {
    if (m_StateProgression != eStateProgression::MiniGame || m_Letters.empty()) return;
    Letter& letter = *m_Letters.back();
    const bool isToShredder = i_Direction.x > 0;
    // A clean letter swiped right compares false with true and is refused, and so is a red one
    // swiped left. A swipe with x at zero counts as left.
    if (letter.IsRedMark() != isToShredder) {
        m_HapticData.Error.Haptic();
        letter.StartErrorAnimation();
        return;
    }
    // Removed before pileHeight is summed below, so the tray rises by this letter's height. The
    // reference stays valid, as it is to the letter and not to the vector's element.
    m_Letters.pop_back();
    if (isToShredder) {
        letter.LeftTrail->Show(true);
        m_Shredder->AddLetter(letter, m_LetterVelocity);
    } else {
        letter.RightTrail->Show(true);
        m_SortLetterTable->AddLetter(letter, m_LetterVelocity);
    }
    m_LetterSpawner->UpdateLetterHeight(pileHeight(), true);
    if (m_Letters.empty()) completed(eCompletedType::Victory);
}

} // namespace Cellblock
