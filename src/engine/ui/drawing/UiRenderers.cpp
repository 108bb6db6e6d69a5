/*
 * Feeds UI graphics into a batch through UiMesh, either a whole canvas layer or one graphic
 * standing alone. For each graphic, Fill picks a painting resolution, calls Begin, adds the cuts
 * of its masks if it has any, and lets the graphic build itself. Resolutions move in coarse steps,
 * so that small changes of scale or distance keep asking for the same painted pixels.
 */
#include "engine/ui/drawing/UiRenderers.h"

#include "engine/core/Display.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float k_NearestDepth = 0.5f; ///< metres; anything nearer is painted no finer
constexpr float k_DefaultFieldOfView = 60;

// Both Fill methods skip a graphic for which this is zero, before its logarithm is taken.
float scaleOf(const Graphic& i_Graphic) {
    const Vec3 scale = glm::abs(i_Graphic.Object().WorldScale());
    return std::max(scale.x, scale.y);
}

/// The canvas's own scale through a pop or a pulse; doublings of it for what is far larger or smaller.
float pixelsPerUnitOnScreen(const Graphic& i_Graphic, float i_CanvasScale) {
    const float relative = std::max(scaleOf(i_Graphic) / i_CanvasScale, 0.5f);
    // A relative scale of 1.3 rounds to 1 and one of 1.5 to 2; the floor above stops at half.
    return i_CanvasScale * std::exp2(std::round(std::log2(relative)));
}

/// In steps of half a doubling, so that a moving camera seldom has anything painted anew.
float pixelsPerUnitInScene(const Graphic& i_Graphic, const Viewpoint& i_Viewpoint) {
    const Ref<Camera> camera = Camera::Main();
    const float depth = std::max(Distance(i_Graphic.Object().Position(), i_Viewpoint.Position), k_NearestDepth);
    const float halfHeight =
        camera && camera->m_IsOrthographic
            ? camera->m_OrthographicSize
            : depth * std::tan((camera ? camera->FieldOfView() : k_DefaultFieldOfView) / 2 * k_DegToRad);
    // The screen's height in pixels over the height in world units that is visible at this
    // distance, times the graphic's scale.
    const float exact = scaleOf(i_Graphic) * Display::Size().y / (2 * halfHeight);
    // Rounds up: 100 gives 6.64 doublings, raised to 7, so 128.
    return std::exp2(std::ceil(std::log2(exact) * 2) / 2);
}

} // namespace

CanvasRenderer::CanvasRenderer(Canvas& i_Canvas) : m_Canvas(i_Canvas) {}

bool CanvasRenderer::IsOverlay() const {
    return Canvas::RootOf(Object())->RenderMode() != eRenderMode::World;
}

void CanvasRenderer::Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) {
    const bool isOnScreen = IsOverlay();
    const float canvasScale = m_Canvas->ScaleFactor();
    m_Contents.Collect(*m_Canvas);
    for (const CanvasContents::Item& item : m_Contents.Items) {
        const Graphic& graphic = *item.Shown;
        if (item.Alpha <= 0 || scaleOf(graphic) == 0) continue;
        m_Mesh.Begin(i_Batch, graphic, item.Alpha,
                     isOnScreen ? pixelsPerUnitOnScreen(graphic, canvasScale)
                                : pixelsPerUnitInScene(graphic, i_Viewpoint));
        // Must follow Begin, which clears the cuts. Going outwards through the chain leaves only
        // what lies inside all the nested masks.
        for (int mask = item.Mask; mask != CanvasContents::k_NoMask; mask = m_Contents.Masks[mask].Outer)
            m_Mesh.CutTo(*m_Contents.Masks[mask].Mask);
        graphic.Build(m_Mesh);
    }
}

GraphicRenderer::GraphicRenderer(Graphic& i_Graphic) : m_Graphic(i_Graphic) {}

void GraphicRenderer::Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) {
    if (!m_Graphic || !m_Graphic->IsEnabled() || scaleOf(*m_Graphic) == 0) return;
    // Full alpha and no cuts, as no canvas contents are collected here.
    m_Mesh.Begin(i_Batch, *m_Graphic, 1, pixelsPerUnitInScene(*m_Graphic, i_Viewpoint));
    m_Graphic->Build(m_Mesh);
}

} // namespace Engine
