#pragma once

#include "framework/Game.h"

#include <functional>

namespace Cellblock {

/// One of the candidates, drawn in proportion to its integer weight; null when none has any.
template <class List, class Weight>
const typename List::value_type* WeightedPick(const List& i_Candidates, Weight i_Weight) {
    int sum = 0;
    for (const auto& candidate : i_Candidates) sum += std::invoke(i_Weight, candidate);

    int draw = Random::Range(0, sum);
    for (const auto& candidate : i_Candidates) {
        draw -= std::invoke(i_Weight, candidate);
        if (draw < 0) return &candidate;
    }
    return nullptr;
}

} // namespace Cellblock
