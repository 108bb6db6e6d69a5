#pragma once

#include "engine/render/BatchRenderer.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/drawing/UiMesh.h"

namespace Engine {

/// Draws one canvas layer. Its canvas adds it.
class CanvasRenderer final : public BatchRenderer {
public:
    explicit CanvasRenderer(Canvas& i_Canvas);

    bool IsOverlay() const override;
    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

private:
    Ref<Canvas> m_Canvas;
    CanvasContents m_Contents;
    UiMesh m_Mesh;
};

/// Draws one graphic that stands in the 3D scene by itself. The graphic adds it.
class GraphicRenderer final : public BatchRenderer {
public:
    explicit GraphicRenderer(Graphic& i_Graphic);

    void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) override;

private:
    Ref<Graphic> m_Graphic;
    UiMesh m_Mesh;
};

} // namespace Engine
