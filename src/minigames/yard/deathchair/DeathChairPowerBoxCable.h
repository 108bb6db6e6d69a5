#pragma once

#include "minigames/stealth/securitycamera/CutCable.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Cellblock {

/// One cable in the chair's box, coloured by its place in the shuffle.
class DeathChairPowerBoxCable final : public CutCable {
public:
    std::vector<Ref<Engine::Renderer>> m_Renderers; ///< take the cable's colour

    int IndexId() const { return m_IndexId; }
    /// Gives it its index and its colour.
    void Init(int i_IndexId, Color i_Color);

private:
    int m_IndexId = 0;
};

} // namespace Cellblock
