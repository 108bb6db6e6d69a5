#pragma once

#include "framework/Game.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Cellblock {

/// Makes the noise on the arcade cabinet's display crawl.
class ArcadeScreenAnimation final : public Component {
public:
    Ref<MeshRenderer> m_MeshRenderer;
    float m_DelayToNext = -1; ///< seconds between two shifts; below 0 it shifts every frame

protected:
    void OnUpdate() override;

private:
    float m_DelayToNextNow = 0; ///< seconds since the last shift
};

} // namespace Cellblock
