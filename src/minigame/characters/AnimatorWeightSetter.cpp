/*
 * Runs steady blends on animator layer weights, keyed by layer index, with a list of handles
 * through which a later call can stop an earlier one.
 */
#include "minigame/characters/AnimatorWeightSetter.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/SteadyBlend.h"

namespace Cellblock {

void AnimatorWeightSetter::SetWeight(int i_LayerIndex, float i_Value, float i_Time) {
    if (!m_Animator) return;
    // Stopping first keeps two blends from writing one layer; the new one starts from the weight
    // reached so far.
    StopWeight(i_LayerIndex);
    const auto set = [this, i_LayerIndex](float i_Weight) { m_Animator->SetLayerWeight(i_LayerIndex, i_Weight); };
    m_SetWeightDatas.push_back(
        {i_LayerIndex, StartSteadyBlend(*this, m_Animator->LayerWeight(i_LayerIndex), i_Value, i_Time, set)});
}

void AnimatorWeightSetter::StopWeight(int i_LayerIndex) {
    // A blend that has run out keeps its entry until the layer is next set or stopped.
    std::erase_if(m_SetWeightDatas, [&](SetWeighData& io_Data) {
        if (io_Data.LayerIndex != i_LayerIndex) return false;
        io_Data.Sequence.Stop();
        return true;
    });
}

void AnimatorWeightSetter::OnStart() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
}

} // namespace Cellblock
