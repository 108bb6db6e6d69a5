#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

/// A button for each kind of haptic. The first button below it plays the first kind; the others are made beside it.
class HapticsDemo final : public Component {
public:
    Ref<Button> OriginalButton; ///< found at the first frame
    Template<Button> m_ButtonTemplate; ///< makes a copy of it

protected:
    void OnStart() override;
};

} // namespace Cellblock
