#pragma once

#include <vector>

namespace Cellblock {

/// Which clips a fighter of the arcade game may play, by their indices in its animator, and how far it reaches.
struct ArcadeMachineFighterAnimationSettings {
    std::vector<int> m_Idles;
    std::vector<int> m_GetHits;
    float AttackDistance = 0; ///< metres
    std::vector<int> m_CreateHitHands;
    std::vector<int> m_CreateHitLegs;
    std::vector<int> m_Walks;

    // Each draws from its list; an empty one gives 0.
    int GetRandomIdle() const { return draw(m_Idles); }
    int GetRandomGetHit() const { return draw(m_GetHits); }
    int GetRandomWalk() const { return draw(m_Walks); }
    int GetRandomHitHand() const { return draw(m_CreateHitHands); }
    int GetRandomHitLeg() const { return draw(m_CreateHitLegs); }
    int GetRandomHit(bool i_IsLeg) const { return i_IsLeg ? GetRandomHitLeg() : GetRandomHitHand(); }

private:
    static int draw(const std::vector<int>& i_Indices);
};

} // namespace Cellblock
