#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class TriggerGameObject;

/// Keeps an animator's bool true while a trigger is occupied.
class TriggerActivateAnimator final : public Component {
public:
    Ref<Animator> m_Animator;
    std::string m_BoolAnimatorName;
    Ref<TriggerGameObject> m_TriggerGameObject;

protected:
    void OnEnable() override;

private:
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
};

} // namespace Cellblock
