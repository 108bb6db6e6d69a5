/*
 * Builds the signs that float over or lie on a level: rings, arrows, bubbles, sight cones, dials
 * and health bars. Each function hangs a new child on the given parent, and parts that bob, spin
 * or turn to the camera without being the returned object sit on children below it. Flat parts
 * mostly go through addGlass(), which gives them an unlit, two-sided material, and sorting orders
 * decide which of them covers which. Two components work on each late update: one slides a bubble
 * sideways to keep it in the picture, the other casts rays and recuts a sight cone's mesh and
 * triggers to the same outline.
 */
#include "content/kit/Signals.h"

#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/WorldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritePainter.h"
#include "minigame/characters/CharacterController.h"
#include "minigames/yard/drawfight/HealthBar.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_OffFloor = 0.025f; // metres: above paint and rugs
// Signs on the floor are sorted below the default and floating ones above it. Parts of one sign
// add 1, 2 or 3 to the base, since they lie nearly in one plane and depth alone could not order
// them.
constexpr int k_FloorOrder = -1, k_BubbleOrder = 10;

// Sorted as a sign on the floor; callers that build floating ones overwrite the order afterwards.
MeshRenderer& addGlass(SceneObject& io_Object, std::shared_ptr<Mesh> i_Mesh, Color i_Color = k_White) {
    MeshRenderer& renderer = AddMesh(io_Object, std::move(i_Mesh), Material::Unlit(i_Color));
    renderer.OwnMaterial().m_IsTwoSided = true;
    renderer.m_SortingOrder = k_FloorOrder;
    return renderer;
}

Sprite bubbleTail() {
    return Sprite::Define("BubbleTail", {100, 100}, [](SpritePainter& io_Painter) {
        // The white triangle starts higher than the dark one, at 47 against 28. Drawn over the
        // plates, it covers the bubble's dark rim where the tail joins, so that the two look like
        // one shape.
        io_Painter.Polygon({{-34, 28}, {34, 28}, {0, -32}}, 14, k_Ink);
        io_Painter.Polygon({{-42, 47}, {42, 47}, {0, -30}}, 3, k_White);
    });
}

/// Slides a bubble sideways over its tail, as far as the tail allows, to keep it clear of the screen's edges.
class WithinThePicture final : public Component {
public:
    float m_HalfWidth = 1; ///< in its parent's units
    float m_Slack = 0; ///< the most that it may slide either way

protected:
    void OnLateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const SceneObject& facing = *Object().Parent();
        // Measured from the unshifted place, not from where the last frame left the bubble.
        // Otherwise each shift would change the next measurement and the bubble would jitter.
        const Vec3 middle = WithX(Object().LocalPosition(), 0), across(m_HalfWidth, 0, 0);
        const Vec3 left = camera->WorldToScreenPoint(facing.TransformPoint(middle - across));
        const Vec3 right = camera->WorldToScreenPoint(facing.TransformPoint(middle + across));
        // An end behind the camera has no useful screen position, and equal ends would make the
        // division below one by zero. The bubble then keeps its last shift.
        if (left.z <= 0 || right.z <= 0 || left.x == right.x) return;

        const float width = float(camera->PixelWidth()), margin = 0.02f * width;
        const float low = std::min(left.x, right.x), high = std::max(left.x, right.x);
        float shift = 0; // pixels
        if (low < margin)
            shift = margin - low;
        else if (high > width - margin)
            shift = width - margin - high;
        // Turns pixels into the parent's units, with a sign in case its x runs leftwards on the
        // screen. In a picture 1000 wide, ends at -30 and 170 need 50 pixels to reach the margin
        // of 20; with a half width of 1 there are 100 pixels per unit, so the shift is 0.5, if the
        // slack allows it.
        const float perUnit = (right.x - left.x) / (2 * m_HalfWidth);
        Object().SetLocalPosition(WithX(middle, std::clamp(shift / perUnit, -m_Slack, m_Slack)));
    }
};

constexpr float k_SightEdge = 0.07f, k_SightHeight = 2; // metres

/// Reshapes a sight cone every frame: each of its rays ends at the first solid thing it meets, and each wedge between
/// two rays, seen and felt alike, at the nearer of their ends.
class WalledSight final : public Component {
public:
    static constexpr int k_Wedges = 12;
    float m_EyeHeight = 1; ///< metres over the object: the rays pass over what is lower
    float m_Range = 1; ///< metres
    float m_Degrees = 60;
    // AddWalledSightCone() fills these two after the component is added, so reshape() has to cope
    // with their absence. The triggers must be in the order of the wedges, from the lowest angle
    // up.
    Ref<MeshRenderer> m_Look;
    std::vector<Ref<MeshCollider>> m_Wedges;

protected:
    void OnEnable() override { reshape(); }
    void OnLateUpdate() override { reshape(); }

private:
    float wedgeDegrees() const { return m_Degrees / float(k_Wedges); }
    // Twelve wedges have thirteen rays, spread evenly about +z: at 60 degrees, ray 0 is at -30,
    // ray 6 at 0 and ray 12 at 30.
    float rayDegrees(int i_Ray) const { return m_Degrees * (float(i_Ray) / float(k_Wedges) - 0.5f); }

    float reach(Vec3 i_LocalDirection) const {
        const Ray ray{Object().TransformPoint({0, m_EyeHeight, 0}),
                      Normalized(Object().TransformDirection(i_LocalDirection))};
        // Takes the first hit that counts, and so relies on the hits coming nearest first.
        // Triggers, capsules and anything under a CharacterController are passed over. The result
        // stops 5 cm short of the surface, but not below 0.
        for (const RayHit& hit : Physics::RaycastAll(ray, m_Range))
            if (hit.Collider && !hit.Collider->IsTrigger() &&
                !dynamic_cast<const CapsuleCollider*>(hit.Collider.Get()) &&
                !hit.Object->GetInParent<CharacterController>()) // nor the limbs of the fallen
                return std::max(hit.Distance - 0.05f, 0.f);
        return m_Range;
    }

    void reshape() {
        std::array<float, k_Wedges + 1> rays{};
        for (int i = 0; i <= k_Wedges; ++i) rays[std::size_t(i)] = reach(Euler(0, rayDegrees(i), 0) * Vec3(0, 0, 1));
        std::array<float, k_Wedges> wedges{};
        // With rays of 5 and 3 the wedge between them gets 3, so it does not reach past the nearer
        // obstacle at its side.
        for (int i = 0; i < k_Wedges; ++i)
            wedges[std::size_t(i)] = std::min(rays[std::size_t(i)], rays[std::size_t(i) + 1]);
        // Skips the rebuild while nothing in view has changed. The mesh is checked too, because
        // the reaches may have been stored before there was a renderer to show them, and the first
        // mesh must still be built then.
        if (wedges == m_Reaches && m_Look && m_Look->SharedMesh()) return;
        m_Reaches = wedges;

        MeshBuilder fan;
        for (int i = 0; i < k_Wedges; ++i) {
            // The look keeps a minimum length of 0.14, so that the bright edge still leaves some
            // fan inside it. The trigger below uses the uncorrected reach.
            const float reach = std::max(wedges[std::size_t(i)], 2 * k_SightEdge);
            const Vec3 turn(0, rayDegrees(i) + wedgeDegrees() / 2, 0);
            const std::size_t first = fan.Vertices().size();
            fan.At({0, k_OffFloor, 0}, turn).SetColor(k_White).Ring(0, reach - k_SightEdge, wedgeDegrees(), 2);
            // Tints only the vertices added for this wedge. Scaling by the share of the range
            // keeps the fade that of an uncut cone: a wedge cut at half the range ends at an
            // opacity of 0.5, not 0.3.
            for (std::size_t v = first; v < fan.Vertices().size(); ++v)
                fan.Vertices()[v].Tint =
                    k_White.WithAlpha(Lerp(0.7f, 0.3f, fan.Vertices()[v].UV.y * (reach / m_Range)));
            fan.SetColor(k_White.WithAlpha(0.9f)).Ring(reach - k_SightEdge, reach, wedgeDegrees(), 2);

            // Six corners: two on the axis and two on each bounding ray, from 0.1 m over the floor
            // up to k_SightHeight.
            std::vector<Vec3> hull{{0, 0.1f, 0}, {0, k_SightHeight, 0}};
            for (const float degrees : {rayDegrees(i), rayDegrees(i + 1)})
                for (const float y : {0.1f, k_SightHeight})
                    hull.push_back(Euler(0, degrees, 0) * Vec3(0, y, wedges[std::size_t(i)]));
            if (std::size_t(i) < m_Wedges.size() && m_Wedges[std::size_t(i)])
                m_Wedges[std::size_t(i)]->SetTriangles(std::move(hull));
        }
        if (m_Look) m_Look->SetMesh(fan.Build());
    }

    std::array<float, k_Wedges> m_Reaches{};
};

} // namespace

SceneObject& AddMarkerRing(SceneObject& i_Parent, Color i_Color, float i_Radius) {
    const Model model;
    // Drawn for a radius of 1 and scaled, so the haze grows in height as well. The shapes added
    // through this frame are collected by model.ToMesh() below.
    const Model ring = model.At({0, k_OffFloor, 0}, 0, i_Radius);
    ring.Disc({}, 0.8f, Shade(i_Color, 1.45f).WithAlpha(0.6f)).Sides(32);
    ring.Disc({}, 1, i_Color, 0.8f).Sides(32);
    // Six dashes of 36 degrees, one every 60, which leaves gaps of 24.
    for (int i = 0; i < 6; ++i) ring.Disc({}, 0.68f, k_White, 0.58f, 36).Sides(4).Turn({0, 60 * i, 0});
    ring.Lathe({}, {{0.98f, 0}, {0.98f, 0.6f}}, i_Color.WithAlpha(0)).FadeDown(i_Color.WithAlpha(0.5f)).Sides(32);

    SceneObject& root = i_Parent.AddChild("MarkerRing");
    auto& wobble = addGlass(root.AddChild("Look"), model.ToMesh()).Object().Add<Wobble>();
    wobble.m_Swell = 0.05f;
    wobble.m_Spin = {0, 40, 0};
    return root;
}

SceneObject& AddGuideArrow(SceneObject& i_Parent, Vec3 i_Tip, Color i_Color, float i_Height) {
    const std::vector<Vec2> arrow{{0, 0},      {0.46f, 0.52f},  {0.19f, 0.52f}, {0.19f, 1},
                                  {-0.19f, 1}, {-0.19f, 0.52f}, {-0.46f, 0.52f}};
    // The same arrow a little larger but thinner, 0.1 against 0.14, so it shows as a white border
    // while the coloured face stands out before it.
    const std::vector<Vec2> rim{{0, -0.08f},     {0.58f, 0.57f},  {0.24f, 0.57f}, {0.24f, 1.05f},
                                {-0.24f, 1.05f}, {-0.24f, 0.57f}, {-0.58f, 0.57f}};
    const Model model = Model().At({0, 0.15f * i_Height, 0}, 0, i_Height).Shadowless();
    model.Cutout({}, arrow, 0.14f, Shade(i_Color, 1.3f)).FadeDown(i_Color).Glow();
    model.Cutout({}, rim, 0.1f, k_White).Glow();

    SceneObject& root = i_Parent.AddChild("GuideArrow", i_Tip);
    SceneObject& facing = root.AddChild("Facing");
    facing.Add<FaceCamera>();
    auto& wobble = model.Build(facing, "Look").Add<Wobble>();
    wobble.m_Bob = {0, 0.13f * i_Height, 0};
    wobble.m_Period = 0.8f;
    return root;
}

SceneObject& AddFloorArrow(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw, Color i_Color) {
    const Model model;
    // Chevrons are outlined upright and turned to lie flat, pointing to +z. Opacities of 0.3, 0.6
    // and 0.9 make the foremost one the strongest.
    for (int i = 0; i < 3; ++i)
        model
            .Cutout({0, k_OffFloor, 0.36f * float(i - 1)},
                    {{0, 0.3f}, {0.4f, 0}, {0.4f, -0.2f}, {0, 0.1f}, {-0.4f, -0.2f}, {-0.4f, 0}}, 0.002f,
                    i_Color.WithAlpha(0.3f + 0.3f * float(i)))
            .Turn({90, 0, 0});
    SceneObject& root = i_Parent.AddChild("FloorArrow", i_Position, {0, i_Yaw, 0});
    addGlass(root.AddChild("Look"), model.ToMesh()).Object().Add<Wobble>().m_Bob = {0, 0, 0.1f};
    return root;
}

SpeechBubble AddSpeechBubble(SceneObject& i_Parent, Vec3 i_Tip, std::string i_Text, Vec2 i_Size) {
    constexpr float k_Tail = 0.28f, k_Rim = 0.03f, k_Corner = 0.22f; // metres
    SceneObject& root = i_Parent.AddChild("SpeechBubble", i_Tip);
    SceneObject& facing = root.AddChild("Facing");
    facing.Add<FaceCamera>();
    // Raised by less than the whole tail, so that bubble and tail overlap. At the default size the
    // middle is about 0.63 m above the tip.
    SceneObject& content = facing.AddChild("Content", {0, k_Tail * 0.82f + i_Size.y / 2, 0});
    auto& within = content.Add<WithinThePicture>();
    within.m_HalfWidth = i_Size.x / 2 + k_Rim;
    // Keeps the tail under the straight part of the lower edge, clear of the round corners: 0.85 -
    // 0.22 - 0.07 = 0.56 at the default size. It must not go negative, since std::clamp needs its
    // lower bound to be no greater than its upper one.
    within.m_Slack = std::max(0.f, i_Size.x / 2 - k_Corner - k_Tail / 4);
    AddWorldPlate(content, {}, i_Size + 2 * k_Rim, k_Ink, k_Corner + k_Rim).SetSortingOrder(k_BubbleOrder);
    AddWorldPlate(content, {}, i_Size, k_White, k_Corner).SetSortingOrder(k_BubbleOrder + 1);
    // A child of the facing object, not of the content, so that the tail stays on the tip while
    // the bubble slides.
    AddWorldIcon(facing, bubbleTail().Name(), {0, k_Tail / 2, 0}, k_Tail).SetSortingOrder(k_BubbleOrder + 2);
    WorldLabel& text = AddWorldText(content, std::move(i_Text), {}, i_Size.y * 0.6f);
    text.SetSortingOrder(k_BubbleOrder + 3);
    text.m_Style.ShrinkLimit = 0.25f;
    RectTransform::Of(text.Object()).SetSize(i_Size - Vec2(0.22f, 0.14f));
    return {root, content, text};
}

MeshRenderer& AddSightCone(SceneObject& i_Parent, float i_Range, float i_Degrees, Color i_Color) {
    constexpr int k_Steps = 8;
    constexpr float k_Edge = 0.07f, k_Height = 2; // metres
    MeshBuilder fan;
    fan.At({0, k_OffFloor, 0}).Ring(0, i_Range - k_Edge, i_Degrees, 2 * k_Steps);
    // Has to run before the second ring is added, so that only the inner fan fades. The tints are
    // white because the colour comes from the material.
    for (Vertex& vertex : fan.Vertices()) vertex.Tint = k_White.WithAlpha(Lerp(0.7f, 0.3f, vertex.UV.y));
    fan.SetColor(k_White.WithAlpha(0.9f)).Ring(i_Range - k_Edge, i_Range, i_Degrees, 2 * k_Steps);

    std::vector<Vec3> hull{{0, 0.1f, 0}, {0, k_Height, 0}};
    for (int i = 0; i <= k_Steps; ++i)
        for (const float y : {0.1f, k_Height})
            hull.push_back(Euler(0, i_Degrees * (float(i) / k_Steps - 0.5f), 0) * Vec3(0, y, i_Range));
    SceneObject& cone = i_Parent.AddChild("SightCone");
    cone.SetLayer(Layers::k_IgnoreRays);
    cone.Add<MeshCollider>(std::move(hull)).SetTrigger();
    return addGlass(cone, fan.Build(), i_Color);
}

MeshRenderer& AddWalledSightCone(SceneObject& i_Parent, float i_Range, float i_Degrees, Color i_Color,
                                 float i_EyeHeight) {
    SceneObject& cone = i_Parent.AddChild("SightCone");
    cone.SetLayer(Layers::k_IgnoreRays);
    auto& sight = cone.Add<WalledSight>();
    sight.m_Range = i_Range;
    sight.m_Degrees = i_Degrees;
    sight.m_EyeHeight = i_EyeHeight;
    const float wedge = i_Degrees / float(WalledSight::k_Wedges);
    // One trigger per wedge lets each be cut to a length of its own. They start at full range,
    // with the same angles as rayDegrees() gives.
    for (int i = 0; i < WalledSight::k_Wedges; ++i) {
        std::vector<Vec3> hull{{0, 0.1f, 0}, {0, k_SightHeight, 0}};
        for (const float degrees : {wedge * float(i) - i_Degrees / 2, wedge * float(i + 1) - i_Degrees / 2})
            for (const float y : {0.1f, k_SightHeight}) hull.push_back(Euler(0, degrees, 0) * Vec3(0, y, i_Range));
        auto& collider = cone.Add<MeshCollider>(std::move(hull));
        collider.SetTrigger();
        sight.m_Wedges.push_back(collider);
    }
    // Has no mesh yet; reshape() supplies it once m_Look is set.
    MeshRenderer& look = addGlass(cone, nullptr, i_Color);
    sight.m_Look = look;
    return look;
}

MeshRenderer& AddProgressRing(SceneObject& i_Parent, Vec3 i_Position, Color i_Color, float i_Radius) {
    SceneObject& root = i_Parent.AddChild("ProgressRing", i_Position);
    root.Add<FaceCamera>();
    MeshBuilder builder;
    // Stands the flat ring up to face the camera and mirrors it in x, which reverses the direction
    // in which the dial runs round.
    const auto upright = [&]() -> MeshBuilder& { return builder.At({}, {-90, 0, 0}, Vec3(-1, 1, 1) * i_Radius); };
    upright().SetColor(k_Ink).Ring(0, 1, 360, 32).SetColor(k_White).Ring(0.35f, 0.87f, 360, 32);
    addGlass(root, builder.Build()).m_SortingOrder = k_BubbleOrder;
    // Covers exactly the white band of the dial, so it needs the higher order to be seen. A
    // progress of 1 is the empty state.
    MeshRenderer& fill = addGlass(root.AddChild("Fill"), upright().Ring(0.35f, 0.87f, 360, 32).Build(), i_Color);
    fill.m_SortingOrder = k_BubbleOrder + 1;
    fill.OwnMaterial().SetFloat(Material::k_Progress, 1);
    return fill;
}

HealthBar& AddHealthBar(SceneObject& i_Parent, Vec3 i_Position, Color i_Color) {
    constexpr Vec2 k_Size{0.72f, 0.14f};
    constexpr float k_Rim = 0.035f;
    SceneObject& root = i_Parent.AddChild("HealthBar", i_Position);
    root.Add<FaceCamera>();
    MeshBuilder builder;
    const auto upright = [&]() -> MeshBuilder& { return builder.At({}, {-90, 0, 0}); };
    upright().SetColor(k_Ink).Box({k_Size.x + 2 * k_Rim, 0.01f, k_Size.y + 2 * k_Rim}, k_Rim);
    // Each layer is set 2 mm before the last, so that their faces do not share a plane.
    builder.At({0, 0, -0.002f}, {-90, 0, 0}).SetColor(Shade(k_Danger, 0.6f)).Box({k_Size.x, 0.01f, k_Size.y});
    addGlass(root, builder.Build()).m_SortingOrder = k_BubbleOrder;

    // The fill shrinks towards its left end.
    SceneObject& progress = root.AddChild("Progress", {-k_Size.x / 2, 0, 0});
    MeshBuilder fill;
    // Shifted by half its width, so that its left end is on the origin of its parent. Scaling that
    // parent to 0.5 in x leaves the fill from -0.36 to 0 of the bar.
    fill.At({k_Size.x / 2, 0, -0.004f}, {-90, 0, 0}).SetColor(k_White).Box({k_Size.x, 0.01f, k_Size.y});
    addGlass(progress, fill.Build(), i_Color).m_SortingOrder = k_BubbleOrder + 1;

    auto& bar = root.Add<HealthBar>();
    bar.m_Progress = progress;
    root.SetActive(false);
    return bar;
}

} // namespace Cellblock
