#include "services/settings/AnalyticsEditor.h"

#include "framework/core/Managers.h"
#include "services/analytics/AnalyticsManager.h"

namespace Cellblock {
namespace {

void stopUsing(eAnalyticsServices i_Service) {
    eAnalyticsServices& services = Managers::Instance().Analytics->AnalyticsServices;
    services = Without(services, i_Service);
}

} // namespace

void AnalyticsEditor::DeleteFirebaseAnalyticsPlugins() const {
    stopUsing(eAnalyticsServices::Firebase);
}

void AnalyticsEditor::DeleteGoogleAnalyticsPlugins() const {
    stopUsing(eAnalyticsServices::GoogleAnalytics);
}

void AnalyticsEditor::DeleteFacebookAnalyticsPlugins() const {
    stopUsing(eAnalyticsServices::Facebook);
}

} // namespace Cellblock
