#include "minigame/characters/AnimatorFloatSetter.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/SteadyBlend.h"

namespace Cellblock {

void AnimatorFloatSetter::SetFloat(const std::string& i_Name, float i_Value, float i_Time) {
    if (!m_Animator) return;
    StopFloat(i_Name);
    const auto set = [this, i_Name](float i_Now) { m_Animator->SetFloat(i_Name, i_Now); };
    m_SetFloatDatas[i_Name] = StartSteadyBlend(*this, m_Animator->GetFloat(i_Name), i_Value, i_Time, set);
}

void AnimatorFloatSetter::OnStart() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
}

} // namespace Cellblock
