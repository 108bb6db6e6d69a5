/*
 * Builds a cutaway lock with a sliding key and spring-loaded pins, and hands the parts to
 * UnlockSystem. The casing is two objects, Plug and Body, that meet at the shear line: the springs
 * hang in the plug, while the key and the pins belong to the body, so each goes along when its
 * half moves. Springs and pin sections are modelled one unit long, so that a y scale sets their
 * length. The opening clip finds the halves by name and reports its end to UnlockSystem. The lock
 * comes back switched off, for the caller to turn on.
 */
#include "content/levels/unlockthedoor/LockCutaway.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/WorldWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/stealth/unlockthedoor/KeyCube.h"
#include "minigames/stealth/unlockthedoor/OpenCylindre.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Heights are above the keyway's floor, which is level with the valleys between the teeth. Any two tooth heights, and
// the floor, differ by more than half a band, so only the right tooth sets a pin; at rest the first pin is on the
// floor.
constexpr float k_ToothHeights[] = {0.08f, 0.15f, 0.22f, 0.29f};
constexpr float k_Band = 0.12f, k_Shear = 0.56f;
constexpr float k_Pitch = 0.225f, k_Plateau = 0.1f, k_FirstPin = -0.3f, k_RestOffset = 0.6f * k_Pitch;
constexpr int k_SpareTeeth = 2;
constexpr float k_PinRadius = 0.078f, k_PinTip = 0.13f, k_PinSize = 0.7f;
constexpr float k_Left = -1, k_Base = -0.33f, k_Roof = 1.1f, k_Top = 1.2f, k_Blade = 0.16f;
constexpr float k_Back = 0.09f; ///< how far the casing lies behind the works
constexpr float k_Glow = 0.55f; ///< it is a diagram, and must read in any light
constexpr Color k_Unset = Color::Hex(0xff4545), k_Set = Color::Hex(0x3df060);

/// Stretches its object, which hangs one unit down, to the top of a pin's section.
class PinSpring final : public Component {
public:
    Ref<SceneObject> m_Section;

protected:
    void OnLateUpdate() override {
        // Measured in the parent's space, so that it holds however the lock is placed or turned.
        // With the spring hung at 1.1 and the section's top at 0.9, the y scale becomes 0.2 and
        // the spring ends on the pin.
        const float pin = Object().Parent()->InverseTransformPoint(m_Section->TransformPoint(k_Up)).y;
        Object().SetLocalScale({1, Object().LocalPosition().y - pin, 1});
    }
};

float pinX(int i_Index) {
    return k_FirstPin + k_Pitch * float(i_Index);
}

// The points are children of the shape, so the outline travels with it.
Profile addProfile(SceneObject& i_Parent, const std::vector<Vec2>& i_Points) {
    Profile profile;
    for (const Vec2& point : i_Points) profile.emplace_back(i_Parent.AddChild("Point", Vec3(point, 0)));
    return profile;
}

/// A flat plate over an area, its face that far behind the works.
ModelShape& plate(const Model& i_Model, Rect i_Area, float i_Depth, Color i_Color, float i_Round = 0) {
    // Leaves room for the rounding on both sides. The centre lies half a thickness behind i_Depth,
    // so the face stays at that depth whatever the rounding.
    const float thickness = 2 * i_Round + 0.01f;
    const Vec3 centre((i_Area.Min + i_Area.Max) / 2.f, i_Depth + thickness / 2);
    return i_Model.Box(centre, Vec3(i_Area.Max - i_Area.Min, thickness), i_Color).Round(i_Round).Glow(k_Glow);
}

/// The half above the shear line, with the shackle.
SceneObject& addPlug(SceneObject& i_Lock, int i_PinCount, float i_Right, Color i_Color, const std::string& i_Caption) {
    const Model model = Model().Shadowless();
    plate(model, {{k_Left, k_Shear - 0.04f}, {i_Right, k_Top}}, k_Back, i_Color, 0.08f);
    for (int i = 0; i < i_PinCount; ++i)
        plate(model, {{pinX(i) - 0.098f, k_Shear}, {pinX(i) + 0.098f, k_Roof}}, k_Back - 0.012f, k_Ink);

    constexpr float k_Bow = 0.36f;
    const Model shackle = model.At({(k_Left + i_Right) / 2, k_Top - 0.06f, k_Back + 0.1f});
    shackle.At({}, Vec3(0, 0, 90)).At({}, Vec3(90, 0, 0)).Torus({}, k_Bow, 0.07f, k_Chrome, 180).Glow(0.3f);
    SceneObject& plug = model.Build(i_Lock, "Plug");
    AddWorldCaption(plug, i_Caption, {-0.69f, 0.88f, k_Back - 0.02f}, 0.22f);
    return plug;
}

/// The half below it, with the keyway.
SceneObject& addBody(SceneObject& i_Lock, int i_PinCount, float i_Right, Color i_Color) {
    const Model model = Model().Shadowless();
    plate(model, {{k_Left, k_Base}, {i_Right, k_Shear + 0.04f}}, k_Back, Shade(i_Color, 0.82f), 0.08f);
    // The upper edge at 0.32 clears the tallest tooth, 0.29, and the lower one lies 0.03 below the
    // blade.
    plate(model, {{k_Left + 0.04f, -k_Blade - 0.03f}, {i_Right, 0.32f}}, k_Back - 0.012f, k_Ink);
    for (int i = 0; i < i_PinCount; ++i)
        plate(model, {{pinX(i) - 0.098f, 0.32f}, {pinX(i) + 0.098f, k_Shear}}, k_Back - 0.012f, k_Ink);

    // Just in front of the pins, so that the shear line and its arrows are drawn over them.
    constexpr float k_Front = -k_PinRadius - 0.005f;
    model.Panel({(k_Left + i_Right) / 2, k_Shear, k_Front}, {i_Right - k_Left - 0.1f, 0.02f}, k_White).Glow();
    for (const float side : {-1.f, 1.f}) {
        const Vec3 tip(side < 0 ? pinX(0) - 0.14f : pinX(i_PinCount - 1) + 0.14f, k_Shear, k_Front);
        model.Cutout(tip, {{0, 0}, {side * 0.15f, 0.085f}, {side * 0.15f, -0.085f}}, 0.01f, k_White).Glow();
    }
    return model.Build(i_Lock, "Body");
}

KeyCube& addTooth(SceneObject& i_Key, float i_X) {
    auto& tooth = i_Key.AddChild("Tooth", {i_X, 0, 0}).Add<KeyCube>();
    // Shapes for all the heights stand in the same place, added in the order of k_ToothHeights,
    // each with its own outline.
    for (const float height : k_ToothHeights) {
        const std::vector<Vec2> edge{
            {-k_Pitch / 2, 0}, {-k_Plateau / 2, height}, {k_Plateau / 2, height}, {k_Pitch / 2, 0}};
        const Model model = Model().Shadowless();
        model.Cutout({}, edge, 0.06f, k_Reward).Glow(0.8f);
        SceneObject& shape = model.Build(tooth.Object(), "Shape");
        tooth.m_ModelDatas.push_back({shape, addProfile(shape, edge)});
    }
    return tooth;
}

void addKey(UnlockSystem& io_Lock, SceneObject& i_Body, int i_ToothCount) {
    // The tip is the left foot of the first tooth: -0.3 + 0.135 - 0.1125 = -0.2775. The first pin,
    // at -0.3, is thus just beyond the key at rest.
    const float tip = pinX(0) + k_RestOffset - k_Pitch / 2, neck = tip + k_Pitch * float(i_ToothCount) + 0.1f;
    const Model model = Model().Shadowless();
    model
        .Cutout({}, {{tip, 0}, {neck, 0}, {neck, -k_Blade}, {tip + 0.02f, -k_Blade}, {tip - 0.05f, -0.07f}}, 0.06f,
                k_Reward)
        .Glow(0.8f);
    model.Panel({(tip + neck) / 2, -0.09f, -0.035f}, {neck - tip - 0.14f, 0.03f}, Shade(k_Reward, 0.75f)).Glow();
    model.Torus({neck + 0.13f, -k_Blade / 2, 0}, 0.15f, 0.065f, k_Reward).Turn({90, 0, 0}).Glow(k_Glow);
    SceneObject& key = model.Build(i_Body, "Key");

    // A shift of -0.135 brings the first tooth under the first pin, and each further 0.225 the
    // next one. Two spare teeth give three such places. The limit, -0.135 - 0.225 * 2.45 = -0.686,
    // ends less than half a pitch past the third, so the last pin does not run out of teeth.
    io_Lock.m_KeyData = {.Key = key, .MaxPositionX = -k_RestOffset - k_Pitch * (k_SpareTeeth + 0.45f)};
    for (int i = 0; i < i_ToothCount; ++i) io_Lock.m_KeyCubes.emplace_back(addTooth(key, pinX(i) + k_RestOffset));
}

/// A piece of pin one unit tall.
SceneObject& addSection(SceneObject& i_Pin, std::string i_Name, Color i_Color, float i_Glow) {
    const Model model = Model().Shadowless();
    // Spans 0 to 1 with its foot at the origin, so scaling y lengthens it upwards and leaves the
    // foot in place.
    model.Cylinder({0, 0.5f, 0}, k_PinRadius, 1, i_Color).Round(0).Sides(12).Glow(i_Glow);
    return model.Build(i_Pin, std::move(i_Name), {0, k_PinTip, 0});
}

OpenCylindre& addPin(SceneObject& i_Row, float i_X) {
    SceneObject& object = i_Row.AddChild("Pin", {i_X, 0, 0});
    auto& pin = object.Add<OpenCylindre>();
    const Model tip = Model().Shadowless();
    tip.Cone({0, -k_PinTip / 2, 0}, 0.012f, k_PinRadius, k_PinTip, k_Paper).Sides(12).Glow(0.3f);
    pin.m_BottomDown = tip.Build(object, "BottomDown", {0, k_PinTip, 0});
    pin.m_Bottom = addSection(object, "Bottom", k_Paper, 0.3f);
    pin.m_Top = addSection(object, "Top", k_Chrome, 0.3f);
    pin.m_Size = k_PinSize;

    SceneObject& centre = addSection(object, "Centre", k_White, 0.8f);
    centre.SetLocalScale({1, k_Band, 1});
    // The centre's foot is the band's lower edge. BandTop, one unit up, is the upper edge: the y
    // scale puts it 0.12 higher.
    pin.m_Centre = pin.m_WinTriggerBottom = centre;
    pin.m_WinTriggerTop = centre.AddChild("BandTop", k_Up);
    pin.m_TriggerRenderer = centre.Require<MeshRenderer>();
    pin.m_TriggerRenderer->OwnMaterial().SetMainColor(k_Unset);
    pin.m_WinColor = k_Set;

    // Belongs to the row and not to the pin, so that it stays on the shear line while the pin
    // rides up and down.
    ParticleSystem& sparkles = AddSparkleBurst(i_Row, {i_X, k_Shear, -0.2f});
    sparkles.m_Settings.PlaysOnEnable = true;
    sparkles.m_Settings.Speed = {0.6f, 2};
    sparkles.Object().SetLocalScale(Vec3(0.6f));
    sparkles.Object().SetActive(false);
    pin.m_UnlockParticles = sparkles;
    return pin;
}

void addSpring(SceneObject& i_Plug, const OpenCylindre& i_Pin) {
    constexpr int k_Coils = 4;
    const Model model = Model().Shadowless();
    for (int i = 0; i < k_Coils; ++i) {
        // Each coil is two slanting wires that fall 0.125 apiece, one in front and one behind. The
        // fourth starts at -0.75 and ends at -1, which gives the unit length that PinSpring
        // scales.
        const float y = -float(i) / k_Coils, drop = 0.5f / k_Coils;
        const auto wire = [&](float i_From, float i_Side, Color i_Color) {
            const float x = i_Side * k_PinRadius, to = i_From - drop;
            model
                .Cutout({0, 0, i_Side * 0.01f}, {{x, i_From}, {-x, to}, {-x, to - 0.08f}, {x, i_From - 0.08f}}, 0.01f,
                        i_Color)
                .Glow();
        };
        wire(y, -1, k_Chrome);
        wire(y - drop, 1, k_Corridor);
    }
    // The pin's x in the body serves in the plug too, since both halves are built at the lock's
    // origin.
    const Vec3 roof(i_Pin.Object().LocalPosition().x, k_Roof, 0);
    model.Build(i_Plug, "Spring", roof).Add<PinSpring>().m_Section = i_Pin.m_Top;
}

/// The plug jumps off along the shear line, and then both halves shrink away.
Animator& addOpening(UnlockSystem& io_Lock) {
    constexpr float k_Pop = 0.35f, k_Linger = 0.85f, k_End = 1.1f; ///< seconds
    constexpr const char* k_Completed = "UnlockCompletedCallback";
    AnimationClip clip(k_End);
    // The names have to match those that addPlug and addBody give their objects. The event waits
    // for the end, when both halves have shrunk away.
    clip.Position("Plug", {{0, {}}, {0.1f, {0, -0.03f, 0}}, {k_Pop, {0.06f, 0.2f, 0}, eEase::OutBack}})
        .Rotation("Plug", {{0.1f, {}}, {k_Pop, {0, 0, 7}, eEase::OutBack}})
        .Event(k_End, k_Completed);
    for (const char* half : {"Plug", "Body"})
        clip.Scale(half, {{k_Linger, Vec3(1)}, {k_End, Vec3(0), eEase::InBack}})
            .Active(half, {{0, true}, {k_End, false}});

    auto& animator = io_Lock.Object().Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Locked");
    base.State("Open", clip);
    base.Transition("Locked", "Open").On(UnlockSystem::k_Unlock).Fade(0);
    animator.BindEvent(k_Completed, [&io_Lock] { io_Lock.UnlockCompletedCallback(); });
    return animator;
}

} // namespace

UnlockSystem& AddLockCutaway(SceneObject& i_Parent, int i_PinCount, Color i_Color, const std::string& i_Caption) {
    const float right = pinX(i_PinCount - 1) + 0.42f;
    SceneObject& object = i_Parent.AddChild("Lock");
    // Switched off before the components are added, so that none starts to run with its fields
    // unfilled.
    object.SetActive(false);
    auto& lock = object.Add<UnlockSystem>();
    SceneObject& plug = addPlug(object, i_PinCount, right, i_Color, i_Caption);
    SceneObject& body = addBody(object, i_PinCount, right, i_Color);
    addKey(lock, body, i_PinCount + k_SpareTeeth);
    lock.m_BaseMovePath = {body, addProfile(body, {{k_Left, 0}, {right, 0}})};

    UnlockSystem::OpenCylindresData& pins = lock.m_OpenCylindresData;
    pins.Root = body;
    // Where the band's lower edge lies when the band is centred on the shear line: 0.56 - 0.06 =
    // 0.5.
    pins.WinPosition = body.AddChild("WinPosition", {0, k_Shear - k_Band / 2, 0});
    pins.WinTrigger = body.AddChild("ShearLine", {0, k_Shear, 0});
    for (int i = 0; i < i_PinCount; ++i) addSpring(plug, *pins.Cylindres.emplace_back(addPin(body, pinX(i))));
    lock.m_MainAnimator = addOpening(lock);
    return lock;
}

} // namespace Cellblock
