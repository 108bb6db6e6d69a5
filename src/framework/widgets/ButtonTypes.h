#pragma once

namespace Cellblock {

/// Where a pressed button's scale comes from: the configuration, or the button's own `CustomScale`.
enum class eButtonScaleSizeType { Default, CustomScale };
enum class eButtonState { Normal, Disabled };
enum class eButtonInteractivityChangeReason { Manual, Reset, RV_Availability };
/// Only `ColorMultiply` does anything.
enum class eExtendedButtonModuleType { ColorMultiply, ColorSet, SpriteSwap };

} // namespace Cellblock
