#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Where the scene is seen from, for whatever turns to face the viewer.
struct Viewpoint {
    Vec3 Position{0};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
};

/// A renderer that makes its triangles whenever it is drawn, and at no other time.
class BatchRenderer : public Renderer {
public:
    /// An overlay gives screen pixels and is drawn after every camera and effect, by m_SortingOrder and then in the
    /// order of enabling. Anything else gives world positions and is drawn among the transparent things of the cameras
    /// that see its layer.
    virtual bool IsOverlay() const { return false; }
    /// Adds this frame's triangles. It must not enable, disable or destroy anything.
    virtual void Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) = 0;
    /// The world point by whose distance it is sorted; its object's position unless overridden.
    virtual Vec3 SortingPoint() const;

protected:
    /// The style that the first material asks for.
    BatchStyle materialStyle() const;
};

} // namespace Engine
