#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The bill of a bid: a copy of the template hops onto the table, and from there to whoever won the round.
class ShellDollarSequence final : public Component {
public:
    struct AnimationData {
        Ref<SceneObject> Target;
        float Time = 0.5f; ///< seconds
        float Power = 0.5f; ///< metres of the hop's height

        /// One hop of the object to the target, if both are set; with `i_Destroy` the object is destroyed on landing.
        void StartAnimation(Ref<SceneObject> i_Object, bool i_Destroy) const;
    };

    Template<> m_DollarPrefab; ///< the bill
    Ref<SceneObject> m_DollarPlace; ///< where the bill's copies are made, and their parent's child
    AnimationData m_TableAnimation;
    AnimationData m_PlayerAnimation;
    AnimationData m_EnemyAnimation;
    Ref<SceneObject> m_CurrentDollar; ///< the bill on the table

    void StartNewBidAnimation();
    void AnimationToPlayer() { sendCurrent(m_PlayerAnimation); }
    void AnimationToEnemy() { sendCurrent(m_EnemyAnimation); }

private:
    void sendCurrent(const AnimationData& i_Animation);
};

} // namespace Cellblock
