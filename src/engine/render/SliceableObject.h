#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Color32.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class Collider;

/// What a slice did. Front is a new object, on the side that the plane's normal points to; Back is the sliced object,
/// which keeps the rest. Both are null when nothing was cut.
struct SliceResult {
    bool IsSliced = false;
    Ref<SceneObject> Front;
    Ref<SceneObject> Back;
};

using SliceCallback = std::function<void(const SliceResult&)>;

/// One slice, as a sliceable object asks for it.
struct SliceRequest {
    Ref<SceneObject> Object; ///< carries the mesh renderer to be cut
    Plane WorldPlane;
    std::vector<Ref<Collider>> Colliders; ///< cut alike; each becomes a convex hull of its piece
    SliceCallback Callback;
};

/// An object whose closed mesh and colliders can be cut by a plane, again and again. The piece behind the plane stays
/// on the object, so that it can be cut once more; the piece in front is built from m_FrontTemplate (a bare object
/// when it is empty) beside it, at its pose, with its materials, its share of the colliders and a kinematic body.
/// Every slice reports, also one that cut nothing.
class SliceableObject : public Component {
public:
    Template<SceneObject> m_FrontTemplate;
    std::optional<Color32> m_CapTint; ///< of the cut faces; none takes the colour of the cut edges

    /// Whether a slice has been asked for and has not yet reported.
    bool IsSlicePending() const { return m_IsPending; }

protected:
    /// Cuts the object by a plane of the world's and reports through the callback, inside this call; a request made
    /// while another reports is refused with a report that nothing was cut.
    void requestSlice(const Plane& i_WorldPlane, SliceCallback i_Callback);
    /// What to cut: by default this object, the plane and the colliders on this object itself.
    virtual SliceRequest prepareSliceData(const Plane& i_WorldPlane, SliceCallback i_Callback);
    /// After every slice, before its report.
    virtual void sliceFinished(const SliceResult&) {}

private:
    SliceResult slice(const SliceRequest& i_Request);

    bool m_IsPending = false;
};

} // namespace Engine
