#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// On the arms' animated object: passes on the events of their clips, by name.
class HitMasterArmsAnimatorEvents final : public Component {
public:
    Event<const std::string&> OnAnimationEvent;

    /// The clips call it.
    void AnimationEvent(const std::string& i_Name) { OnAnimationEvent.Raise(i_Name); }
};

} // namespace Cellblock
