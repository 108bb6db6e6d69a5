#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// One way in which a prop asks for attention.
class InteractiveAnimationBase : public Component {
public:
    virtual void StartAnimation() {}
    virtual void StopAnimation() {}
};

/// A prop that can ask for attention, in all of its ways at once.
class InteractiveObjectBase : public Component {
public:
    std::vector<Ref<InteractiveAnimationBase>> m_Animations;

    void StartAnimation() {
        for (const auto& animation : m_Animations) animation->StartAnimation();
    }
    void StopAnimation() {
        for (const auto& animation : m_Animations) animation->StopAnimation();
    }
};

} // namespace Cellblock
