#include "minigames/chores/exam/ExamRoomCharacterSetter.h"

#include "engine/animation/Animator.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterController.h"
#include "minigames/chores/exam/Exam.h"

namespace Cellblock {

void ExamRoomCharacterSetter::OnStart() {
    StartRoutine(seat());
}

Routine ExamRoomCharacterSetter::seat() {
    // Their animators are bound a frame after the skins are made.
    co_await NextFrame{};
    co_await NextFrame{};
    for (const Ref<CharacterController>& prisoner : m_Prisoners)
        if (prisoner && prisoner->Object().IsActiveInHierarchy())
            prisoner->Animator().SetBool(EnumName(Exam::eAnimatorParameters::Exam), true);
}

} // namespace Cellblock
