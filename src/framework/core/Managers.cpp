/*
 * Completes the root object's service references by searching its children, with one call of fill
 * for each service.
 */
#include "framework/core/Managers.h"

#include "framework/core/GameManager.h"
#include "framework/services/HapticManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/SplashScreenManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/engagement/InteractionManager.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {
namespace {

template <class T>
void fill(Ref<T>& io_Reference, const SceneObject& i_Root) {
    // A reference that is already set is kept, so an assignment made elsewhere wins and a repeated
    // Reset leaves it alone. Inactive children are searched too.
    if (!io_Reference) io_Reference = i_Root.GetInChildren<T>(eSearch::IncludeInactive);
}

} // namespace

void ManagersBase::Reset() {
    fill(SplashScreen, Object());
    fill(Ads, Object());
    fill(Analytics, Object());
    fill(RemoteSettings, Object());
    fill(Storage, Object());
    fill(GameManager, Object());
    fill(HapticManager, Object());
    fill(InteractionManager, Object());
}

} // namespace Cellblock
