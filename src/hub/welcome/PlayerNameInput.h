#pragma once

#include "framework/Game.h"

namespace Engine {
class TextField;
} // namespace Engine

namespace Cellblock {

/// Binds a text field to the player's stored name.
class PlayerNameInput final : public Component {
public:
    Ref<TextField> m_Input; ///< the object's own when unset

    /// Stores the name as it is being typed.
    void InputValueChangedCallback();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void endEditCallback();
    void showStoredName();
};

} // namespace Cellblock
