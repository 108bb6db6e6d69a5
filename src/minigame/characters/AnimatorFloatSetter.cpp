/*
 * Runs steady blends on animator parameters, keyed by name, with a list of handles through which a
 * later call can stop an earlier one.
 */
#include "minigame/characters/AnimatorFloatSetter.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/SteadyBlend.h"

namespace Cellblock {

void AnimatorFloatSetter::SetFloat(const std::string& i_Name, float i_Value, float i_Time) {
    if (!m_Animator) return;
    // Stopping first keeps two blends from writing one parameter; the new one starts from the
    // value reached so far.
    StopFloat(i_Name);
    // The name is captured by copy because the blend outlives this call.
    const auto set = [this, i_Name](float i_Now) { m_Animator->SetFloat(i_Name, i_Now); };
    m_SetFloatDatas.push_back({i_Name, StartSteadyBlend(*this, m_Animator->GetFloat(i_Name), i_Value, i_Time, set)});
}

void AnimatorFloatSetter::StopFloat(const std::string& i_Name) {
    std::erase_if(m_SetFloatDatas, [&](SetFloatData& io_Data) {
        if (io_Data.Name != i_Name) return false;
        io_Data.Sequence.Stop();
        return true;
    });
}

void AnimatorFloatSetter::OnStart() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
}

} // namespace Cellblock
