#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterController;
class SkinBase;

/// The body of a person: it owns the skin and the animator. It shares its object with one `CharacterController`.
class CharacterBase final : public Component {
public:
    Ref<SkinBase> m_SkinBase;
    Ref<Engine::Animator> m_Animator;
    Ref<CharacterController> m_CharacterController;

    Ref<SkinBase> Skin() const { return m_SkinBase; }
    Engine::Animator& Animator() const { return *m_Animator; }

    /// Changes outfit. The controller's `SkinUpdated` follows at once if the present skin has that outfit, and
    /// otherwise at the end of the frame, with a new skin in its place.
    void SetSkin(const std::string& i_Name);

protected:
    void OnEnable() override;

private:
    Routine rebind();
    void animationEventCallback(const std::string& i_Name);
};

} // namespace Cellblock
