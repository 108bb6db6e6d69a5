#pragma once

#include "content/kit/FigureRig.h"
#include "content/kit/Outfit.h"
#include "engine/render/MeshBuilder.h"

namespace Cellblock {

/// Builds a figure's mesh in figure space. Everything is modelled on the common body at rest: the outfit's belly and
/// muscle are added at the end, to the body and all that it wears alike. Yaws are degrees from the front to the right.
class FigureSculptor final {
public:
    struct SurfacePoint {
        Vec3 Position;
        Vec3 Normal;
    };
    /// Seen from outside with v running up, u runs the way yaw grows. Both go from 0 to 1.
    using Surface = std::function<SurfacePoint(float i_U, float i_V)>;
    /// (radius, height) points, running upwards.
    using Profile = std::vector<Vec2>;

    /// A level edge of a piece of cloth on the trunk, from one x to another.
    struct Edge {
        float Y, Left, Right;
    };
    enum class eFacing { Front, Back };

    static constexpr int k_HeadSides = 20;

    /// At a share of the full detail, for a figure seen small.
    explicit FigureSculptor(const Outfit& i_Outfit, float i_Detail = 1) : m_Outfit(i_Outfit), m_Detail(i_Detail) {}
    const Outfit& Worn() const { return m_Outfit; }

    /// The builder, set to a bone and a colour. What is put on the spine below the waist goes with the hips.
    MeshBuilder& On(eBone i_Bone, Color i_Color);
    MeshBuilder& On(FigureRig::eDetailBone i_Bone, Color i_Color);

    /// A point `i_Lift` metres above the head, at degrees up from its equator.
    SurfacePoint HeadAt(float i_Yaw, float i_Pitch, float i_Lift = 0) const;
    /// The same for the point of the face that has that x and y.
    SurfacePoint FaceAt(float i_X, float i_Y, float i_Lift = 0) const;
    static SurfacePoint TrunkAt(float i_Yaw, float i_Y, float i_Lift = 0);
    static SurfacePoint ChestAt(float i_X, float i_Y, float i_Lift = 0, eFacing i_Facing = eFacing::Front);

    /// A grid of quads with the bone and colour last set. Its vertices come row by row.
    void Patch(int i_Columns, int i_Rows, const Surface& i_Surface);
    /// A round line through the points, tapering to both ends, with the bone and colour last set.
    void Stroke(const std::vector<Vec3>& i_Points, float i_Radius);
    /// The stretch of a profile between two heights, turned about the builder's y axis. A puff widens it and closes
    /// its ends, as for a cuff.
    void Band(const Profile& i_Profile, float i_From, float i_To, float i_Puff, int i_Sides);
    /// A band around the trunk.
    void TrunkBand(Color i_Color, float i_From, float i_To, float i_Puff = 0);
    /// A piece of cloth lying on the trunk. One of a higher layer covers one of a lower.
    void Panel(Color i_Color, Edge i_Bottom, Edge i_Top, int i_Layer = 0, eFacing i_Facing = eFacing::Front);

    std::shared_ptr<Mesh> Finish();

private:
    MeshBuilder& on(int i_Bone, Color i_Color);
    SurfacePoint headAtHeight(float i_Yaw, float i_Height, float i_Lift) const;
    float headWidth(float i_Height) const;

    const Outfit& m_Outfit;
    float m_Detail;
    MeshBuilder m_Builder;
};

} // namespace Cellblock
