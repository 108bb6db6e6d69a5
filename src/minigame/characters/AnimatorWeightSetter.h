#pragma once

#include "framework/Game.h"

#include <map>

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
    void StopWeight(int i_LayerIndex) { m_SetWeightDatas[i_LayerIndex].Stop(); }

protected:
    void OnStart() override;

private:
    std::map<int, RoutineHandle> m_SetWeightDatas;
};

} // namespace Cellblock
