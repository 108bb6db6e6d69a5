/*
 * Activates one of two image objects and deactivates the other on each Set.
 */
#include "framework/widgets/ImageToggle.h"

#include "engine/ui/Image.h"

namespace Cellblock {

void ImageToggle::Set(bool i_State) {
    m_State = i_State;
    OffImage->Object().SetActive(!i_State);
    OnImage->Object().SetActive(i_State);
}

} // namespace Cellblock
