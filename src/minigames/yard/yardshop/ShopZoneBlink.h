#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class MeshRenderer;
}

namespace Cellblock {

/// A zone's highlight that pulses between two colours: good where a bill may go, bad where it may not.
class ShopZoneBlink final : public Component {
public:
    struct BlinkData {
        Color Start;
        Color Finish;
        float Time = 0.2f; ///< seconds of one way
    };

    Ref<Engine::MeshRenderer> m_MeshRenderer; ///< active only while blinking
    BlinkData m_GoodBlink;
    BlinkData m_BadBlink;

    bool IsBlink() const { return m_IsBlink; }
    void startBlink(const BlinkData& i_Data);
    void StopBlink();

private:
    Tween m_Tween;
    bool m_IsBlink = false;
};

} // namespace Cellblock
