/*
 * Draws the scene's meshes, outlines and world-space batches for one view onto a surface. Draw()
 * first gathers what the view sees into sorted lists and picks the lamps, then runs the shadows,
 * the opaque sections, the outlines and the transparent items in that order. The lists, the lamps
 * and the set of prepared programs are members refilled by each Draw(), and the helpers rely on
 * them. List items point into m_Drawables, which must not grow once they are made.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ClipRect.h"
#include "engine/render/DesignWidth.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NormalMatrix.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderScene.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

Vec4 placementOf(const Material& i_Material, std::string_view i_Texture) {
    // Scale in x and y, offset in z and w.
    return {i_Material.GetTextureScale(i_Texture), i_Material.GetTextureOffset(i_Texture)};
}

unsigned optionsOf(const Material& i_Material, int i_LampCount, bool i_IsLit) {
    unsigned options = i_Material.MainTexture() ? unsigned(Shaders::k_Texture) : 0;
    if (i_Material.GetTexture(Material::k_SecondTex) || i_Material.GetTexture(Material::k_NoiseTex) ||
        i_Material.GetTexture(Material::k_MaskTex) || i_Material.HasProperty(Material::k_Progress))
        options |= Shaders::k_Texture | Shaders::k_Effects;
    if (i_Material.GetFloat(Material::k_Desaturate) > 0) options |= Shaders::k_Effects;
    if (i_Material.m_Shading == eShading::Unlit || !i_IsLit) return options;
    if (i_LampCount > 0) options |= i_LampCount == 1 ? Shaders::k_OneLamp : Shaders::k_AllLamps;
    return options | Shaders::k_Lit;
}

// The search for hiding planes runs over the drawables in view for every view, so larger meshes
// are turned away before any work is done on them.
constexpr size_t k_MostOccluderVertices = 128;
constexpr float k_LargeExtent = 3; // metres, beyond which a thing is not ordered well by its centre

/// The points on its boundary that turn left, from a point with the least x; 2D, in the order they go round.
std::vector<Vec2> convexHullOf(std::vector<Vec2> i_Points) {
    std::ranges::sort(i_Points, [](Vec2 i_A, Vec2 i_B) { return std::pair(i_A.x, i_A.y) < std::pair(i_B.x, i_B.y); });
    // Above 0 where the path from O through A to B turns left, 0 where it runs straight.
    const auto turn = [](Vec2 i_O, Vec2 i_A, Vec2 i_B) {
        return (i_A.x - i_O.x) * (i_B.y - i_O.y) - (i_A.y - i_O.y) * (i_B.x - i_O.x);
    };
    // Room for both passes, each of which can hold all the points for a moment.
    std::vector<Vec2> hull(2 * i_Points.size());
    size_t count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // Sorted points are walked forwards for the lower side and backwards for the upper. The
        // start keeps the second pass from removing corners that the first has settled.
        const size_t start = count;
        for (size_t i = 0; i < i_Points.size(); ++i) {
            // Dropping turns of 0 as well removes repeated points and those in the middle of an
            // edge.
            const Vec2 point = i_Points[pass ? i_Points.size() - 1 - i : i];
            while (count >= start + 2 && turn(hull[count - 2], hull[count - 1], point) <= 0) --count;
            hull[count++] = point;
        }
        // A pass ends on the point with which the other begins, so it is dropped. The unit square
        // comes out as (0, 0), (1, 0), (1, 1), (0, 1). The list must not be empty; a single point
        // leaves no hull.
        --count;
    }
    hull.resize(count);
    return hull;
}

/// The plane of a flat, convex, opaque mesh that fills the whole view, facing away from the eye; what lies wholly
/// beyond it is hidden, as behind a backdrop in a close-up.
std::optional<Vec4> hidingPlaneOf(const View& i_View, const Drawable& i_Drawable) {
    const MeshRenderer& source = *i_Drawable.Source;
    const Mesh* mesh = source.SharedMesh().get();
    const Material& material = *source.SharedMaterial();
    // The test reads the shared mesh's stored vertices and the first material alone, so a mesh
    // with further sections or with weights is left out. A transparent one would let what lies
    // beyond show through.
    if (mesh->Vertices().size() > k_MostOccluderVertices || !mesh->m_SectionStarts.empty() ||
        !mesh->m_Weights.empty() || material.IsTransparent() || material.m_Blend != eBlend::Opaque)
        return {};
    const Mat4 model = source.DrawMatrix();
    // Mirroring swaps the front and the back of the triangles, on which the test of the eye's side
    // rests.
    if (IsMirroring(model)) return {};
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh->Vertices()) points.push_back(Vec3(model * Vec4(vertex.Position, 1)));
    const std::vector<std::uint32_t>& indices = mesh->Indices();
    const Vec3 first = points[indices[0]];
    const Vec3 normal = Normalized(Cross(points[indices[1]] - first, points[indices[2]] - first));
    const Vec3 eye = i_View.Eye.Position;
    const float eyeSide = Dot(normal, eye - first);
    // Turns away a first triangle without area, whose normal is no direction, a plane that passes
    // through the eye, and one seen from behind, which is culled unless two-sided.
    if (std::isnan(eyeSide) || std::abs(eyeSide) < 1e-3f || (eyeSide < 0 && !material.m_IsTwoSided)) return {};
    const Vec3 away = eyeSide > 0 ? -normal : normal;
    // Every vertex must lie within a thousandth of the first triangle's plane.
    if (std::ranges::any_of(points, [&](Vec3 i_Point) { return std::abs(Dot(normal, i_Point - first)) > 1e-3f; }))
        return {};

    // It is convex and whole where its triangles' area is that of the hull around its corners.
    const Vec3 across = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? k_Up : k_Right)),
               along = Cross(normal, across);
    // Coordinates within the plane, from the first corner. The axes are laid so that a triangle
    // whose normal agrees with the plane's turns left here, as the hull does.
    const auto flat = [&](Vec3 i_Point) { return Vec2(Dot(i_Point - first, across), Dot(i_Point - first, along)); };
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        const Vec3 facing = Cross(b - a, c - a);
        // A triangle turned the other way is culled where its neighbours are drawn, or lies folded
        // over them.
        if (Dot(facing, normal) < 0) return {};
        area += Length(facing) / 2;
    }
    std::vector<Vec2> corners;
    for (const Vec3& point : points) corners.push_back(flat(point));
    const std::vector<Vec2> hull = convexHullOf(std::move(corners));
    float hullArea = 0;
    // The shoelace sum, positive since the hull turns left. A 10 by 10 square has 100 both ways;
    // with a 5 by 5 corner missing its triangles have 75 but the hull 87.5, so it is refused.
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        hullArea += (a.x * b.y - a.y * b.x) / 2;
    }
    if (hull.size() < 3 || std::abs(area - hullArea) > hullArea * 0.002f) return {};

    // Each corner of the view, from the near plane on, meets it within the hull.
    const Mat4 toWorld = glm::inverse(i_View.ViewProjection);
    // The two bits of the number choose the side in x and in y. Four corners are enough: the hull
    // is convex, so whatever lies between their hits is inside too.
    for (int corner = 0; corner < 4; ++corner) {
        const auto at = [&](float i_Z) {
            const Vec4 point = toWorld * Vec4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, i_Z, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 from = at(-1), way = at(1) - from;
        // The share of the way from the near to the far plane: 4 in front of the plane on a ray
        // that crosses 100 of depth gives 0.04.
        const float reach = -Dot(normal, from - first) / Dot(normal, way);
        // Written as a negation so that a ray along the plane, which yields infinity or no number,
        // is refused as well.
        if (!(reach > 0 && reach < 1)) return {};
        const Vec2 hit = flat(from + way * reach);
        for (size_t i = 0; i < hull.size(); ++i) {
            const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            // Going round to the left, the inside is on the left of each edge; a hit to the right
            // of one lies outside.
            if ((b.x - a.x) * (hit.y - a.y) - (b.y - a.y) * (hit.x - a.x) < 0) return {};
        }
    }
    // With this form, a point put into the plane gives its distance beyond it, negative on the
    // eye's side.
    return Vec4(away, -Dot(away, first));
}

/// How many pixels high the box looks at most, or a great many where it reaches behind the eye.
float pixelsHigh(const View& i_View, const Bounds& i_Box) {
    const Vec3 size = i_Box.Size();
    // The longest side stands in for the height, whichever way the box is turned.
    const float extent = std::max({size.x, size.y, size.z});
    const Vec4 centre = i_View.ViewProjection * Vec4(i_Box.Center(), 1),
               top = i_View.ViewProjection * Vec4(i_Box.Center() + i_View.Eye.Up * extent, 1);
    if (centre.w < extent || top.w < extent) return 1e9f;
    // From clip space, 2 high, to pixels: a difference of 0.2 in a view 1920 high is 192 pixels.
    return std::abs(top.y / top.w - centre.y / centre.w) * float(i_View.Size.y) / 2;
}

/// What is drawn first hides what follows behind it, which then costs no shading. Small things are ordered well by
/// their centres and go first, near to far, even where they cast nothing, as a board held up to the camera. The large
/// pieces of a set follow; of those, floors and walls cast nothing and lie behind the rest, so they go last.
int opaqueOrderOf(const Drawable& i_Drawable) {
    const Vec3 size = i_Drawable.Box.Size();
    if (std::max({size.x, size.y, size.z}) < k_LargeExtent) return 0;
    return i_Drawable.Source->m_CastsShadows ? 1 : 2;
}

bool liesBeyond(const Bounds& i_Box, const Vec4& i_Plane) {
    const Vec3 normal(i_Plane);
    // Tests the box's corner nearest to the eye's side. For a wall at z = 10, a box centred at 12
    // and 2 deep gives 12 - 1 - 10 = 1 and is hidden. The margin keeps the wall, which gives 0,
    // from hiding itself.
    return Dot(normal, i_Box.Center()) - Dot(glm::abs(normal), i_Box.Size()) / 2 + i_Plane.w > 1e-3f;
}

} // namespace

void ScenePass::Draw(const View& i_View, const Surface& i_Surface, std::optional<Color> i_Background) {
    gather(i_View);
    // Without a background the surface keeps its picture, so an empty view can stop before the
    // shadows.
    if (!i_Background && m_Opaque.empty() && m_Transparent.empty()) return;
    // Comes before anything is drawn, as the number of lamps chooses the shader variants.
    chooseLamps(i_View);
    // Programs keep their uniforms between views, so each must be given this view's values anew.
    m_Prepared.clear();
    m_Gpu.Enter(ePass::Shadows);
    // Takes all drawables, also those out of view, whose shadows may still fall into it.
    m_Shadows.Draw(m_Gpu, i_View, m_Drawables);

    m_Gpu.Enter(ePass::Opaque);
    i_Surface.Bind();
    Gpu::Clear(i_Background);
    for (const Item& item : m_Opaque) drawSection(i_View, item);
    m_Gpu.Enter(ePass::Outlines);
    // Marks run from 1 to 255, as 0 is the cleared stencil; the 256th outline takes 1 again.
    for (int mark = 0; const Outline* outline : RenderScene::Current().m_Outlines)
        drawOutline(i_View, *outline, mark++ % 255 + 1);
    m_Gpu.Enter(ePass::Transparent);
    // Batches collect in m_Batch for as long as nothing else comes between, and are drawn
    // together. A mesh flushes them first, to keep the order from far to near. For batch, batch,
    // mesh, batch there are two uploads.
    for (const Item& item : m_Transparent) {
        if (item.Triangles) {
            // Clip planes hold for a whole flush, so a clipped renderer must be alone in its
            // batch.
            if (item.Clip) flushBatch(i_View);
            Guarded("drawing", [&] { item.Triangles->Fill(m_Batch, i_View.Eye); });
            if (item.Clip) flushBatch(i_View, item.Clip);
        } else {
            flushBatch(i_View);
            drawSection(i_View, item);
        }
    }
    flushBatch(i_View);
}

void ScenePass::gather(const View& i_View) {
    const RenderScene& scene = RenderScene::Current();
    const Frustum frustum(i_View.ViewProjection);
    const auto depthOf = [&](Vec3 i_Point) {
        const float depth = Dot(i_Point - i_View.Eye.Position, i_View.Eye.Forward);
        // A depth that is no number would leave the sort without a consistent order.
        return std::isnan(depth) ? 0 : depth;
    };
    m_Drawables.clear();
    m_Opaque.clear();
    m_Transparent.clear();
    for (MeshRenderer* renderer : scene.m_Meshes) {
        const Mesh* mesh = renderer->SharedMesh().get();
        if (!mesh || mesh->Indices().empty() || !i_View.Sees(renderer->Object())) continue;
        const Bounds box = renderer->WorldBounds();
        if (box.Min == box.Max) continue;
        // Kept even when outside the frustum, for the shadows; later steps check IsInView.
        Drawable& drawable = m_Drawables.emplace_back(Drawable{renderer, box, frustum.Touches(box)});
        drawable.IsCoarse = renderer->m_CoarseMesh && pixelsHigh(i_View, box) < renderer->m_CoarseBelow;
    }
    const auto clipOf = [&](const SceneObject& i_Object) {
        return scene.m_Clips.empty() ? nullptr : ClipRect::Around(i_Object);
    };
    m_HidingPlanes.clear();
    // A pass of its own, since a backdrop may come after the things that it hides.
    for (const Drawable& drawable : m_Drawables)
        if (drawable.IsInView && !clipOf(drawable.Source->Object())) // a cut backdrop hides nothing beyond its cut
            if (const std::optional<Vec4> plane = hidingPlaneOf(i_View, drawable)) m_HidingPlanes.push_back(*plane);
    for (Drawable& drawable : m_Drawables) {
        const auto hides = [&](const Vec4& i_Plane) { return liesBeyond(drawable.Box, i_Plane); };
        if (!drawable.IsInView || std::ranges::any_of(m_HidingPlanes, hides)) continue;
        const MaterialList& materials = drawable.Source->SharedMaterials();
        const float depth = depthOf(drawable.Box.Center());
        const ClipRect* clip = clipOf(drawable.Source->Object());
        // There is one section more than there are starts: a start at 30 makes sections 0 and 1.
        for (size_t section = 0; section <= drawable.Source->SharedMesh()->m_SectionStarts.size(); ++section) {
            // Sections beyond the materials use the last one, so the list must hold at least one.
            const Material& material = *materials[std::min(section, materials.size() - 1)];
            // Opaque sections sort by depth, near first; transparent ones by its negative, far
            // first: depths 2 and 5 become -2 and -5, and 5 is drawn first. Fully transparent ones
            // are not queued.
            if (!material.IsTransparent())
                m_Opaque.push_back({opaqueOrderOf(drawable), depth, &drawable, section, &material, nullptr, clip});
            else if (material.Alpha() > 0)
                m_Transparent.push_back(
                    {drawable.Source->m_SortingOrder, -depth, &drawable, section, &material, nullptr, clip});
        }
    }
    for (BatchRenderer* renderer : scene.m_Batches)
        if (!renderer->IsOverlay() && i_View.Sees(renderer->Object()))
            m_Transparent.push_back({.Order = renderer->m_SortingOrder,
                                     .Distance = -depthOf(renderer->SortingPoint()),
                                     .Triangles = renderer,
                                     .Clip = clipOf(renderer->Object())});
    // Order outweighs distance. The sorts are stable, so ties keep the scene's order and do not
    // flicker.
    const auto key = [](const Item& i_Item) { return std::pair(i_Item.Order, i_Item.Distance); };
    std::ranges::stable_sort(m_Opaque, {}, key);
    std::ranges::stable_sort(m_Transparent, {}, key);
}

void ScenePass::chooseLamps(const View& i_View) {
    const Frustum frustum(i_View.ViewProjection);
    std::vector<const Light*> lamps;
    for (const Light* lamp : RenderScene::Current().m_Lights) {
        const Vec3 at = lamp->Object().Position();
        // The least range also keeps the division by its square, below, within bounds.
        const bool shines = i_View.HasSceneLights && lamp->Range() > 0.001f && lamp->m_Intensity > 0;
        if (shines && frustum.Touches({at - lamp->Range(), at + lamp->Range()})) lamps.push_back(lamp);
    }
    std::ranges::stable_sort(
        lamps, {}, [&](const Light* i_Lamp) { return Distance(i_Lamp->Object().Position(), i_View.Eye.Position); });
    // The lamps are sorted by now, so those nearest to the eye are kept.
    m_LampCount = std::min(int(lamps.size()), Light::k_MaxVisible);
    // Unused slots stay black, for the shader variant that is handed all of them.
    m_LampColors.fill(Vec3(0));
    for (int i = 0; i < m_LampCount; ++i) {
        const Light& lamp = *lamps[i];
        // The inverse square of the range, 0.04 for a range of 5: times a squared distance it
        // reaches 1 at the range's end.
        m_LampPlaces[i] = {lamp.Object().Position(), 1 / (lamp.Range() * lamp.Range())};
        // The power takes the colour from display values to linear light before it is scaled: 0.5
        // becomes about 0.22.
        m_LampColors[i] = glm::pow(Vec3(lamp.m_Color.ToVec4()), Vec3(2.2f)) * lamp.m_Intensity;
    }
}

void ScenePass::drawSection(const View& i_View, const Item& i_Item) {
    const Material& material = *i_Item.Look;
    const Mat4 model = i_Item.Shape->Source->DrawMatrix();
    const Mesh& mesh = i_Item.Shape->PosedMesh();
    Program& program = useMaterial(i_View, material,
                                   (i_Item.Clip ? unsigned(Shaders::k_Clip) : 0) |
                                       (m_Shadows.Reaches(i_Item.Shape->Box) ? 0 : unsigned(Shaders::k_Unshadowed)),
                                   !mesh.IsGlowing());
    if (i_Item.Clip) program.Set("u_ClipPlanes", i_Item.Clip->WorldPlanes());
    program.Set("u_Model", model);
    program.Set("u_NormalMatrix", NormalMatrix(model));

    // What is blended tests depth but does not write it, so it cannot block what is drawn after
    // it.
    Gpu::eDepth depth = material.m_Blend == eBlend::Opaque ? Gpu::eDepth::TestAndWrite : Gpu::eDepth::Test;
    if (material.m_IsAlwaysOnTop && material.IsTransparent()) depth = Gpu::eDepth::Ignore;
    const Gpu::eFaces oneSide = IsMirroring(model) ? Gpu::eFaces::Mirrored : Gpu::eFaces::Front;
    Gpu::SetState(depth, material.IsTransparent(), material.m_IsTwoSided ? Gpu::eFaces::Both : oneSide);

    const auto total = std::uint32_t(mesh.Indices().size());
    // Where a section begins in the mesh actually drawn, which may have fewer sections or indices
    // than the shared one that was queued. With 90 indices and a start at 30, section 1 runs from
    // 30 to 90, while section 2 is empty and is not drawn.
    const auto startOf = [&](size_t i_Section) {
        if (i_Section > mesh.m_SectionStarts.size()) return total;
        return i_Section == 0 ? 0 : std::min(mesh.m_SectionStarts[i_Section - 1], total);
    };
    const std::uint32_t first = startOf(i_Item.Section), end = startOf(i_Item.Section + 1);
    if (end > first) m_Gpu.Draw(mesh, first, end - first);
}

Program& ScenePass::useMaterial(const View& i_View, const Material& i_Material, unsigned i_Options, bool i_IsLit) {
    unsigned options = optionsOf(i_Material, m_LampCount, i_IsLit) | i_Options;
    // Without light the shadow bit means nothing; clearing it saves a second variant of the same
    // program.
    if (!(options & Shaders::k_Lit)) options &= ~unsigned(Shaders::k_Unshadowed);
    Program& program = m_Gpu.m_Shaders.Use("mesh", options);
    // What holds for the whole view is set once per program; the material's values follow at every
    // call.
    if (std::ranges::find(m_Prepared, &program) == m_Prepared.end()) {
        m_Prepared.push_back(&program);
        program.Set("u_ViewProjection", i_View.ViewProjection);
        program.Set("u_Eye", i_View.Eye.Position);
        program.Set("u_ToSun", -Normalized(i_View.Lighting.SunDirection));
        program.Set("u_Sun", i_View.Lighting.Sun);
        program.Set("u_AmbientBelow", i_View.Lighting.AmbientBelow);
        program.Set("u_AmbientAbove", i_View.Lighting.AmbientAbove);
        // The variant for one lamp takes one entry, the one for more takes all, however many are
        // lit.
        const size_t lamps = m_LampCount > 1 ? Light::k_MaxVisible : 1;
        program.Set("u_LampPlaces", std::span<const Vec4>(m_LampPlaces.data(), lamps));
        program.Set("u_LampColors", std::span<const Vec3>(m_LampColors.data(), lamps));
        m_Shadows.Apply(program);
    }
    program.Set("u_Color", i_Material.MainColor().ToVec4());
    program.Set("u_Emission", Vec3(i_Material.GetColor(Material::k_Emission).ToVec4()));
    program.Set("u_Coverage", i_Material.m_Blend == eBlend::Additive ? 0.f : 1.f);
    if (options & Shaders::k_Texture) {
        m_Gpu.m_Cache.Bind(i_Material.MainTexture().get(), eSampler::MainTex);
        program.Set("u_MainPlacement", placementOf(i_Material, Material::k_MainTex));
    }
    if (options & Shaders::k_Effects) {
        const Texture* second = i_Material.GetTexture(Material::k_SecondTex).get();
        m_Gpu.m_Cache.Bind(second, eSampler::SecondTex);
        m_Gpu.m_Cache.Bind(i_Material.GetTexture(Material::k_NoiseTex).get(), eSampler::NoiseTex);
        m_Gpu.m_Cache.Bind(i_Material.GetTexture(Material::k_MaskTex).get(), eSampler::MaskTex);
        program.Set("u_NoisePlacement", placementOf(i_Material, Material::k_NoiseTex));
        const float progress = i_Material.GetFloat(Material::k_Progress);
        program.Set("u_Effects",
                    Vec3(second ? i_Material.GetFloat(Material::k_TexProgression) : 0,
                         progress > 0 ? progress * 1.001f : -1e9f, i_Material.GetFloat(Material::k_Desaturate)));
    }
    return program;
}

// The shapes first mark the stencil; then their inflated copies are drawn once wherever it is unmarked.
void ScenePass::drawOutline(const View& i_View, const Outline& i_Outline, int i_Mark) {
    Color color = i_Outline.m_Color;
    // An effect colour comes from the view; a view without outlines gives a clear one, and the
    // next line ends the call.
    if (const std::optional<int> index = i_Outline.m_EffectColor)
        color = i_View.Outlines ? i_View.Outlines->m_LineColors[std::clamp(*index, 0, 2)] : Color::Clear();
    if (i_Outline.m_IsErased || i_Outline.Width() <= 0 || color.a <= 0) return;

    Program& program = m_Gpu.m_Shaders.Use("solid", Shaders::k_Outline);
    program.Set("u_ViewProjection", i_View.ViewProjection);
    program.Set("u_Eye", i_View.Eye.Position);
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while it does not yet bear this mark, and takes it once drawn. So the line
    // spares the shape, and its overlapping parts do not blend twice.
    glStencilFunc(GL_NOTEQUAL, i_Mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The first round has no width and a colour of 0, which leaves the picture as it is and only
    // marks. It ignores depth, so hidden parts of the shape are marked too and get no line drawn
    // over them.
    for (const bool isLine : {false, true}) {
        // Widths are given for a view k_DesignWidth across; a view half as wide gets half the
        // pixels.
        const float width = isLine ? i_Outline.Width() * float(i_View.Size.x) / k_DesignWidth : 0;
        program.Set("u_Outline", Vec3(width, Vec2(i_View.Size) / 2.f));
        program.Set("u_Color", isLine ? color.ToVec4() : Vec4(0));
        Gpu::SetState(isLine ? Gpu::eDepth::Test : Gpu::eDepth::Ignore, true, Gpu::eFaces::Both);
        for (Drawable& drawable : m_Drawables) {
            const MeshRenderer& source = *drawable.Source;
            const bool isSolid = source.SharedMaterial()->m_Blend == eBlend::Opaque;
            if (!drawable.IsInView || !isSolid || !source.Object().IsWithin(i_Outline.Object())) continue;
            program.Set("u_Model", source.DrawMatrix());
            program.Set("u_NormalMatrix", NormalMatrix(source.DrawMatrix()));
            // Both rounds draw the hull, whose shared normals keep the inflated faces joined at
            // the edges.
            m_Gpu.Draw(m_Gpu.m_Cache.HullOf(drawable.PosedMesh()));
        }
    }
    // Left on, the stencil test would also hold back the transparent items that follow.
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::flushBatch(const View& i_View, const ClipRect* i_Clip) {
    if (m_Batch.Runs().empty()) return;
    m_Gpu.Upload(m_Batch);
    const Mat4 planes = i_Clip ? i_Clip->WorldPlanes() : Mat4(1);
    // Runs are drawn in the batch's order, with a depth test where their style asks for one.
    for (const Batch::Run& run : m_Batch.Runs())
        m_Gpu.Draw(run, i_View.ViewProjection, true, i_Clip ? &planes : nullptr);
    m_Batch.Clear();
}

} // namespace Engine
