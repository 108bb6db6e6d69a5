/*
 * Lists the outside service interfaces that can be looked up by name, each with a k_Version member
 * that asks the SDK layer when it is read, not when the list is built.
 */
#include "framework/util/GameTypes.h"

#include "sdk/Services.h"

namespace Cellblock {
namespace {

/// An outside service's interface, with the version of whatever implements it.
GameType outsideService(std::string i_Name, std::string i_Service) {
    return {std::move(i_Name), {{"k_Version", [i_Service] { return Sdk::VersionOf(i_Service); }}}};
}

} // namespace

const std::vector<GameType>& GameTypes() {
    // Built once, on the first call, so pointers to its entries stay valid afterwards.
    static const std::vector<GameType> k_Types{
        outsideService("Cellblock::Sdk::AdMediation", "MAX"),
        outsideService("Cellblock::Sdk::DesignAnalytics", "GameAnalytics"),
        outsideService("Cellblock::Sdk::Attribution", "AppsFlyer"),
        outsideService("Cellblock::Sdk::MobileAnalytics", "AppMetrica"),
        outsideService("Cellblock::Sdk::Social", "Facebook"),
    };
    return k_Types;
}

} // namespace Cellblock
