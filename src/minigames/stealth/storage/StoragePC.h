#pragma once

#include "framework/Game.h"

namespace Cellblock {

class FormattedText;

/// The storage room's computer: a login page, or a page that shows the keypad's PIN.
class StoragePC final : public Component {
public:
    Ref<SceneObject> m_LoginRoot;
    Ref<SceneObject> m_PinCodeRoot;
    Ref<FormattedText> m_PincodeText; ///< its pattern takes the PIN

    void ShowLogin();
    void ShowPinCode();
    void SetPinCode(const std::string& i_Code);

protected:
    void OnStart() override { ShowLogin(); }

private:
    void show(bool i_IsPinCode);
};

} // namespace Cellblock
