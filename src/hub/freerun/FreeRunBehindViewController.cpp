/*
 * Keeps two flags, one for the camera and one for play, and shows the button only while both hold.
 * Events change one flag at a time, and each change goes through apply, which recomputes the
 * visibility from the pair. A click is passed on as the global OnUpdatedView.
 */
#include "hub/freerun/FreeRunBehindViewController.h"

#include "engine/ui/Button.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/MarkerDay6.h"

namespace Cellblock {

void FreeRunBehindViewController::OnEnable() {
    Listen(MarkerDay6::OnStarted, [this](Day6MiniGamePartBase&) { setMiniGameGood(false); });
    Listen(MiniGameBase::OnMiniGameStart, [this](MiniGameBase&) { setMiniGameGood(false); });
    Listen(MarkerDay6::OnCompleted, [this](Day6MiniGamePartBase&) { setMiniGameGood(true); });
    Listen(CameraRoot::OnStartAnimation,
           [this](const std::string& i_Name, auto&&...) { cameraStartedCallback(i_Name); });
    Listen(m_Button->OnClick, [] { OnUpdatedView.Raise(); });
    // The button stays hidden after enabling until a camera start with the right name is reported.
    m_IsCameraGood = false;
    m_IsMiniGameGood = true;
    apply();
}

void FreeRunBehindViewController::setMiniGameGood(bool i_IsGood) {
    m_IsMiniGameGood = i_IsGood;
    apply();
}

void FreeRunBehindViewController::cameraStartedCallback(const std::string& i_Name) {
    // A start under another name clears the flag again.
    m_IsCameraGood = i_Name == "FreeRunV2_3rd";
    apply();
}

void FreeRunBehindViewController::apply() {
    m_Root->SetActive(m_IsCameraGood && m_IsMiniGameGood);
}

} // namespace Cellblock
