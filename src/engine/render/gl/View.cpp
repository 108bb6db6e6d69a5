#include "engine/render/gl/View.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {

const Mesh& Drawable::PosedMesh() {
    if (!Posed) Posed = Source->PosedMesh();
    return *Posed;
}

} // namespace Engine
