#pragma once

#include "framework/Game.h"

#include <map>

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
    void StopFloat(const std::string& i_Name) { m_SetFloatDatas[i_Name].Stop(); }

protected:
    void OnStart() override;

private:
    std::map<std::string, RoutineHandle> m_SetFloatDatas;
};

} // namespace Cellblock
