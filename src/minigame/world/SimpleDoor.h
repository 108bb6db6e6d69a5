/*
 * Opens and shuts a door through one animator bool, which is also where IsOpen reads the state.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "framework/Game.h"

namespace Cellblock {

/// A door that its animator opens and shuts.
class SimpleDoor final : public Component {
public:
    // Has to be set before the door is queried or moved.
    Ref<Animator> m_Animator;
    // When false, m_ValueInStart is ignored and the animator's own starting value stands.
    bool m_SetValueInStart = false;
    bool m_ValueInStart = false;

    bool IsOpen() const { return m_Animator->GetBool(k_IsOpen); }
    void SetIsOpen(bool i_IsOpen) { m_Animator->SetBool(k_IsOpen, i_IsOpen); }

protected:
    void OnStart() override {
        if (m_SetValueInStart) SetIsOpen(m_ValueInStart);
    }

private:
    static constexpr const char* k_IsOpen = "IsOpen";
};

} // namespace Cellblock
