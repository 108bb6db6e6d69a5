/*
 * Draws the sun's shadow map for a view and hands it to the programs that sample it. Draw fits a
 * box in the sun's space around the visible receivers, then sorts the casters into standing and
 * moving ones. The standing ones go into a map that is kept between frames; when something moves,
 * that map is copied and the moving casters are drawn over the copy. Apply and Reaches use the
 * map, matrix and fade that the last Draw left, so Draw must come first for each view.
 */
#include "engine/render/gl/ShadowPass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/NormalMatrix.h"
#include "engine/render/ShadowSettings.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr float k_FadeShare = 0.15f; // of the shadow distance
constexpr float k_CasterReach = 40; // metres towards the sun
constexpr float k_SizeStep = 1.15f; // the map's extent changes only by this factor, so that edges do not crawl
constexpr std::uint64_t k_SettleFrames = 2; // that a caster stands still before it joins the map that is kept
constexpr int k_MostStirs = 4; // doublings of the wait of a caster that keeps stopping and starting
constexpr std::uint64_t k_ForgetFrames = 120; // after which a caster that was not seen is forgotten
constexpr int k_MarginShare = 4; // the map that is kept reaches this share of the fit's texels beyond each side

void include(std::optional<Bounds>& io_Bounds, Vec3 i_Point) {
    if (!io_Bounds) io_Bounds = Bounds{i_Point, i_Point};
    io_Bounds->Include(i_Point);
}

/// The corners of the view up to a depth; bit 0 of the index is x, bit 1 is y and bit 2 is far.
std::array<Vec3, 8> cornersOf(const View& i_View, float i_Depth) {
    const Mat4 toWorld = glm::inverse(i_View.ViewProjection);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const auto at = [&](float i_Z) {
            const Vec4 point = toWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i_Z, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 way = Normalized(at(0.5f) - at(-1));
        corners[i] = at(-1);
        // Dividing by the cosine to the view's axis puts the far corners on a plane at that depth
        // beyond the near one: for a depth of 40 and a cosine of 0.8, the edge is 50 long.
        corners[i + 4] = corners[i] + way * (i_Depth / Dot(way, i_View.Eye.Forward));
    }
    return corners;
}

/// In the sun's space, the box around the part of the view that lies among the receivers.
std::optional<Bounds> shadedRegion(const View& i_View, float i_Depth, const Bounds& i_Receivers, const Mat4& i_ToSun) {
    const std::array<Vec3, 8> corners = cornersOf(i_View, i_Depth);
    const float low = i_Receivers.Min.y - 0.01f, high = i_Receivers.Max.y + 0.01f;
    std::optional<Bounds> region;
    // Cutting the view with two horizontal planes leaves a convex body whose corners all lie on
    // the view's edges, so clipping those is enough. Flipping one index bit gives a neighbour;
    // each edge comes up twice, once from either end, and each time only its first end is clipped.
    for (int corner = 0; corner < 8; ++corner)
        for (const int axis : {1, 2, 4}) {
            const Vec3 from = corners[corner], to = corners[corner ^ axis];
            if (std::max(from.y, to.y) < low || std::min(from.y, to.y) > high) continue;
            // With heights from 0 to 2, an edge from y = 10 to y = -10 is cut at 2, a share of
            // 0.4; seen from its other end it is cut at 0, a share of 0.5.
            const Vec3 clipped = Lerp(from, to, InverseLerp(from.y, to.y, Clamp(from.y, low, high)));
            include(region, Vec3(i_ToSun * Vec4(clipped, 1)));
        }
    if (!region) return {};
    const Bounds receivers = i_Receivers.Transformed(i_ToSun);
    if (!region->Overlaps(receivers)) return {};
    return Bounds{glm::max(region->Min, receivers.Min), glm::min(region->Max, receivers.Max)};
}

bool castsShadow(const MeshRenderer& i_Renderer) {
    const Material& material = *i_Renderer.SharedMaterial();
    return i_Renderer.m_CastsShadows && material.m_Blend == eBlend::Opaque && material.Alpha() > 0.5f;
}

} // namespace

void ShadowPass::Draw(Gpu& io_Gpu, const View& i_View, std::span<Drawable> io_Drawables) {
    const ShadowSettings& settings = ShadowSettings::Current();
    const int texels = 256 << std::clamp(int(settings.Resolution), 0, 3);
    // The margin adds texels instead of stretching them: 1024 becomes 1536, with 256 more on
    // either side.
    const int keptTexels = texels + 2 * (texels / k_MarginShare);
    m_Map.Resize(IVec2(keptTexels));
    m_Sampled = &m_Map;
    // A zero fade makes Reaches false for any box, which is the state that the early returns below
    // leave.
    m_Fade = Vec4(0);
    std::optional<Bounds> receivers;
    for (const Drawable& drawable : io_Drawables)
        if (drawable.IsInView && drawable.Source->SharedMaterial()->m_Shading == eShading::Lit) {
            include(receivers, drawable.Box.Min);
            include(receivers, drawable.Box.Max);
        }
    if (!receivers || !i_View.HasSceneLights || settings.Distance <= 0) return;
    // A rotation without a position, so the texel grid stays put while the view moves.
    const Mat4 toSun = glm::mat4_cast(Inverse(LookRotation(i_View.Lighting.SunDirection)));
    const std::optional<Bounds> region = shadedRegion(i_View, settings.Distance, *receivers, toSun);
    if (!region) return;

    // The spare texels leave room for the rounding of the corner below, and the constant keeps the
    // logarithm away from zero.
    const Vec2 needed = Vec2(region->Size()) * (1 + 8.f / float(texels)) + 0.05f;
    // Rounds up to a power of the step: 10 and 10.5 metres both give 1.15 to the 17th, about
    // 10.76.
    const Vec2 size = glm::pow(Vec2(k_SizeStep), glm::ceil(glm::log(needed) / std::log(k_SizeStep)));
    // The corner lies on a whole texel, so a moving view shifts the map by whole texels and shadow
    // edges do not shimmer.
    const Vec2 texel = size / float(texels), low = glm::round((Vec2(region->Center()) - size / 2.f) / texel) * texel;
    const Fit fit{toSun, {Vec3(low, region->Min.z - k_CasterReach), Vec3(low + size, region->Max.z + 1)}, texel};
    const std::uint64_t frame = io_Gpu.m_Frame;
    StillMap& still = stillMapFor(fit, frame);
    // The map chosen may be just the one unused for longest, made for another fit, or have the
    // size of an earlier resolution.
    const bool isRefitted = !still.Reach.Holds(fit) || still.Map.Size() != IVec2(keptTexels);
    if (isRefitted) still.Reach = fit.Widened(float(texels / k_MarginShare));
    // Taken from the kept reach, not from this frame's fit, since the moving casters must line up
    // with what the kept map already holds.
    const Mat4 projection = still.Reach.Projection();
    // Takes clip space, -1 to 1, to texture space, 0 to 1, in all three axes.
    m_WorldToMap = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * projection;
    m_TexelSize = std::max(texel.x, texel.y);
    // A plane whose value is (distance - depth) / (distance * share). At a distance of 60 it is 1
    // at depth 51, 0.5 at 55.5 and 0 at 60.
    m_Fade = Vec4(-i_View.Eye.Forward, settings.Distance + Dot(i_View.Eye.Forward, i_View.Eye.Position)) /
             (settings.Distance * k_FadeShare);

    // The casters that stood still are drawn only when they, or the map's reach, change; the rest over a copy of them.
    m_Moving.clear();
    m_Standing.clear();
    m_StandingPoses.clear();
    const Frustum frustum(projection);
    // Drawables out of view are not skipped, as their shadows may still fall into it.
    for (Drawable& drawable : io_Drawables) {
        if (!castsShadow(*drawable.Source) || !frustum.Touches(drawable.Box)) continue;
        if (!isStill(drawable, frame)) {
            m_Moving.push_back(&drawable);
            continue;
        }
        m_Standing.push_back(&drawable);
        m_StandingPoses.push_back(m_Records.at(drawable.Source).Last);
    }
    if (frame % k_ForgetFrames == 0)
        std::erase_if(m_Records, [&](const auto& i_Entry) { return i_Entry.second.SeenAt + k_ForgetFrames < frame; });

    // The poses are compared in order, so a caster that joins, leaves, moves or changes places has
    // the map drawn again.
    if (isRefitted || still.Casters != m_StandingPoses) {
        still.Map.Resize(IVec2(keptTexels));
        still.Casters = m_StandingPoses;
        // Tells copyStill that a copy made earlier is out of date.
        ++still.Drawings;
        still.Map.Bind();
        Gpu::Clear();
        drawCasters(io_Gpu, projection, m_Standing);
    }
    m_Sampled = &still.Map;
    if (m_Moving.empty()) return;
    copyStill(still);
    // Must follow copyStill, which uses up the marks of the previous moving casters and clears
    // them.
    markMoving(projection);
    drawCasters(io_Gpu, projection, m_Moving);
    m_Sampled = &m_Map;
}

void ShadowPass::copyStill(const StillMap& i_Still) {
    // A copy of the same drawing differs from it only where moving casters were drawn since, so
    // restoring the marked tiles is enough.
    if (m_CopyOf != &i_Still || m_CopyOfDrawing != i_Still.Drawings || m_Map.Size() != i_Still.Map.Size()) {
        i_Still.Map.CopyDepthTo(m_Map);
        m_CopyOf = &i_Still;
        m_CopyOfDrawing = i_Still.Drawings;
        m_Marked.fill(false);
        return;
    }
    // Runs of marked tiles along each row, each copied in one go.
    const IVec2 size = m_Map.Size();
    for (int row = 0; row < k_Tiles; ++row)
        for (int column = 0; column < k_Tiles;) {
            if (!m_Marked[row * k_Tiles + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < k_Tiles && m_Marked[row * k_Tiles + column]) m_Marked[row * k_Tiles + column++] = false;
            i_Still.Map.CopyDepthTo(m_Map, IVec2(first, row) * size / k_Tiles, IVec2(column, row + 1) * size / k_Tiles);
        }
    m_Map.Bind();
}

void ShadowPass::markMoving(const Mat4& i_Projection) {
    // Clip space -1 gives the first tile; 1 would give k_Tiles, so the clamp keeps it, and casters
    // that reach past the map, within the grid.
    const auto tileOf = [](float i_Side) { return std::clamp(int((i_Side * 0.5f + 0.5f) * k_Tiles), 0, k_Tiles - 1); };
    for (const Drawable* caster : m_Moving) {
        Vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const Bounds& box = caster->Box;
            const Vec3 point(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                             corner & 4 ? box.Max.z : box.Min.z);
            // The projection is orthographic, so w stays 1 and needs no division.
            const Vec2 at(i_Projection * Vec4(point, 1));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        // A texel's slack, since a triangle that just touches a tile's edge may still cover a sample beyond it.
        const float slack = 2.f / float(m_Map.Size().x);
        for (int row = tileOf(low.y - slack); row <= tileOf(high.y + slack); ++row)
            for (int column = tileOf(low.x - slack); column <= tileOf(high.x + slack); ++column)
                m_Marked[row * k_Tiles + column] = true;
    }
}

bool ShadowPass::Fit::Holds(const Fit& i_Other) const {
    // Boxes on the same grid differ by whole texels, so a quarter texel absorbs rounding errors
    // without accepting a real shift. Depth gets no slack.
    const Vec3 slack = Vec3(Texel, 0) / 4.f;
    // These must match exactly: with another sun direction or texel size, the kept texels no
    // longer lie on this fit's grid.
    return ToSun == i_Other.ToSun && Texel == i_Other.Texel &&
           glm::all(glm::lessThanEqual(Box.Min, i_Other.Box.Min + slack)) &&
           glm::all(glm::greaterThanEqual(Box.Max + slack, i_Other.Box.Max));
}

ShadowPass::Fit ShadowPass::Fit::Widened(float i_Texels) const {
    const Vec3 margin = Vec3(Texel, std::max(Texel.x, Texel.y)) * i_Texels;
    return {ToSun, {Box.Min - margin, Box.Max + margin}, Texel};
}

Mat4 ShadowPass::Fit::Projection() const {
    // Left-handed with depth from -1 to 1, as GL clips it; z grows away from the sun.
    return glm::orthoLH_NO(Box.Min.x, Box.Max.x, Box.Min.y, Box.Max.y, Box.Min.z, Box.Max.z) * ToSun;
}

bool ShadowPass::isStill(Drawable& io_Caster, std::uint64_t i_Frame) {
    const Mesh& mesh = io_Caster.PosedCasterMesh();
    const Pose pose{mesh.Identity(), mesh.Identity().get(), mesh.Version(), io_Caster.Source->DrawMatrix()};
    // An existing record is left as it is; a new one counts as changed now, so its caster starts
    // out as moving.
    auto [found, isNew] = m_Records.try_emplace(io_Caster.Source, Record{pose, i_Frame, i_Frame});
    Record& record = found->second;
    // The wait runs from 2 frames without stirs to 32 with four: a new caster first seen in frame
    // 10 is still from frame 12.
    const auto settled = [&] { return record.ChangedAt + (k_SettleFrames << record.Stirs) <= i_Frame; };
    // An expired identity means that the old mesh is gone, even if a new one has the same address.
    if (record.Last.MeshAddress != pose.MeshAddress || record.Last.Mesh.expired()) {
        record = {pose, i_Frame, i_Frame}; // another mesh, or another renderer where a forgotten one was
    } else if (!(record.Last == pose)) {
        // What moves again soon after it stood still, as a hand that pauses, waits longer each time before it is kept.
        if (settled()) record.Stirs = std::min(record.Stirs + 1, k_MostStirs);
        record.Last = pose;
        record.ChangedAt = i_Frame;
    }
    record.SeenAt = i_Frame;
    return settled();
}

ShadowPass::StillMap& ShadowPass::stillMapFor(const Fit& i_Fit, std::uint64_t i_Frame) {
    const auto found = std::ranges::find_if(m_Still, [&](const StillMap& i_Map) { return i_Map.Reach.Holds(i_Fit); });
    // Without a match, the map unused for longest is returned with its old reach, which the caller
    // has to replace.
    StillMap& still = found != m_Still.end() ? *found : *std::ranges::min_element(m_Still, {}, &StillMap::UsedAt);
    still.UsedAt = i_Frame;
    return still;
}

void ShadowPass::drawCasters(Gpu& io_Gpu, const Mat4& i_Projection, std::span<Drawable* const> i_Casters) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths away from the sun, more on steep slopes, so that surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 3);
    Program& program = io_Gpu.m_Shaders.Use("solid");
    program.Set("u_ViewProjection", i_Projection);
    const int seenTriangles = io_Gpu.m_Stats.Triangles;
    for (Drawable* drawable : i_Casters) {
        const Mat4 model = drawable->Source->DrawMatrix();
        Gpu::SetState(Gpu::eDepth::TestAndWrite, false,
                      IsMirroring(model) ? Gpu::eFaces::Mirrored : Gpu::eFaces::Front);
        program.Set("u_Model", model);
        io_Gpu.Draw(drawable->PosedCasterMesh());
    }
    // Moves this pass's triangles to their own count: from 1000 before to 1300 after, Triangles
    // returns to 1000 and ShadowTriangles gains 300.
    io_Gpu.m_Stats.ShadowTriangles += std::exchange(io_Gpu.m_Stats.Triangles, seenTriangles) - seenTriangles;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool ShadowPass::Reaches(const Bounds& i_Box) const {
    const Vec3 normal(m_Fade);
    // The fade's highest value over the box: that at its centre plus the most its half size can
    // add. Above 0, some part is nearer than the shadow distance.
    return Dot(normal, i_Box.Center()) + Dot(glm::abs(normal), i_Box.Size()) / 2 + m_Fade.w > 0;
}

void ShadowPass::Apply(Program& io_Program) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(eSampler::ShadowMap));
    glBindTexture(GL_TEXTURE_2D, m_Sampled->TextureName());
    io_Program.Set("u_ShadowMatrix", m_WorldToMap);
    io_Program.Set("u_ShadowFade", m_Fade);
    io_Program.Set("u_ShadowOffset", m_TexelSize * 1.3f);
    // Holds for whichever map is sampled, since Draw gives both the same size.
    io_Program.Set("u_ShadowTexel", 1 / float(m_Map.Size().x));
}

} // namespace Engine
