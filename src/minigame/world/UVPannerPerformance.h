#pragma once

#include "engine/render/Material.h"
#include "framework/Game.h"

namespace Cellblock {

/// Scrolls one texture of a material, for everything that uses the material.
class UVPannerPerformance final : public Component {
public:
    std::shared_ptr<Engine::Material> Material;
    std::string TextureName{Engine::Material::k_MainTex};
    float AnimationSpeed = 0; ///< texture widths a second
    Vec2 AnimationDir;

protected:
    void OnUpdate() override {
        if (Material) Material->SetTextureOffset(TextureName, m_TextureOffset);
        m_TextureOffset += AnimationDir * AnimationSpeed * Time::Delta();
    }

private:
    Vec2 m_TextureOffset;
};

} // namespace Cellblock
