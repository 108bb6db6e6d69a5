#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

/// On a camera: blurs what it has drawn, across and then down. Overlays stay sharp.
class BlurEffect : public Component {
public:
    /// Its "_KernelSize" is the blur's radius in pixels of a screen 1080 wide. Without a material nothing is blurred.
    std::shared_ptr<Material> m_Material;
};

} // namespace Engine
