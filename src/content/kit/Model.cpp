/*
 * Collects shapes as recipes, and turns them into merged meshes, colliders, labels and icons only
 * when the model is built. Copies of a Model share one set of parts, but each has its own frame,
 * which a shape or an extra copies when it is added. Calls chained on a returned ModelShape change
 * settings that are read at building. BuildOn sorts the shapes into meshes by layer and place,
 * then adds colliders for the solid ones, and runs the extras last. Building leaves the parts as
 * they were, so a model can be built again.
 */
#include "content/kit/Model.h"

#include "content/kit/WorldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <deque>

namespace Cellblock {
namespace {

constexpr float k_ChunkSize = 8; // metres; a set is cut up so that what is out of view is not drawn
constexpr float k_PropReach = 2.5f; // metres from its origin within which a model is a prop, and is kept whole
constexpr float k_Softness = 0.025f; // metres
constexpr float k_FloorLayer = 0.02f; // metres above a mesh's lowest point, within which what faces up is its floor

/// Glass that glows all over is kept apart from the rest, since it needs no light.
enum class eLayer { Casting, Shadowless, Glass, GlowingGlass };

Vec3 scaleOf(const Mat4& i_Matrix) {
    return {Length(Vec3(i_Matrix[0])), Length(Vec3(i_Matrix[1])), Length(Vec3(i_Matrix[2]))};
}

Quat rotationOf(const Mat4& i_Matrix) {
    return LookRotation(Vec3(i_Matrix[2]), Vec3(i_Matrix[1]));
}

// Tells by volume whether the box is still square to the object's axes. A 2 x 1 x 1 box turned by
// 90 degrees about y fills its upright bounds, 1 x 1 x 2, and the collider goes on the object
// itself. Turned by 45 degrees its bounds grow to about 2.12 x 1 x 2.12, so it needs a turned
// child. The factor of 1.001 leaves room for rounding.
void addCollider(SceneObject& io_Object, const Mat4& i_Frame, const Bounds& i_Box) {
    const Bounds upright = i_Box.Transformed(i_Frame);
    const Vec3 size = i_Box.Size() * scaleOf(i_Frame), around = upright.Size();
    if (around.x * around.y * around.z <= size.x * size.y * size.z * 1.001f)
        io_Object.Add<BoxCollider>(around, upright.Center());
    else
        io_Object.AddChild("Solid", upright.Center(), ToEuler(rotationOf(i_Frame))).Add<BoxCollider>(size);
}

/// Moves the triangles of the floor after the rest, keeping the order of each part. The camera looks down over walls,
/// furniture and figures onto the floor behind them, and what is drawn over a floor already shaded costs its pixels
/// twice; drawn last, the floor is shaded only where it shows.
void drawFloorLast(Mesh& io_Mesh) {
    const std::vector<Vertex>& vertices = io_Mesh.Vertices();
    // Sections are marked by where they start, so moving triangles about would carry some of them
    // into another section.
    if (vertices.empty() || !io_Mesh.m_SectionStarts.empty()) return;
    const float top = io_Mesh.LocalBounds().Min.y + k_FloorLayer;
    const auto isFloor = [&](const std::uint32_t* i_Corners) {
        const Vec3 a = vertices[i_Corners[0]].Position, b = vertices[i_Corners[1]].Position,
                   c = vertices[i_Corners[2]].Position;
        // A floor triangle has all three corners within the layer, and its winding makes it face
        // up. The sides of a low kerb reach higher or face sideways, and stay with the rest.
        return std::max({a.y, b.y, c.y}) <= top && Cross(b - a, c - a).y > 0;
    };
    const std::vector<std::uint32_t>& indices = io_Mesh.Indices();
    std::vector<std::uint32_t> rest, floor;
    rest.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<std::uint32_t>& part = isFloor(&indices[i]) ? floor : rest;
        part.insert(part.end(), indices.begin() + ptrdiff_t(i), indices.begin() + ptrdiff_t(i + 3));
    }
    // With only one kind of triangle the order is already right, and the indices are left
    // untouched.
    if (floor.empty() || rest.empty()) return;
    rest.insert(rest.end(), floor.begin(), floor.end());
    io_Mesh.EditIndices() = std::move(rest);
}

void placeBy(SceneObject& io_Object, const Mat4& i_Frame, Vec3 i_At) {
    io_Object.SetLocalPosition(Vec3(i_Frame * Vec4(i_At, 1)));
    io_Object.SetLocalRotation(rotationOf(i_Frame));
    io_Object.SetLocalScale(scaleOf(i_Frame));
}

} // namespace

ModelShape& ModelShape::Round(float i_Radius) {
    m_Round = i_Radius;
    return *this;
}

ModelShape& ModelShape::Turn(Vec3 i_Degrees) {
    // Turns add up, the new one after those before it and about the axes of the frame. So a Patch,
    // already turned by 90 degrees about x to lie flat, still lies flat after `Turn({0, 30, 0})`.
    m_Angles = ToEuler(Euler(i_Degrees) * Euler(m_Angles));
    return *this;
}

ModelShape& ModelShape::Scale(Vec3 i_Scale) {
    m_Scale = i_Scale;
    return *this;
}

ModelShape& ModelShape::Sides(int i_Sides) {
    m_Sides = i_Sides;
    return *this;
}

ModelShape& ModelShape::Glow(float i_Amount) {
    m_Glow = i_Amount;
    return *this;
}

ModelShape& ModelShape::FadeDown(Color i_Bottom) {
    m_Bottom = i_Bottom;
    return *this;
}

ModelShape& ModelShape::NoShadow() {
    m_CastsShadow = false;
    return *this;
}

ModelShape& ModelShape::Solid() {
    m_IsSolid = true;
    return *this;
}

struct Model::Parts {
    // A deque, because callers hold a reference to the shape they just made, and adding more at
    // the end of a deque does not move those already in it. A vector would.
    std::deque<ModelShape> Shapes;
    std::vector<std::function<void(SceneObject&)>> Extras;
};

Model::Model() : m_Parts(std::make_shared<Parts>()) {}

Model Model::At(Vec3 i_Position, float i_Yaw, float i_Scale) const {
    return At(i_Position, Vec3(0, i_Yaw, 0), i_Scale);
}

Model Model::At(Vec3 i_Position, Vec3 i_Degrees, float i_Scale) const {
    Model moved = *this;
    // The new placement is applied inside the present frame, so nested calls add up: a prop placed
    // at x = 2 that places a part of its own at x = 1 puts it at x = 3. Shapes added earlier keep
    // the frame they had.
    moved.m_Frame = m_Frame * Compose(i_Position, Euler(i_Degrees), Vec3(i_Scale));
    return moved;
}

Model Model::Shadowless() const {
    Model shadowless = *this;
    // The flag is set on the copy alone, so it holds for what is added through that handle and
    // through those made from it, not for the shapes already in the model.
    shadowless.m_CastsShadows = false;
    return shadowless;
}

ModelShape& Model::Box(Vec3 i_At, Vec3 i_Size, Color i_Color) const {
    // The size is captured now, but the rounding is read from the shape at building, so that a
    // Round chained after this call still counts.
    const auto build = [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) { io_Mesh.Box(i_Size, i_Shape.m_Round); };
    // A third of the thinnest side at most, so that the roundings of two opposite edges never
    // meet: a board 0.03 m thick gets 0.01 m, and anything from 0.075 m up gets the full softness.
    return add(i_At, i_Color, build).Round(std::min(k_Softness, std::min({i_Size.x, i_Size.y, i_Size.z}) / 3));
}

ModelShape& Model::Ball(Vec3 i_At, float i_Radius, Color i_Color) const {
    return Egg(i_At, Vec3(2 * i_Radius), i_Color);
}

ModelShape& Model::Egg(Vec3 i_At, Vec3 i_Size, Color i_Color) const {
    return add(i_At, i_Color,
               [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) { io_Mesh.Ellipsoid(i_Size, i_Shape.m_Sides); });
}

ModelShape& Model::Cylinder(Vec3 i_At, float i_Radius, float i_Height, Color i_Color) const {
    const auto build = [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) {
        io_Mesh.Cylinder(i_Radius, i_Height, i_Shape.m_Round, i_Shape.m_Sides);
    };
    // Below a radius of 0.1 m the rims are left sharp. A disc of radius 0.2 m and height 0.03 m
    // gets rims of 0.01 m.
    return add(i_At, i_Color, build).Round(i_Radius < 0.1f ? 0 : std::min(k_Softness, i_Height / 3));
}

ModelShape& Model::Cone(Vec3 i_At, float i_Bottom, float i_Top, float i_Height, Color i_Color) const {
    const float half = i_Height / 2;
    // The profile starts and ends on the axis, at radius 0, which closes the cone at both ends.
    // The profile in Tube does not, which leaves a tube open.
    return Lathe(i_At, {{0, -half}, {i_Bottom, -half}, {i_Top, half}, {0, half}}, i_Color);
}

ModelShape& Model::Rod(Vec3 i_From, Vec3 i_To, float i_Radius, Color i_Color) const {
    return Pipe({i_From, i_To}, i_Radius, i_Color);
}

ModelShape& Model::Tube(Vec3 i_From, Vec3 i_To, float i_Radius, Color i_Color) const {
    const float half = Distance(i_From, i_To) / 2;
    return Lathe((i_From + i_To) / 2.f, {{i_Radius, -half}, {i_Radius, half}}, i_Color)
        .Turn(ToEuler(FromToRotation(k_Up, i_To - i_From)));
}

ModelShape& Model::Pipe(std::vector<Vec3> i_Points, float i_Radius, Color i_Color) const {
    // The pivot for Turn and Scale is halfway between the first and the last point, wherever the
    // others lie: for (0, 0, 0), (0, 1, 0), (1, 1, 0) it is (0.5, 0.5, 0). The points are then
    // taken relative to it. A single point draws nothing.
    const Vec3 middle = (i_Points.at(0) + i_Points.back()) / 2.f;
    return add(middle, i_Color, [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) {
        for (size_t i = 1; i < i_Points.size(); ++i)
            io_Mesh.Capsule(i_Points[i - 1] - middle, i_Points[i] - middle, i_Radius, i_Radius, i_Shape.m_Sides);
    });
}

ModelShape& Model::Torus(Vec3 i_At, float i_Radius, float i_TubeRadius, Color i_Color, float i_Degrees) const {
    return add(i_At, i_Color, [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) {
        io_Mesh.Torus(i_Radius, i_TubeRadius, i_Degrees, i_Shape.m_Sides);
    });
}

ModelShape& Model::Lathe(Vec3 i_At, std::vector<Vec2> i_Profile, Color i_Color) const {
    return add(i_At, i_Color,
               [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) { io_Mesh.Lathe(i_Profile, i_Shape.m_Sides); });
}

ModelShape& Model::Cutout(Vec3 i_At, std::vector<Vec2> i_Outline, float i_Depth, Color i_Color) const {
    return Custom(i_At, i_Color, [=](MeshBuilder& io_Mesh) { io_Mesh.Extrusion(i_Outline, i_Depth); });
}

ModelShape& Model::Panel(Vec3 i_At, Vec2 i_Size, Color i_Color) const {
    return Custom(i_At, i_Color, [=](MeshBuilder& io_Mesh) { io_Mesh.Quad(i_Size); }).NoShadow();
}

ModelShape& Model::Patch(Vec3 i_At, Vec2 i_Size, Color i_Color) const {
    return Panel(i_At, i_Size, i_Color).Turn({90, 0, 0});
}

ModelShape& Model::Disc(Vec3 i_At, float i_Radius, Color i_Color, float i_InnerRadius, float i_Degrees) const {
    const auto build = [=](MeshBuilder& io_Mesh, const ModelShape& i_Shape) {
        io_Mesh.Ring(i_InnerRadius, i_Radius, i_Degrees, i_Shape.m_Sides);
    };
    return add(i_At, i_Color, build).NoShadow();
}

ModelShape& Model::Custom(Vec3 i_At, Color i_Color, std::function<void(MeshBuilder&)> i_Build) const {
    // The shape is not handed on, so Round and Sides change nothing on a custom shape; its
    // transform, colour, glow and fade still apply.
    return add(i_At, i_Color, [=](MeshBuilder& io_Mesh, const ModelShape&) { i_Build(io_Mesh); });
}

void Model::Block(Vec3 i_At, Vec3 i_Size) const {
    // The frame is copied here because the handle is often a temporary made by At, long gone when
    // the extra runs.
    m_Parts->Extras.push_back([=, frame = m_Frame](SceneObject& io_Object) {
        addCollider(io_Object, frame, {i_At - i_Size / 2.f, i_At + i_Size / 2.f});
    });
}

void Model::Text(std::string i_Text, Vec3 i_At, float i_FontSize, Color i_Color) const {
    m_Parts->Extras.push_back([=, frame = m_Frame](SceneObject& io_Object) {
        WorldLabel& label = AddWorldText(io_Object, i_Text, {}, i_FontSize, i_Color);
        label.m_Style.Font = eFont::Black;
        placeBy(label.Object(), frame, i_At);
    });
}

void Model::Icon(std::string i_Sprite, Vec3 i_At, float i_Side) const {
    m_Parts->Extras.push_back([=, frame = m_Frame](SceneObject& io_Object) {
        placeBy(AddWorldIcon(io_Object, i_Sprite, {}, i_Side).Object(), frame, i_At);
    });
}

SceneObject& Model::Build(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw) const {
    SceneObject& object = i_Parent.AddChild(std::move(i_Name), i_Position, {0, i_Yaw, 0});
    BuildOn(object);
    return object;
}

void Model::BuildOn(SceneObject& io_Object) const {
    buildMeshes(io_Object);
    for (const ModelShape& shape : m_Parts->Shapes) {
        if (!shape.m_IsSolid) continue;
        // Built once more without its transform, to measure the shape along its own axes. The
        // collider then gets the transform, and so fits a turned shape closely instead of taking
        // in the bounds around it.
        MeshBuilder alone;
        shape.m_Build(alone, shape);
        addCollider(io_Object, shape.transform(), alone.Build()->LocalBounds());
    }
    for (const auto& extra : m_Parts->Extras) extra(io_Object);
}

// Leaves out all that is not geometry: colliders from Solid and Block, text, icons, and the choice
// of what casts a shadow or blends as glass. Whoever uses the mesh must see to these.
std::shared_ptr<Mesh> Model::ToMesh() const {
    MeshBuilder builder;
    for (const ModelShape& shape : m_Parts->Shapes) append(builder, shape);
    return builder.Build();
}

ModelShape& Model::add(Vec3 i_At, Color i_Color, std::function<void(MeshBuilder&, const ModelShape&)> i_Build) const {
    ModelShape& shape = m_Parts->Shapes.emplace_back();
    shape.m_Build = std::move(i_Build);
    shape.m_Frame = m_Frame;
    shape.m_At = i_At;
    shape.m_Color = i_Color;
    shape.m_CastsShadow = m_CastsShadows;
    return shape;
}

void Model::append(MeshBuilder& io_Builder, const ModelShape& i_Shape) {
    // The builder may already hold other shapes, and only the vertices from here on may be tinted.
    // The span is taken after the build, since adding vertices can move the storage.
    const size_t first = io_Builder.Vertices().size();
    i_Shape.m_Build(io_Builder.SetTransform(i_Shape.transform()).SetColor(i_Shape.m_Color).SetGlow(i_Shape.m_Glow),
                    i_Shape);
    const std::span added = std::span(io_Builder.Vertices()).subspan(first);
    // A shape that added no vertices has no lowest or highest one, and minmax must not be given an
    // empty range.
    if (!i_Shape.m_Bottom || added.empty()) return;
    // Height is measured along the shape's own y axis, so the fade turns with the shape: a Patch
    // fades along the floor. The lowest vertex gets the bottom colour, the highest the shape's
    // own, and one halfway an even mix.
    const Vec3 up = i_Shape.transform()[1];
    const auto heightOf = [&](const Vertex& i_Vertex) { return Dot(i_Vertex.Position, up); };
    const auto [lowest, highest] = std::ranges::minmax(added, {}, heightOf);
    for (Vertex& vertex : added)
        vertex.Tint = Lerp(*i_Shape.m_Bottom, i_Shape.m_Color,
                           InverseLerp(heightOf(lowest), heightOf(highest), heightOf(vertex)));
}

void Model::buildMeshes(SceneObject& io_Object) const {
    const auto centreOf = [](const ModelShape& i_Shape) { return Vec3(i_Shape.m_Frame * Vec4(i_Shape.m_At, 1)); };
    // Judged by the centres of the shapes, not by how far they reach. One shape further out makes
    // the whole model a set, which is cut into chunks and sorts its shadows shape by shape.
    const bool isProp = std::ranges::all_of(
        m_Parts->Shapes, [&](const ModelShape& i_Shape) { return Length(centreOf(i_Shape)) < k_PropReach; });
    const bool anyCasts = std::ranges::any_of(m_Parts->Shapes, &ModelShape::m_CastsShadow);

    std::map<std::tuple<eLayer, int, int>, MeshBuilder> meshes;
    for (const ModelShape& shape : m_Parts->Shapes) {
        const bool isGlass = shape.m_Color.a < 1 || (shape.m_Bottom && shape.m_Bottom->a < 1);
        // In a prop, one shape that casts makes all the opaque ones cast, so that they share a
        // mesh. NoShadow on a single shape therefore counts only in a set, or when no shape of the
        // prop casts.
        const bool casts = isProp ? anyCasts : shape.m_CastsShadow;
        const eLayer layer = isGlass ? (shape.m_Glow >= 1 ? eLayer::GlowingGlass : eLayer::Glass)
                             : casts ? eLayer::Casting
                                     : eLayer::Shadowless;
        // A shape goes whole into the chunk nearest its centre, whatever its height: x = 5 gives
        // 0.625 and so chunk 1, x = 3 gives chunk 0. Glass is not cut up, so each glass layer
        // stays one mesh with its shapes in the order they were added.
        const Vec3 chunk = isProp || isGlass ? Vec3(0) : centreOf(shape) / k_ChunkSize;
        append(meshes[{layer, RoundToInt(chunk.x), RoundToInt(chunk.z)}], shape);
    }
    for (auto& [key, builder] : meshes) {
        const eLayer layer = std::get<eLayer>(key);
        // The first mesh goes on the object itself and the others on children. The map is sorted
        // by layer, so that first one is opaque whenever the model has any opaque shape.
        SceneObject& holder = &builder == &meshes.begin()->second ? io_Object : io_Object.AddChild("Mesh");
        const bool isGlass = layer == eLayer::Glass || layer == eLayer::GlowingGlass;
        const std::shared_ptr<Mesh> mesh = builder.Build();
        if (!isGlass) drawFloorLast(*mesh); // glass blends in the order of its triangles
        MeshRenderer& renderer = AddMesh(holder, mesh);
        renderer.m_CastsShadows = layer == eLayer::Casting;
        if (!isGlass) continue;
        renderer.OwnMaterial().m_Blend = eBlend::Alpha;
        if (!isProp) renderer.m_SortingOrder = -2; // a set's glass and shading lie behind all that moves in it
    }
}

SceneObject& AddProp(SceneObject& i_Parent, std::string i_Name, const std::function<void(Model)>& i_Prop,
                     Vec3 i_Position, float i_Yaw) {
    const Model model;
    // The prop receives a copy of the handle, but its shapes land in this model, since copies
    // share their parts.
    i_Prop(model);
    return model.Build(i_Parent, std::move(i_Name), i_Position, i_Yaw);
}

} // namespace Cellblock
