/*
 * Shows or hides the cover at the start; if it is shown, a routine moves the bar until the
 * template has loaded, then fills it and hides the cover.
 */
#include "minigame/core/SplashScreenManagerV2.h"

#include "engine/ui/Image.h"
#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"
#include "minigame/core/Waits.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void SplashScreenManagerV2::OnStart() {
    m_Root->Object().SetActive(m_IsWork);
    if (m_IsWork) StartRoutine(showProgress());
}

Routine SplashScreenManagerV2::showProgress() {
    m_Progress->SetFillAmount(0);
    co_await WaitFrames(3);

    const auto& templates = GameConfig::Instance().Prefabs.MiniGames;
    float fakeTime = 0;
    while (!templates.OneMiniGameLoadedCompleted()) {
        // The factor averages 1, so the bar moves unevenly but keeps close to its set time.
        fakeTime += Time::Delta() * Random::Range(0.75f, 1.25f);
        // The larger of the invented and the real progress wins: about 3 seconds into 6 the bar
        // stands near 0.5, even if only 0.1 has loaded.
        m_Progress->SetFillAmount(std::max(fakeTime / m_FakeProgressTime, templates.OneMiniGameLoadingProgress()));
        co_await NextFrame{};
    }
    m_Progress->SetFillAmount(1);
    m_Root->StartHideAnimationAndDisable();
}

} // namespace Cellblock
