/*
 * Starts the lamp lit or dark at random, then lets one coroutine flip it after each drawn wait.
 */
#include "minigames/stealth/masterthief/MasterThiefLight.h"

namespace Cellblock {

void MasterThiefLight::OnEnable() {
    if (!m_Root) return;
    m_Root->SetActive(Random::Value() > 0.5f);
    StartRoutine(blink());
}

Routine MasterThiefLight::blink() {
    while (m_Root) {
        const bool isOn = m_Root->IsActiveSelf();
        co_await Seconds(isOn ? m_TimeEnable.Value() : m_TimeDisable.Value());
        // The root may have gone during the wait.
        if (!m_Root) co_return;
        m_Root->SetActive(!isOn);
    }
}

} // namespace Cellblock
