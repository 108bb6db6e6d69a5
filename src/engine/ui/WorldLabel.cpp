/*
 * Gives a label its own GraphicRenderer in place of a canvas, and passes the sorting order on to
 * it.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/drawing/UiRenderers.h"

namespace Engine {

void WorldLabel::SetSortingOrder(int i_Order) {
    m_SortingOrder = i_Order;
    // Until OnCreate there is no renderer to tell; the stored order reaches it there.
    if (m_Renderer) m_Renderer->m_SortingOrder = i_Order;
}

void WorldLabel::OnCreate() {
    Label::OnCreate();
    m_Renderer = Object().Add<GraphicRenderer>(*this);
    m_Renderer->m_SortingOrder = m_SortingOrder;
}

} // namespace Engine
