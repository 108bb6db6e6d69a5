/*
 * Takes the player through picking up and reading a note, then shows him the door and reports
 * victory. Control runs through callbacks: arrival starts the camera, the camera starts the note's
 * slide, and the slide's end sets the TakeNote flag. The character's take event then puts the note
 * in his hand and, after a delay, moves to NoteUI, where the screen's OK is awaited.
 */
#include "minigames/stealth/day5start/Day5StartNote.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/stealth/day5start/Screen_Day5TakeNote.h"

namespace Cellblock {

using eParameter = Day5StartNote::eAnimatorParameters;

void Day5StartNote::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(Screen_Day5TakeNote::OnOk, &Day5StartNote::okCallback);
}

void Day5StartNote::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day5StartNote::StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                                  CompletedEvent i_CompletedEvent) {
    setStateProgression(eStateProgression::TakeNote);
    m_PlayerData = {i_PlayerMoveController, i_Player};
    // The player is known only from this call, so the subscription is made here and not in
    // OnEnable; completed() removes it.
    Listen(i_Player.OnTakeObject, &Day5StartNote::takeObjectCallback);
    startMiniGame(std::move(i_CompletedEvent));
    i_PlayerMoveController.SetInputWorks(false);
    i_PlayerMoveController.StartMove(m_PlayerPosition, true, Bound(*this, &Day5StartNote::arrivedCallback));
}

void Day5StartNote::arrivedCallback() {
    m_PlayerData.CharacterController->Animator().SetBool(EnumName(eParameter::Note), true);
    activateCamera(m_CamerasData.Note, [this] {
        Tweens::Move(m_Note.Note->Object(), m_Note.NotePosition->Position(), m_Note.TimeMove)
            .Ease(eEase::OutSine)
            .OnComplete(*this, [this] {
                m_PlayerData.CharacterController->Animator().SetBool(EnumName(eParameter::TakeNote), true);
            });
    });
}

void Day5StartNote::takeObjectCallback(CharacterController&) {
    if (!m_PlayerData.CharacterController) return;
    m_Note.Note->SetNewParent(m_PlayerData.CharacterController->Skin()->NoteLeft.Get(), k_ToHandTime, 0,
                              eEase::OutSine);
    Tweens::After(*this, m_Note.DelayToShowNoteUI, [this] { setStateProgression(eStateProgression::NoteUI); });
}

void Day5StartNote::okCallback(Screen_Day5TakeNote&) {
    // OnOk is shared by the whole class, so it counts only during NoteUI. The first OK moves the
    // step to ShowDoor, and a repeated one is dropped here, so the closing timer starts once.
    if (m_StateProgression != eStateProgression::NoteUI) return;
    setStateProgression(eStateProgression::ShowDoor);
    m_CamerasData.TargetDoor->Activate();
    Tweens::After(*this, m_DelayToCompleted, [this] {
        m_Note.Note->Object().SetActive(false);
        completed(eCompletedType::Victory);
    });
}

void Day5StartNote::completed(eCompletedType i_CompletedType) {
    // The player handle is empty if the part ends before StartMiniGame has filled it; there is
    // then nothing to undo. Otherwise input comes back and both animator flags are cleared before
    // the base class handles the completion.
    if (CharacterController* player = m_PlayerData.CharacterController.Get()) {
        m_PlayerData.PlayerMoveController->SetInputWorks(true);
        player->Animator().SetBool(EnumName(eParameter::TakeNote), false);
        player->Animator().SetBool(EnumName(eParameter::Note), false);
        StopListening(player->OnTakeObject, &Day5StartNote::takeObjectCallback);
    }
    MiniGamePartBase::completed(i_CompletedType);
}

} // namespace Cellblock
