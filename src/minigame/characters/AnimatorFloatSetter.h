#pragma once

#include "framework/Game.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// Blends an animator's float parameters at a steady rate.
class AnimatorFloatSetter final : public Component {
public:
    Ref<Animator> m_Animator; ///< the one on this object, if still null at the first frame

    /// Replaces the parameter's running blend. On an inactive object the value is set at once.
    void SetFloat(const std::string& i_Name, float i_Value, float i_Time);
    /// Stops the parameter's blend and forgets it.
    void StopFloat(const std::string& i_Name);

protected:
    void OnStart() override;

private:
    /// One parameter's blend.
    struct SetFloatData {
        std::string Name;
        RoutineHandle Sequence;
    };

    std::vector<SetFloatData> m_SetFloatDatas; ///< at most one a parameter
};

} // namespace Cellblock
