#pragma once

#include "framework/Game.h"
#include "minigame/characters/CharacterBase.h"

#include <optional>

namespace Engine {
class Animator;
class Ragdoll;
} // namespace Engine

namespace Cellblock {

/// The behaviour of a person, and the base of all of them: skin changes, ragdoll deaths and animation events.
class CharacterController : public Component {
public:
    /// The push that sends a dying character flying.
    struct DieForceData {
        float Force = 0; ///< newtons on each limb
        float ForceY = 0; ///< for the caller to add to the y of `Dir`
        float Time = 0; ///< seconds
        Vec3 Dir;
    };

    Event<CharacterController&> OnSkinUpdated;
    /// Raised by the animation event "TakeObject".
    Event<CharacterController&> OnTakeObject;
    /// Raised by every animation event, with its name.
    Event<CharacterController&, const std::string&> OnAnimationV1;

    Ref<Cellblock::CharacterBase> m_Character;

    Cellblock::CharacterBase& CharacterBase() const { return *m_Character; }
    Ref<SkinBase> Skin() const { return m_Character->Skin(); }
    Engine::Animator& Animator() const { return m_Character->Animator(); }

    /// Gets up again, and fires the trigger "Reset".
    virtual void ResetRagdoll();
    /// Goes limp, and fires the trigger "Dead".
    virtual void StartRagdoll(std::optional<DieForceData> i_DieForceData = {});
    /// The skin has changed: an override puts its props back on the new anchors.
    virtual void SkinUpdated() { OnSkinUpdated.Raise(*this); }
    virtual void AnimationEvent(const std::string& i_Name);

private:
    Ref<Ragdoll> ragdoll() const;
};

} // namespace Cellblock
