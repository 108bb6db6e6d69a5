/*
 * Draws a sprite on a rectangle centred on its object, through a GraphicRenderer that it adds to
 * that object when created.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/drawing/UiRenderers.h"

namespace Engine {

void SpriteRenderer::SetSortingOrder(int i_Order) {
    m_SortingOrder = i_Order;
    // Before OnCreate there is no renderer; the order stored above is handed over there.
    if (m_Renderer) m_Renderer->m_SortingOrder = i_Order;
}

void SpriteRenderer::Build(UiMesh& i_Mesh) const {
    const SpriteArt* art = m_Sprite.Art();
    if (!art) return;
    const Rect area{-m_Size / 2.f, m_Size / 2.f};
    // At 1000 units per metre, one unit of border comes out 0.001 metres wide.
    i_Mesh.AddSprite(m_Sprite, m_PreserveAspect && art->Border == 0 ? FitInside(area, art->Size) : area, Color(),
                     1 / m_UnitsPerMetre);
}

void SpriteRenderer::OnCreate() {
    m_Renderer = Object().Add<GraphicRenderer>(*this);
    m_Renderer->m_SortingOrder = m_SortingOrder;
}

} // namespace Engine
