/*
 * Builds one arrow per target under a common root, and shows or hides that root as a whole. Starts
 * of a marker's part or of a mini-game hide it, but only the completion of a marker's part, or
 * enabling this component again, brings it back.
 */
#include "hub/freerun/ArrowsRootController.h"

#include "hub/freerun/ArrowFreeRunMission.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void ArrowsRootController::OnEnable() {
    Listen(MarkerDay6::OnStarted, [this](Day6MiniGamePartBase&) { hideCallback(); });
    Listen(MiniGameBase::OnMiniGameStart, [this](MiniGameBase&) { hideCallback(); });
    Listen(MarkerDay6::OnCompleted, [this](Day6MiniGamePartBase&) { showCallback(); });
    showCallback();
}

void ArrowsRootController::Init(const std::vector<Ref<SceneObject>>& i_Yellows,
                                const std::vector<Ref<SceneObject>>& i_Greens) {
    // Arrows of an earlier call are removed first, so repeated calls don't pile them up.
    ExtensionMethodsV2::RemoveAllChild(m_Root->Object());
    for (const Ref<SceneObject>& target : i_Yellows) Instantiate(m_YellowArrowPrefab, &m_Root->Object()).Init(target);
    for (const Ref<SceneObject>& target : i_Greens) Instantiate(m_GreenArrowPrefab, &m_Root->Object()).Init(target);
}

void ArrowsRootController::hideCallback() {
    m_Root->StartHideAnimationAndDisable();
}

void ArrowsRootController::showCallback() {
    // The root may have been disabled by the hide animation, so it is made active before the show
    // animation starts.
    m_Root->Object().SetActive(true);
    m_Root->StartShowAnimation();
}

} // namespace Cellblock
