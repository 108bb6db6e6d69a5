#pragma once

#include "engine/render/BatchRenderer.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/drawing/UiMesh.h"

namespace Engine {

/// Draws one canvas layer. Its canvas adds it.
class CanvasRenderer final : public BatchRenderer {
public:
    /// Draws that canvas and what belongs to its layer.
    explicit CanvasRenderer(Canvas& i_Canvas);

    /// Whether its canvas lies over the screen rather than in the scene.
    bool IsOverlay() const override;
    /// Adds the layer's graphics to the batch, in drawing order.
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

private:
    Ref<Canvas> m_Canvas;
    CanvasContents m_Contents;
    UiMesh m_Mesh;
};

/// Draws one graphic that stands in the 3D scene by itself. The graphic adds it.
class GraphicRenderer final : public BatchRenderer {
public:
    /// Draws that graphic alone.
    explicit GraphicRenderer(Graphic& i_Graphic);

    /// Adds the graphic to the batch, seen from the viewpoint.
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

private:
    Ref<Graphic> m_Graphic;
    UiMesh m_Mesh;
};

} // namespace Engine
