#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Removes its object after a delay, or when a clip's event or a button says so.
class Destroyer final : public Component {
public:
    float m_Delay = -1; ///< seconds from the first frame; 0 or less is never

    void DestroyGO() { Object().Destroy(); }
    void DisableGO() { Object().SetActive(false); }

protected:
    void OnStart() override {
        if (m_Delay > 0) Object().Destroy(m_Delay);
    }
};

} // namespace Cellblock
