/*
 * Reads a key's text from its label on each call, so a changed label changes what the key types.
 */
#include "minigames/stealth/storage/StoragePinCodeButton.h"

#include "engine/ui/Label.h"

namespace Cellblock {

std::string StoragePinCodeButton::Text() const {
    return m_Text ? m_Text->Text() : std::string();
}

} // namespace Cellblock
