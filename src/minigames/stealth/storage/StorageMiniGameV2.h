#pragma once

#include "minigames/stealth/storage/StoragePartBase.h"

namespace Cellblock {

class StorageCopV2;

/// The storage room with a seated cop: the PIN is on the computer from the start, but walking into his watched area
/// fails at once, until the player has knocked him out.
class StorageMiniGameV2 final : public StoragePartBase {
public:
    Ref<StorageCopV2> m_Cop;
    Ref<TriggerGameObject> m_CopLookTrigger; ///< the same trigger as the cop's

protected:
    void OnEnable() override;
    void startVariant() override;
    void fail() override;

private:
    void copLookTriggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTrigger, SceneObject& i_Target);
};

} // namespace Cellblock
