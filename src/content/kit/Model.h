#pragma once

#include "content/kit/Palette.h"
#include "framework/Game.h"

namespace Engine {
class Mesh;
class MeshBuilder;
} // namespace Engine

namespace Cellblock {

/// One shape of a Model, to be adjusted on the line that made it.
class ModelShape final {
public:
    /// The radius of a box's edges or a cylinder's rims; 0 is sharp. Unless told, they are softly rounded.
    ModelShape& Round(float i_Radius);
    /// Euler angles about its own centre.
    ModelShape& Turn(Vec3 i_Degrees);
    ModelShape& Scale(Vec3 i_Scale);
    /// Sides around a round shape, when those chosen for its size are too few or too many.
    ModelShape& Sides(int i_Sides);
    /// At 1 it shows its own colour whatever the light: lamps, screens, windows. A little only lifts its shaded sides.
    ModelShape& Glow(float i_Amount = 1);
    /// Shades it from its colour at the top to this one at the bottom.
    ModelShape& FadeDown(Color i_Bottom);
    ModelShape& NoShadow();
    /// Gives it a box collider.
    ModelShape& Solid();

private:
    friend class Model;

    Mat4 transform() const { return m_Frame * Compose(m_At, Euler(m_Angles), m_Scale); }

    std::function<void(MeshBuilder&, const ModelShape&)> m_Build;
    Mat4 m_Frame;
    Vec3 m_At, m_Angles, m_Scale{1};
    Color m_Color;
    std::optional<Color> m_Bottom;
    float m_Round = 0, m_Glow = 0;
    int m_Sides = 0;
    bool m_CastsShadow = true, m_IsSolid = false;
};

/// Models a prop or a whole set, a line to a shape, and merges it into a few meshes:
///
///     Model model;
///     model.Box({0, 0.4f, 0}, {1, 0.8f, 1}, k_Wood).Round(0.1f).Solid();
///     Props::Stool(model.At({2, 0, 0}, 90));
///     model.Build(root, "Corner");
///
/// Shapes are placed by their centres and sized by their whole extents, in metres; a colour with an alpha below 1 is
/// glass. A Model is a handle: its copies, and those that At makes, all add to the same model.
class Model final {
public:
    Model();

    /// The same model, with its origin moved, turned and scaled.
    Model At(Vec3 i_Position, float i_Yaw = 0, float i_Scale = 1) const;
    Model At(Vec3 i_Position, Vec3 i_Degrees, float i_Scale = 1) const;
    /// The same model, where nothing casts a shadow: for what is high up, far off or small.
    Model Shadowless() const;

    ModelShape& Box(Vec3 i_At, Vec3 i_Size, Color i_Color) const;
    ModelShape& Ball(Vec3 i_At, float i_Radius, Color i_Color) const;
    ModelShape& Egg(Vec3 i_At, Vec3 i_Size, Color i_Color) const;
    /// Upright.
    ModelShape& Cylinder(Vec3 i_At, float i_Radius, float i_Height, Color i_Color) const;
    /// Upright, from one radius at the bottom to another at the top.
    ModelShape& Cone(Vec3 i_At, float i_Bottom, float i_Top, float i_Height, Color i_Color) const;
    /// With round ends.
    ModelShape& Rod(Vec3 i_From, Vec3 i_To, float i_Radius, Color i_Color) const;
    /// A rod without ends, for bars and legs: a quarter of the triangles.
    ModelShape& Tube(Vec3 i_From, Vec3 i_To, float i_Radius, Color i_Color) const;
    /// Rods from point to point.
    ModelShape& Pipe(std::vector<Vec3> i_Points, float i_Radius, Color i_Color) const;
    /// Lying flat; part of one runs from +z towards +x.
    ModelShape& Torus(Vec3 i_At, float i_Radius, float i_TubeRadius, Color i_Color, float i_Degrees = 360) const;
    /// (radius, height) points above i_At, up the outside and then down the inside, turned about y.
    ModelShape& Lathe(Vec3 i_At, std::vector<Vec2> i_Profile, Color i_Color) const;
    /// An (x, y) outline about i_At, given a depth along z.
    ModelShape& Cutout(Vec3 i_At, std::vector<Vec2> i_Outline, float i_Depth, Color i_Color) const;
    /// Paint, with no thickness and no shadow: keep it 3 mm or more off what it lies on. A panel faces -z, the rest up.
    ModelShape& Panel(Vec3 i_At, Vec2 i_Size, Color i_Color) const;
    ModelShape& Patch(Vec3 i_At, Vec2 i_Size, Color i_Color) const;
    ModelShape& Disc(Vec3 i_At, float i_Radius, Color i_Color, float i_InnerRadius = 0, float i_Degrees = 360) const;
    /// Anything else, on a builder that is already placed and coloured.
    ModelShape& Custom(Vec3 i_At, Color i_Color, std::function<void(MeshBuilder&)> i_Build) const;

    /// A box collider with nothing to see.
    void Block(Vec3 i_At, Vec3 i_Size) const;
    /// Flat type, or an emoji, facing -z. It is not lit.
    void Text(std::string i_Text, Vec3 i_At, float i_FontSize, Color i_Color = Palette::k_Ink) const;
    void Icon(std::string i_Sprite, Vec3 i_At, float i_Side) const;

    /// Makes a child of the parent. A small model that is all opaque, or all glass, has just one renderer, on that
    /// child.
    SceneObject& Build(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position = {}, float i_Yaw = 0) const;
    /// The same, onto an object that exists.
    void BuildOn(SceneObject& io_Object) const;
    /// All the shapes as one mesh, for something that is spawned often or cut.
    std::shared_ptr<Mesh> ToMesh() const;

private:
    struct Parts;

    ModelShape& add(Vec3 i_At, Color i_Color, std::function<void(MeshBuilder&, const ModelShape&)> i_Build) const;
    static void append(MeshBuilder& io_Builder, const ModelShape& i_Shape);
    void buildMeshes(SceneObject& io_Object) const;

    std::shared_ptr<Parts> m_Parts;
    Mat4 m_Frame;
    bool m_CastsShadows = true;
};

/// One prop as an object of its own: `AddProp(root, "Stool", Props::Stool, {2, 0, 0})`.
SceneObject& AddProp(SceneObject& i_Parent, std::string i_Name, const std::function<void(Model)>& i_Prop,
                     Vec3 i_Position = {}, float i_Yaw = 0);

} // namespace Cellblock
