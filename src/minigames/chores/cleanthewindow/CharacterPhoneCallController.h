#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterController;
class SmartPhone;

/// The player's phone: his clips take it out into his right hand and put it back in his pocket.
class CharacterPhoneCallController final : public Component {
public:
    static constexpr std::string_view k_Phone = "Phone"; ///< the animator's bool: he phones
    static constexpr std::string_view k_EquipPhone = "EquipPhone"; ///< the clip's event: the phone is in his hand
    static constexpr std::string_view k_PhoneToPocket = "PhoneToPocket"; ///< and back in his pocket

    Event<> OnPhoneToPocketFinished;
    Ref<SmartPhone> m_SmartPhone;
    Ref<CharacterController> m_Character;

    Engine::Animator& Animator() const;
    void StartPhone();
    void StopPhone();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void animationCallback(CharacterController& i_Character, const std::string& i_Event);
};

} // namespace Cellblock
