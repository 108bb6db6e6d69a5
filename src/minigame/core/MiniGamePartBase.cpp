/*
 * Takes a part from its end to the host's callback, and lets it wait for a camera in two ways. A
 * pose animation has a known length and is simply timed, while a virtual camera is watched frame
 * by frame until the brain shows it.
 */
#include "minigame/core/MiniGamePartBase.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "framework/services/InputManager.h"
#include "framework/util/ExtensionMethods.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

namespace {

Routine callWhenShown(std::string i_CameraName, Action i_Action) {
    const Ref<CameraBrain> brain = CameraRoot::Instance().BrainMain;
    // The frame comes before the first test, so the action never runs within the call that
    // activated the camera. With no blend running, having no live camera ends the wait too, which
    // would otherwise go on for as long as there was none.
    do {
        co_await NextFrame{};
    } while (brain->IsBlending() || (brain->LiveCamera() && brain->LiveName() != i_CameraName));
    InvokeSafe(i_Action);
}

} // namespace

void MiniGamePartBase::OnEnable() {
    Listen(InputManager::OnNextState, &MiniGamePartBase::nextStateDebugCallback);
}

void MiniGamePartBase::completed(eCompletedType i_CompletedType) {
    // Only a victory is told apart here: `FailRV` waits as long as `FailGameplay`.
    const float delay = i_CompletedType == eCompletedType::Victory ? m_DelayToCompletedV1 : m_DelayToFailV1;
    Tweens::After(*this, delay, [this, i_CompletedType] {
        preCompletedAction();
        InvokeSafe(m_OnCompleted, *this, i_CompletedType);
    });
}

void MiniGamePartBase::activateCamera(Ref<CameraAnimation> i_CameraAnimation, Action i_Action) {
    i_CameraAnimation->Activate();
    StartRoutine(CallAfter(i_CameraAnimation->TimeAnimation(), std::move(i_Action)));
}

void MiniGamePartBase::activateCamera(Ref<VirtualCamera> i_Camera, Action i_Action) {
    i_Camera->Object().SetActive(true);
    // The routine keeps its own copy of the name, as a reference might not stay valid over the
    // frames it waits.
    StartRoutine(callWhenShown(i_Camera->Object().Name(), std::move(i_Action)));
}

} // namespace Cellblock
