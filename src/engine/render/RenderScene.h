#pragma once

#include "engine/core/System.h"
#include "engine/render/ShadowSettings.h"

#include <vector>

namespace Engine {

class BatchRenderer;
class Camera;
class ClipRect;
class Light;
class MeshRenderer;
class Outline;
class Renderer;
class SunLight;

/// Everything enabled that has a part in drawing, each list in the order of enabling.
class RenderScene final : public System {
public:
    /// The running application's, made on first use.
    static RenderScene& Current() { return GetSystem<RenderScene>(); }

    /// Lists an enabled renderer with the meshes or the batches, by its kind.
    void Add(Renderer& i_Renderer);
    /// Takes it off its list; one not listed is left alone.
    void Remove(Renderer& i_Renderer);

    std::vector<MeshRenderer*> m_Meshes;
    std::vector<BatchRenderer*> m_Batches;
    std::vector<Camera*> m_Cameras;
    std::vector<SunLight*> m_Suns;
    std::vector<Light*> m_Lights;
    std::vector<Outline*> m_Outlines;
    std::vector<ClipRect*> m_Clips;
    ShadowSettings m_Shadows;
};

} // namespace Engine
