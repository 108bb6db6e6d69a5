#include "services/settings/AdsMediationEditor.h"

#include "sdk/Platform.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {

int AdsMediationEditor::MaxContinueAmount() const {
    return RemoteSettings().MaxContinueAmount.Value();
}

const std::string& AdsMediationEditor::IronSourceAppId() const {
    return Sdk::k_Platform == Sdk::ePlatform::Android ? IronSourceAndroidID : IronSourceAppleID;
}

} // namespace Cellblock
