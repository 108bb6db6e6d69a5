/*
 * Keeps one bit mask of ignored layers per layer, so an all-zero table lets every pair meet.
 */
#pragma once

#include "engine/core/Layers.h"

#include <array>

namespace Engine {

/// Which pairs of layers meet; at first all do.
class LayerTable final {
public:
    bool Meet(int i_A, int i_B) const { return !(m_Ignored.at(size_t(i_A)) & Layers::MaskOf(i_B)); }
    void Set(int i_A, int i_B, bool i_Meet) {
        // Written both ways, so Meet can read one side: ignoring 2 and 5 sets bit 5 in entry 2 and
        // bit 2 in entry 5.
        setOneWay(i_A, i_B, i_Meet);
        setOneWay(i_B, i_A, i_Meet);
    }

private:
    void setOneWay(int i_From, int i_To, bool i_Meet) {
        LayerMask& ignored = m_Ignored.at(size_t(i_From));
        ignored = i_Meet ? ignored & ~Layers::MaskOf(i_To) : ignored | Layers::MaskOf(i_To);
    }

    std::array<LayerMask, Layers::k_Count> m_Ignored{};
};

} // namespace Engine
