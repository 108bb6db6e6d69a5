#pragma once

#include "framework/Game.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// Shows one of two images.
class ImageToggle final : public Component {
public:
    Ref<Image> OnImage;
    Ref<Image> OffImage;

    bool State() const { return m_State; }
    void Set(bool i_State);
    void Toggle() { Set(!m_State); }

private:
    bool m_State = false;
};

} // namespace Cellblock
