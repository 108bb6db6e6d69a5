#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Cellblock {

class DeathChairPowerBoxCable;

/// The electric chair's box of cables. It shuffles and colours them when it starts; its legend shows the colours of
/// the cables to cut, which are the first of the shuffled indices.
class DeathChairPowerBox final : public Component {
public:
    static inline Global<Event<DeathChairPowerBox&, DeathChairPowerBoxCable&>> OnWrongCuted;

    std::vector<Ref<DeathChairPowerBoxCable>> m_DeathChairPowerBoxCables; ///< every cable below the box when empty
    std::vector<Ref<Engine::Renderer>> m_CorrectCables; ///< the legend: one swatch for each cable to cut
    std::vector<Color> m_CableColors; ///< by index; at least one for each cable

    /// Every cable to cut has been cut, whatever else was.
    bool IsCompleted() const;
    /// Cuts the whole cable under the pointer, if there is one, and calls back by whether it was right.
    void TryToCut(const Action& i_WrongCut, const Action& i_CorrectCut);

protected:
    void OnStart() override;
};

} // namespace Cellblock
