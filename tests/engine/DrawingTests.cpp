/*
 * Builds small scenes, renders them in a 180 by 320 window and checks single pixels, along with
 * the renderer's counts of draw calls and triangles. The fixture owns the running game and the
 * camera; a test places cards, lights or overlays and asks for the colour at a world point, which
 * the camera maps to the screen point to read. Such a reading captures a new picture, so a change
 * made between two readings shows in the second, and statistics read afterwards belong to the
 * latest capture. Shading is judged by margins on the red channel, from 0 to 255.
 */
#include "engine/core/Display.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "engine/render/ShadowSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr Color k_Red{1, 0, 0}, k_Green{0, 1, 0}, k_Blue{0, 0, 1};

// Compares red, green and blue only, since the conversion to Vec3 drops the alpha. The limit is a
// distance in the 0 to 1 range, so one channel may be off by about 10 of 255.
MATCHER_P(Shows, i_Color, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return Distance(Vec3(arg.ToColor().ToVec4()), Vec3(i_Color.ToVec4())) < 0.04f;
}

/// Covers the screen's lower half, and then shows a model.
struct HalfOverlay final : BatchRenderer {
    Ref<SceneObject> Model;
    bool IsOverlay() const override { return true; }
    void Fill(Batch& i_Batch, const Viewpoint&) override {
        const Vec2 size = Display::Size() * Vec2(1, 0.5f);
        i_Batch.AddQuad({}, {{{{0, 0, 0}, {}, k_Blue},
                              {{0, size.y, 0}, {}, k_Blue},
                              {{size, 0}, {}, k_Blue},
                              {{size.x, 0, 0}, {}, k_Blue}}});
        if (Model) i_Batch.AddObjects(*Model);
    }
};

/// A camera five metres before the origin, on black.
struct Drawing : testing::Test {
    Drawing() {
        Eye.Object().SetPosition({0, 0, -5});
        Eye.SetBackgroundColor(Color::Black());
    }
    static MeshRenderer& Card(Vec3 i_At, Color i_Color, float i_Size = 2) {
        SceneObject& card = Scene::Create("Card");
        card.SetPosition(i_At);
        return AddMesh(card, MeshBuilder().Quad(Vec2(i_Size)).Build(), Material::Unlit(i_Color, eBlend::Opaque));
    }
    // Two points read this way come from two frames; a test that needs them from one keeps a
    // Picture and reads both from that.
    Color32 At(Vec3 i_Point) const { return Harness::Capture().AtScreenPoint(Eye.WorldToScreenPoint(i_Point)); }

    Harness Game{{.WindowSize = {180, 320}}};
    Camera& Eye = Scene::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndRaysLeadBackToThem) {
    Eye.Object().SetEulerAngles({5, -4, 20});
    const Vec3 point(0.6f, 1, 1);
    // Mirrored along x, which reverses the winding of its triangles; the card must still be drawn
    // rather than culled as seen from behind.
    Card(point, k_Red, 0.3f).Object().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At(point), Shows(k_Red));
    EXPECT_THAT(At(-point), Shows(Color::Black()));

    const Vec3 screen = Eye.WorldToScreenPoint(point);
    EXPECT_LT(Distance(Eye.ScreenToWorldPoint(screen), point), 1e-4f);
    const Ray ray = Eye.ScreenPointToRay(screen);
    EXPECT_LT(Distance(ray.At(Distance(ray.Origin, point)), point), 1e-4f);
    // This is the point reflected through the camera's position. It projects to the same x and y,
    // and only its negative depth tells it from the one in front.
    const Vec3 behind = Eye.WorldToScreenPoint(2.f * Eye.Object().Position() - point);
    EXPECT_LT(Distance(behind, screen * Vec3(1, 1, -1)), 1e-2f);
}

TEST_F(Drawing, WhatIsOutOfViewOrOffTheLayersCostsNothing) {
    Card({30, 0, 0}, k_Red);
    Card({}, k_Red).Object().SetLocalScale(Vec3(0));
    Card({}, k_Red).Object().SetLayer(9);
    Eye.m_CullingMask = ~Layers::MaskOf(9);
    EXPECT_THAT(At({}), Shows(Color::Black()));
    EXPECT_EQ(Harness::Renderer().Stats().DrawCalls, 0);
}

TEST_F(Drawing, WhatIsWhollyBehindABackdropThatFillsTheViewIsNotDrawn) {
    MeshRenderer& backdrop = Card({}, k_Blue, 20);
    Card({0, 0, 1}, k_Red);
    // Turned edge on, this card reaches from z -0.25 to 0.25 and so pokes through the backdrop at
    // z 0. It has to be drawn, which makes two draw calls with the backdrop; the red card is left
    // out.
    MeshRenderer& across = Card({1, 0, 0}, k_Green, 0.5f);
    across.Object().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(At({-1, 0, 0}), Shows(k_Blue));
    EXPECT_EQ(Harness::Renderer().Stats().DrawCalls, 2);

    // Neither backdrop may hide the red card: at a scale of 0.05 it is only 1 metre wide and no
    // longer fills the view, and at -1 it is mirrored.
    for (const Vec3& scale : {Vec3(0.05f, 1, 1), Vec3(-1, 1, 1)}) {
        SCOPED_TRACE(scale.x);
        backdrop.Object().SetLocalScale(scale);
        At({});
        EXPECT_EQ(Harness::Renderer().Stats().DrawCalls, 3);
    }
}

TEST_F(Drawing, TransparentThingsGoFromFarToNearUnlessOrdered) {
    MeshRenderer& near = Card({0, 0, -1}, k_Red.WithAlpha(0.5f));
    near.OwnMaterial().m_Blend = eBlend::Alpha;
    auto& line = Scene::Create("Line").Add<LineRenderer>();
    line.m_Points = {{-1, 0, 0}, {1, 0, 0}};
    line.m_Style = {1, 1, k_Green, k_Green};
    // The line lies behind the card, so it is drawn first and the card goes over it: half of red
    // plus half of green is 0.5, 0.5, 0.
    EXPECT_THAT(At({}), Shows(Color{0.5f, 0.5f, 0}));
    // A higher order draws the line after the card although it is farther away, so its green
    // covers the red.
    line.m_SortingOrder = 1;
    EXPECT_THAT(At({}), Shows(k_Green));
}

TEST_F(Drawing, AClipRectCutsTheMeshesAndBandsBelowItToItsRectangle) {
    SceneObject& window = Scene::Create("Window");
    window.SetEulerAngles({0, 0, 90});
    window.SetLocalScale({2, 1, 1});
    auto& clip = window.Add<ClipRect>();
    clip.m_Min = {-0.1f, -0.2f};
    clip.m_Max = {0.3f, 0.6f};
    MeshRenderer& card = Card({}, k_Red);
    card.Object().SetParent(&window);
    auto& band = Scene::Create("Band").Add<LineRenderer>();
    band.Object().SetParent(&window, eKeep::LocalPose);
    band.m_IsWorldSpace = false;
    band.m_Points = {{0.1f, -1, -0.5f}, {0.1f, 1, -0.5f}};
    band.m_Style = {0.1f, 0.1f, k_Green, k_Green};
    const auto at = [&](float i_X, float i_Y, float i_Z = 0) { return At(window.TransformPoint({i_X, i_Y, i_Z})); };

    EXPECT_THAT(at(0.2f, 0.4f), Shows(k_Red));
    // Each point breaks one bound only: x above 0.3, x below -0.1, y above 0.6, y below -0.2. They
    // all lie on the card, so black there comes from the cut.
    for (const Vec2& outside : {Vec2(0.4f, 0.4f), Vec2(-0.2f, 0.4f), Vec2(0.2f, 0.7f), Vec2(0.2f, -0.3f)}) {
        SCOPED_TRACE(fmt::format("{} {}", outside.x, outside.y));
        EXPECT_THAT(at(outside.x, outside.y), Shows(Color::Black()));
    }
    EXPECT_THAT(at(0.1f, 0.2f, -0.5f), Shows(k_Green));
    EXPECT_THAT(at(0.1f, 0.7f, -0.5f), Shows(Color::Black()));

    // An inner one cuts alone, and without any everything shows again.
    auto& inner = card.Object().Add<ClipRect>();
    // Holds the whole card, so a point outside the outer rectangle shows red again. The band is
    // not below this one and stays cut by the outer.
    inner.m_Min = Vec2(-1);
    inner.m_Max = Vec2(1);
    EXPECT_THAT(at(0.4f, 0.4f), Shows(k_Red));
    EXPECT_THAT(at(0.1f, 0.7f, -0.5f), Shows(Color::Black()));
    clip.SetEnabled(false);
    EXPECT_THAT(at(0.1f, 0.7f, -0.5f), Shows(k_Green));
}

TEST_F(Drawing, TheSunCastsShadowsWithinTheShadowDistanceAndLampsAddLight) {
    Card({}, Color::White(), 6).SetMaterial(Material::Lit(Color::Hex(0x808080)));
    Card({-1, 0, -1}, k_Red, 0.6f);
    // The light travels along this direction, so the red card at -1, 0, -1 shadows the origin. At
    // 0.6 metres across, it leaves the point one metre higher lit.
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {1, 0, 1};
    const int lit = At({0, 1, 0}).r, shaded = At({}).r;
    EXPECT_LT(shaded, lit - 25);
    ShadowSettings::Current().Distance = 3;
    EXPECT_NEAR(At({}).r, lit, 2);

    // Half a metre from the upper point, the bulb brightens it; the lower point is some 3 metres
    // away, beyond the range of 2.
    Scene::Create("Lamp").AddChild("Bulb", {0, 1, -0.5f}).Add<Light>().SetRange(2);
    EXPECT_GT(At({0, 1, 0}).r, lit + 25);
    EXPECT_NEAR(At({0, -2, 0}).r, lit, 2);
}

// What glows all over is drawn without light, which must look no different.
TEST_F(Drawing, WhatGlowsAllOverShowsItsOwnColourInShadowAndLampLightAndWhatGlowsLessIsShaded) {
    const Color grey = Color::Hex(0x808080);
    Card({-1, 0, -1}, k_Red, 0.6f);
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {1, 0, 1};
    Scene::Create("Lamp").AddChild("Bulb", {0, 1, -0.5f}).Add<Light>().SetRange(2);
    MeshRenderer& card = Card({}, Color::White(), 6);
    card.SetMaterial(Material::Lit(grey));
    for (const float glow : {1.f, 0.5f}) {
        SCOPED_TRACE(glow);
        card.SetMesh(MeshBuilder().SetGlow(glow).Quad(Vec2(6)).Build());
        const Color32 shaded = At({}), lamplit = At({0, 1, 0}), plain = At({0, -2, 0});
        if (glow == 1) {
            for (const Color32 seen : {shaded, lamplit, plain}) EXPECT_THAT(seen, Shows(grey));
        } else {
            EXPECT_LT(shaded.r, plain.r - 4);
            EXPECT_GT(lamplit.r, plain.r + 4);
        }
    }
}

// What lies wholly beyond the shadow distance is shaded without the map, so a floor that runs on past it must not be
// taken for such.
TEST_F(Drawing, AFloorThatRunsPastTheShadowDistanceIsShadedWhereTheShadowsReach) {
    // The floor runs from z -3 to 27, while shadows reach 6 metres from the camera, to about z 1.
    // The two points compared are a little over 5 metres away, so both lie within that reach.
    MeshRenderer& floor = Card({0, -1, 12}, Color::White(), 30);
    floor.SetMaterial(Material::Lit(Color::Hex(0x808080)));
    floor.OwnMaterial().m_IsTwoSided = true;
    floor.Object().SetEulerAngles({90, 0, 0});
    SceneObject& caster = Card({0, -0.5f, 0}, k_Red, 1).Object();
    caster.SetEulerAngles({90, 0, 0});
    // Over the half metre from caster to floor the light shifts by only 0.1 in x and 0.05 in z, so
    // the shadow still covers the point below.
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {0.2f, -1, 0.1f};
    ShadowSettings::Current().Distance = 6;
    const Vec3 under(0, -1, 0), aside(1.5f, -1, 0);
    EXPECT_LT(At(under).r, At(aside).r - 25);
}

// What stands still is kept in a map of its own between frames, which must never show a shadow where none is now.
TEST_F(Drawing, AShadowFollowsItsCasterWhenItMovesStopsAndGoes) {
    Card({}, Color::White(), 6).SetMaterial(Material::Lit(Color::Hex(0x808080)));
    SceneObject& caster = Card({-1, 0, -1}, k_Red, 0.6f).Object();
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {1, 0, 1};
    // The shadow falls on the first point before the move and on the second after it. The wall is
    // parallel to the move, so the second also serves as the caster's shift.
    const Vec3 first(0, 0, 0), second(0, 1.5f, 0);
    const int lit = At({0, -1.5f, 0}).r;
    const auto isShaded = [&](Vec3 i_Point) { return At(i_Point).r < lit - 25; };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(isShaded(first));
        EXPECT_FALSE(isShaded(second));
    }
    caster.SetPosition(caster.Position() + second);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_FALSE(isShaded(first));
        EXPECT_TRUE(isShaded(second));
    }
    Eye.Object().SetPosition({0.5f, 0, -5});
    EXPECT_TRUE(isShaded(second));
    caster.SetActive(false);
    EXPECT_FALSE(isShaded(second));
}

// What moves is drawn over a copy of the map of what stands still, and only where it drew last is copied again.
TEST_F(Drawing, AShadowThatMovesEveryFrameLeavesNoneBehind) {
    Card({}, Color::White(), 6).SetMaterial(Material::Lit(Color::Hex(0x808080)));
    Card({0.5f, 0, -1}, k_Red, 0.6f);
    SceneObject& caster = Card({-1, 0, -1}, k_Red, 0.6f).Object();
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {1, 0, 1};
    const int lit = At({-1.5f, -2, 0}).r;
    const Vec3 shadows[] = {{0, 1.5f, 0}, {0, 0, 0}, {0, -1.5f, 0}};
    for (int frame = 0; frame < 7; ++frame) {
        SCOPED_TRACE(frame);
        const int now = frame % 3;
        caster.SetPosition(shadows[now] + Vec3(-1, 0, -1));
        // One picture serves all the checks of a frame. Reading through At would render again for
        // each point, with the caster standing still in between.
        const Picture picture = Harness::Capture();
        const auto isShaded = [&](Vec3 i_Point) {
            return picture.AtScreenPoint(Eye.WorldToScreenPoint(i_Point)).r < lit - 25;
        };
        for (int at = 0; at < 3; ++at) EXPECT_EQ(isShaded(shadows[at]), at == now) << at;
        EXPECT_TRUE(isShaded({1.5f, 0, 0}));
    }
}

// The map of what stands still reaches beyond what the camera sees, so that a camera that moves a little redraws no
// shadow; one that moves further must have it drawn afresh where it now looks.
TEST_F(Drawing, ACameraThatMovesALittleKeepsTheShadowsOfWhatStandsStill) {
    Card({}, Color::White(), 60).SetMaterial(Material::Lit(Color::Hex(0x808080)));
    for (const float x : {0.f, 20.f}) Card({x - 1, 0, -1}, k_Red, 0.6f);
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {1, 0, 1};
    const int lit = At({0, -1.5f, 0}).r;
    const auto isShaded = [&](Vec3 i_Point) { return At(i_Point).r < lit - 25; };
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(isShaded({}));
    for (const float x : {0.2f, 0.4f, 0.2f}) {
        SCOPED_TRACE(x);
        Eye.Object().SetPosition({x, 0, -5});
        EXPECT_TRUE(isShaded({}));
        EXPECT_FALSE(isShaded({0, -1.5f, 0}));
        // Counts what was drawn into the shadow map for the latest capture; zero means the kept
        // map was used as it was.
        EXPECT_EQ(Harness::Renderer().Stats().ShadowTriangles, 0);
    }
    Eye.Object().SetPosition({20, 0, -5});
    EXPECT_TRUE(isShaded({20, 0, 0}));
    EXPECT_FALSE(isShaded({20, -1.5f, 0}));
}

// A renderer seen small draws its coarse mesh, and its shadow is always taken from that one.
TEST_F(Drawing, ARendererSeenSmallDrawsItsCoarseMeshAndCastsItsShadow) {
    MeshRenderer& wall = Card({0, 0, 30}, Color::White(), 200);
    wall.SetMaterial(Material::Lit(Color::Hex(0x808080)));
    wall.m_CastsShadows = false;
    MeshRenderer& ball =
        AddMesh(Scene::Create("Ball"), MeshBuilder().Ball(0.5f, 24).Build(), Material::Lit(Color::White()));
    ball.m_CoarseMesh = MeshBuilder().Ball(0.5f, 6).Build();
    ball.m_CoarseBelow = 40;
    Scene::Create("Sun").Add<SunLight>().m_Daylight.SunDirection = {0.3f, -0.2f, 1};
    const int full = ball.SharedMesh()->TriangleCount(), coarse = ball.m_CoarseMesh->TriangleCount();
    for (const float distance : {2.f, 20.f}) {
        SCOPED_TRACE(distance);
        ball.Object().SetPosition({0, 0, distance - 5});
        EXPECT_THAT(At(ball.Object().Position()), testing::Not(Shows(Color::Black())));
        const DrawStats stats = Harness::Renderer().Stats();
        // At 2 metres the full mesh is due and at 20 the coarse one; the added 2 are the triangles
        // of the wall's quad.
        EXPECT_EQ(stats.Triangles, (distance < 10 ? full : coarse) + 2);
        EXPECT_EQ(stats.ShadowTriangles, coarse);
    }
}

TEST_F(Drawing, AMaskPaintedLaterHidesItsTexelsAndProgressHidesTheStart) {
    Material& material = Card({}, k_Red).OwnMaterial();
    material.m_Blend = eBlend::Alpha;
    const auto mask = std::make_shared<Texture>(2, 2, Color32(), TextureSettings{.IsSmooth = false});
    material.SetTexture(Material::k_MaskTex, mask);
    EXPECT_THAT(At({0.5f, -0.5f, 0}), Shows(k_Red));
    // Column 1 of row 0 is the lower right quarter. The texture has been drawn already, so the
    // renderer must notice the change.
    mask->SetPixel(1, 0, Color::Black());
    EXPECT_THAT(At({0.5f, -0.5f, 0}), Shows(Color::Black()));
    EXPECT_THAT(At({-0.5f, 0.5f, 0}), Shows(k_Red));
    material.SetFloat(Material::k_Progress, 0.5f);
    EXPECT_THAT(At({-0.5f, 0.5f, 0}), Shows(Color::Black()));
    EXPECT_THAT(At({0.5f, 0.5f, 0}), Shows(k_Red));
}

TEST_F(Drawing, AMaterialBlendsToItsSecondTextureAndDesaturates) {
    Material& material = Card({}, Color::White()).OwnMaterial();
    material.SetMainTexture(std::make_shared<Texture>(1, 1, Color32(k_Red)));
    material.SetTexture(Material::k_SecondTex, std::make_shared<Texture>(1, 1, Color32(k_Green)));
    EXPECT_THAT(At({}), Shows(k_Red));
    material.SetFloat(Material::k_TexProgression, 1);
    EXPECT_THAT(At({}), Shows(k_Green));
    material.SetFloat(Material::k_Desaturate, 1);
    const Color grey = At({}).ToColor();
    EXPECT_GT(grey.r, 0.3f);
    EXPECT_NEAR(grey.r, grey.g, 0.01f);
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    MeshRenderer &left = Card({-1, 0, 0}, k_Red), &right = Card({1, 0, 0}, k_Red);
    right.SetMaterial(left.SharedMaterial());
    // Has to copy the shared material before the change; otherwise the left card would turn green
    // as well.
    right.OwnMaterial().SetMainColor(k_Green);
    EXPECT_THAT(At({-1, 0, 0}), Shows(k_Red));
    EXPECT_THAT(At({1, 0, 0}), Shows(k_Green));
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBoneIntoViewAndItsBlendShape) {
    SceneObject& figure = Scene::Create("Figure");
    figure.SetPosition({40, 0, 0});
    // Rests at the centre of the quad, so moving the bone to the origin brings the quad there,
    // although the figure itself stays 40 metres away.
    SceneObject& bone = figure.AddChild("Bone", {0, 1, 0});
    const auto mesh = MeshBuilder().SetBone(0).At({0, 1, 0}).Quad(Vec2(0.4f)).Build();
    mesh->m_BlendShapes = {{"Shift", std::vector(4, k_Right * 2.f)}};
    auto& skin = figure.Add<SkinnedMeshRenderer>();
    skin.SetMesh(mesh);
    skin.SetMaterial(Material::Unlit(k_Red));
    skin.SetBones({bone});
    bone.SetWorldPose({{}, Euler(0, 0, 90)});
    EXPECT_THAT(At({}), Shows(k_Red));
    // Half of the full weight of 100 shifts the mesh by 1 of the 2 metres to its right, and the
    // bone's quarter turn makes that 1 metre up. So the shape applies before the bone.
    skin.SetBlendShapeWeight(0, 50);
    EXPECT_THAT(At({0, 1, 0}), Shows(k_Red));
}

TEST_F(Drawing, AnOutlineSurroundsItsObjectAndObeysTheCamerasEffect) {
    MeshRenderer& box = Card({}, k_Red);
    box.SetMesh(MeshBuilder().Box({1, 1, 0.1f}).Build());
    auto& outline = box.Object().Add<Outline>();
    outline.SetWidth(60);
    const Vec3 beside(0.56f, 0, 0);
    EXPECT_THAT(At(beside), Shows(Color::White()));
    EXPECT_THAT(At({0.45f, 0, 0}), Shows(k_Red));
    // From here on the colour comes from entry 0 of the camera's effect, and as long as the camera
    // has none, no outline is drawn.
    outline.m_EffectColor = 0;
    EXPECT_THAT(At(beside), Shows(Color::Black()));
    Eye.Object().Add<OutlineEffect>().m_LineColors[0] = k_Green.WithAlpha(0.5f);
    EXPECT_THAT(At(beside), Shows(Color{0, 0.5f, 0}));
    outline.m_IsErased = true;
    EXPECT_THAT(At(beside), Shows(Color::Black()));
}

TEST_F(Drawing, ABlurSoftensTheSceneButNotTheOverlays) {
    Card({0, 1.5f, 0}, k_Red, 1);
    Scene::Create("Overlay").Add<HalfOverlay>();
    auto& blur = Eye.Object().Add<BlurEffect>();
    blur.m_Material = Material::Unlit();
    blur.m_Material->SetFloat(Material::k_KernelSize, 100);
    // Both points are 0.08 metres outside the card, one beside and one above it, so the blur must
    // spread both ways.
    EXPECT_GT(At({0.58f, 1.5f, 0}).r, 30);
    EXPECT_GT(At({0, 2.08f, 0}).r, 30);
    EXPECT_THAT(At({0, -0.03f, 0}), Shows(k_Blue));
}

TEST_F(Drawing, AModelAmongTheOverlaysCoversThemAndLeavesTheCameras) {
    // Placed in the overlay's space of pixels: the square covers 75 to 105 across and 25 to 55 up,
    // within the lower half.
    MeshRenderer& model = Card({90, 40, 280}, k_Red, 30);
    Scene::Create("Overlay").Add<HalfOverlay>().Model = model.Object();
    const Picture picture = Harness::Capture();
    EXPECT_THAT(picture.AtScreenPoint({90, 40}), Shows(k_Red));
    EXPECT_THAT(picture.AtScreenPoint({20, 40}), Shows(k_Blue));
    // Taken as a world point, the same position appears in the upper half, clear of the quad, so
    // black shows that the camera skips the model.
    EXPECT_THAT(At({90, 40, 280}), Shows(Color::Black()));
}

TEST_F(Drawing, ACameraDrawsIntoATexture) {
    auto& spy = Scene::Create("Spy").Add<Camera>();
    spy.Object().SetPosition({50, 0, -2});
    spy.m_Target = Texture::RenderTarget(32, 32);
    spy.SetBackgroundColor(k_Blue);
    // Covers the upper half of what the spy sees, from y 0 to 2, so that a picture turned upside
    // down would fail.
    Card({50, 1, 0}, k_Green);
    Card({}, Color::White()).OwnMaterial().SetMainTexture(spy.m_Target);
    EXPECT_THAT(At({0, 0.5f, 0}), Shows(k_Green));
    EXPECT_THAT(At({0, -0.5f, 0}), Shows(k_Blue));
    EXPECT_EQ(Camera::Main(), &Eye);
}

} // namespace
} // namespace Engine
