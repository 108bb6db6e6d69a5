/*
 * Switches the computer between its two pages with one flag, so when both roots are set, showing
 * one page hides the other.
 */
#include "minigames/stealth/storage/StoragePC.h"

#include "ui/screens/FormattedText.h"

namespace Cellblock {

void StoragePC::ShowLogin() {
    show(false);
}

void StoragePC::ShowPinCode() {
    show(true);
}

void StoragePC::SetPinCode(const std::string& i_Code) {
    if (m_PincodeText) m_PincodeText->SetFormatText(i_Code);
}

void StoragePC::show(bool i_IsPinCode) {
    if (m_LoginRoot) m_LoginRoot->SetActive(!i_IsPinCode);
    if (m_PinCodeRoot) m_PinCodeRoot->SetActive(i_IsPinCode);
}

} // namespace Cellblock
