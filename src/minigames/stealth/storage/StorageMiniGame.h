#pragma once

#include "minigames/stealth/storage/StoragePartBase.h"

namespace Cellblock {

class StorageCop;

/// The storage room with a walking cop: the computer shows the PIN only while he stands at it, and he never catches
/// the player; running out of attempts makes him scream.
class StorageMiniGame final : public StoragePartBase {
public:
    Ref<StorageCop> m_Cop;

protected:
    void fail() override;
};

} // namespace Cellblock
