#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A callback that may outlive its owner: it calls a method of the owner, or any function, only while the owner lives.
/// `player.StartMove(path, true, Bound(*this, &Errand::arrivedCallback))`
template <class Owner, class Callback>
Action Bound(Owner& i_Owner, Callback i_Callback) {
    return [owner = Ref<Owner>(i_Owner), i_Callback] {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            (owner.Get()->*i_Callback)();
        } else {
            i_Callback();
        }
    };
}

} // namespace Cellblock
