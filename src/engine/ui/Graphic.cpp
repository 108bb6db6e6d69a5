/*
 * Looks up the graphic's rectangle when the kept reference is empty, first on creation.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& Graphic::Rectangle() const {
    if (!m_Rectangle) m_Rectangle = RectTransform::Of(Object());
    return *m_Rectangle;
}

void Graphic::OnCreate() {
    Rectangle();
}

} // namespace Engine
