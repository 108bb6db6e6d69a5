#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws the 3D renderers on and below its object (a figure, a line) at its place among the UI, seen straight on
/// along +z. They are measured in canvas units, so a 1.8 m figure under a scale of 400 stands 720 high.
class ModelView final : public Graphic {
public:
    /// Adds the renderers on and below its object, to be drawn at this place among the UI.
    void Build(UiMesh& i_Mesh) const override;
};

} // namespace Engine
