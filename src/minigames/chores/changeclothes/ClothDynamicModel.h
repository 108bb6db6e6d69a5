#pragma once

#include "framework/Game.h"

namespace Engine {
class Renderer;
class Texture;
} // namespace Engine

namespace Cellblock {

/// Gives a loose suit the cloth of the outfit that the player wears today.
class ClothDynamicModel final : public Component {
public:
    struct TexureData {
        std::string PlayerSkinName;
        std::shared_ptr<Engine::Texture> Texture;
    };

    Ref<Renderer> m_Renderer;
    std::vector<TexureData> m_TexureDatas;

protected:
    void OnStart() override;
};

} // namespace Cellblock
