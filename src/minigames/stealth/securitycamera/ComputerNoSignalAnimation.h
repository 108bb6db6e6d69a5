#pragma once

#include "framework/Game.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Cellblock {

/// Makes static of a monitor's texture by jerking it about.
class ComputerNoSignalAnimation final : public Component {
public:
    Ref<MeshRenderer> m_MeshRenderer;
    float m_DelayToNext = -1; ///< seconds between jumps

protected:
    void OnUpdate() override;

private:
    float m_DelayToNextNow = 0; ///< seconds since the last jump
};

} // namespace Cellblock
