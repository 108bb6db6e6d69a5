#pragma once

#include "framework/Game.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// Blends the weights of an animator's layers at a steady rate.
class AnimatorWeightSetter final : public Component {
public:
    Ref<Animator> m_Animator; ///< the one on this object, if still null at the first frame

    /// Replaces the layer's running blend. On an inactive object the weight is set at once.
    void SetWeight(int i_LayerIndex, float i_Value, float i_Time);
    /// Stops the layer's blend and forgets it.
    void StopWeight(int i_LayerIndex);

protected:
    void OnStart() override;

private:
    /// One layer's blend.
    struct SetWeighData {
        int LayerIndex;
        RoutineHandle Sequence;
    };

    std::vector<SetWeighData> m_SetWeightDatas; ///< at most one a layer
};

} // namespace Cellblock
