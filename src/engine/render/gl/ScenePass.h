#pragma once

#include "engine/render/gl/ShadowPass.h"

namespace Engine {

class ClipRect;
class Outline;

/// Draws one view: shadows, opaque things from near to far, outlines, and transparent things from far to near.
class ScenePass final {
public:
    /// Draws with that GPU, which must outlive it.
    explicit ScenePass(Gpu& io_Gpu) : m_Gpu(io_Gpu) {}

    /// Without a background it draws over what the surface holds, and costs nothing when the view sees nothing.
    void Draw(const View& i_View, const Surface& i_Surface, std::optional<Color> i_Background);

private:
    /// One section of a mesh, or a batch renderer.
    struct Item {
        int Order = 0;
        float Distance = 0;
        Drawable* Shape = nullptr;
        std::size_t Section = 0;
        const Material* Look = nullptr;
        BatchRenderer* Triangles = nullptr;
        const ClipRect* Clip = nullptr;
    };

    void gather(const View& i_View);
    void chooseLamps(const View& i_View);
    void drawSection(const View& i_View, const Item& i_Item);
    /// The options are added to the material's own; unshadowed, a lit one spares the shadow map's taps. What glows all
    /// over looks the same unlit, which costs far less.
    Program& useMaterial(const View& i_View, const Material& i_Material, unsigned i_Options = 0, bool i_IsLit = true);
    void drawOutline(const View& i_View, const Outline& i_Outline, int i_Mark);
    void flushBatch(const View& i_View, const ClipRect* i_Clip = nullptr);

    Gpu& m_Gpu;
    ShadowPass m_Shadows;
    std::vector<Drawable> m_Drawables;
    std::vector<Item> m_Opaque, m_Transparent;
    std::vector<Vec4> m_HidingPlanes; ///< of what fills the view, which hides all beyond it
    std::vector<Program*> m_Prepared; ///< the programs that hold this view's uniforms
    Batch m_Batch;
    int m_LampCount = 0;
    std::array<Vec4, Light::k_MaxVisible> m_LampPlaces;
    std::array<Vec3, Light::k_MaxVisible> m_LampColors;
};

} // namespace Engine
