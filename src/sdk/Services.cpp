/*
 * Binds each service interface to its local implementation, which is fetched as an engine system,
 * so that callers need to know the interfaces alone. VersionOf answers from a table fixed at
 * compile time.
 */
#include "sdk/Services.h"

#include "sdk/local/LocalAdNetwork.h"
#include "sdk/local/LocalAnalytics.h"

namespace Cellblock::Sdk {

using Engine::GetSystem;

AdMediation& Ads() {
    return GetSystem<LocalAdNetwork>();
}

DesignAnalytics& Design() {
    return GetSystem<LocalDesignAnalytics>();
}

Attribution& Installs() {
    return GetSystem<LocalAttribution>();
}

MobileAnalytics& Mobile() {
    return GetSystem<LocalMobileAnalytics>();
}

Social& SocialNetwork() {
    return GetSystem<LocalSocial>();
}

std::string VersionOf(std::string_view i_Name) {
    constexpr std::pair<std::string_view, std::string_view> k_Versions[] = {
        {"MAX", LocalAdNetwork::k_Version},         {"GameAnalytics", LocalDesignAnalytics::k_Version},
        {"AppsFlyer", LocalAttribution::k_Version}, {"AppMetrica", LocalMobileAnalytics::k_Version},
        {"Facebook", LocalSocial::k_Version},
    };
    // The match is exact and case-sensitive, so "max" finds nothing and falls through to the empty
    // string.
    for (const auto& [name, version] : k_Versions)
        if (name == i_Name) return std::string(version);
    return {};
}

} // namespace Cellblock::Sdk
