#pragma once

#include "framework/Game.h"
#include "framework/config/RangeValue.h"

namespace Cellblock {

/// An alarm lamp that blinks for as long as it is enabled, on and off for times drawn afresh each time.
class MasterThiefLight final : public Component {
public:
    Ref<SceneObject> m_Root; ///< what is switched on and off: a child, never this object
    RangeValue m_TimeEnable{0.2f, 0.4f}; ///< seconds on
    RangeValue m_TimeDisable{0.1f, 0.3f}; ///< seconds off

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine blink();
};

} // namespace Cellblock
