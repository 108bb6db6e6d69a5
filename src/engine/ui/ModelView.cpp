/*
 * Leaves the drawing to the mesh by passing it the object.
 */
#include "engine/ui/ModelView.h"

#include "engine/ui/drawing/UiMesh.h"

namespace Engine {

void ModelView::Build(UiMesh& i_Mesh) const {
    i_Mesh.AddModels(Object());
}

} // namespace Engine
