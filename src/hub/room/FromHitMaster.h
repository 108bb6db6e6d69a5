#pragma once

#include "framework/Game.h"

namespace Cellblock {

class SimpleShowHIdeObject;

/// What the player says on waking from the dream. It goes at a tap, or by itself.
class FromHitMaster final : public Component {
public:
    Ref<SimpleShowHIdeObject> m_Bubble;
    float m_ShowTime = 5; ///< seconds

    void StartSequence();

protected:
    void OnEnable() override;

private:
    void hide();

    bool m_IsWork = false;
};

} // namespace Cellblock
