#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The jail of `FreeRun`.
class FreeRunJail final : public Component {
public:
    enum class eEnterType { Room, Yard };

    /// Where the player comes from.
    static inline Global<eEnterType> s_EnterType;

    static void ClearDatas() { s_EnterType = eEnterType::Room; }
};

} // namespace Cellblock
