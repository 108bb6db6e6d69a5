#pragma once

#include "framework/Game.h"

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Cellblock {

/// Scrolls a texture by moving the texture coordinates of its own copy of a mesh.
class UVPanner final : public Component {
public:
    float AnimationSpeed = 0; ///< texture widths a second
    Vec2 UVPanDirection;
    Vec2 UVScale{1};
    Ref<MeshRenderer> MeshFilter;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

} // namespace Cellblock
