#include "services/remote/GameDataRemoteSettingsBase.h"

#include "framework/config/ConfigNode.h"

namespace Cellblock {

void GameDataRemoteSettingsBase::Init(const std::optional<std::string>& i_JsonString, const Action&) {
    LoadFromGameConfiguration();
    if (i_JsonString) SetJson(*i_JsonString);
}

void GameDataRemoteSettingsBase::SetJson(const std::string& i_JsonString) {
    try {
        readJson(ConfigNode::Parse(i_JsonString, "remote settings"));
    } catch (const std::exception&) {
        // A remote text may be anything: what it could not say keeps its value.
    }
}

} // namespace Cellblock
