#pragma once

#include "engine/ui/Label.h"

namespace Engine {

class GraphicRenderer;

/// A label that stands in the 3D scene with no canvas, readable when looking along its +z. Its font size and
/// rectangle are in metres: 0.25 and 100 x 100 (so no wrapping) unless set.
class WorldLabel final : public Label {
public:
    WorldLabel() { m_Style.Size = 0.25f; }

    /// Among see-through things in the scene, higher draws later.
    int SortingOrder() const { return m_SortingOrder; }
    /// Sets the order, at once for the renderer that draws it.
    void SetSortingOrder(int i_Order);

protected:
    void OnCreate() override;

private:
    int m_SortingOrder = 0;
    Ref<GraphicRenderer> m_Renderer;
};

} // namespace Engine
