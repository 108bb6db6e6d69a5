#pragma once

#include "minigame/world/ButtonGO.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// A key of the storage keypad; its label is what it types.
class StoragePinCodeButton final : public ButtonGO {
public:
    Ref<Label> m_Text;

    /// The label's text, or nothing without a label.
    std::string Text() const;
};

} // namespace Cellblock
