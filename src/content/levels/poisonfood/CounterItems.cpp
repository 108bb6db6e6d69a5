/*
 * Models the dishes, bottles, Next button and trays from simple shapes and connects them to the
 * components that run them. AddCounterItems stores what it builds in the data of the PoisonTheFood
 * it is given, while AddTray returns a tray for the caller to keep. A PourMarks component on the
 * tray watches its sauce and poison and shows what was poured. Clips reach the moving parts by
 * child name, so "Bottle" and "Cap" must be the same in the model and in its clips.
 */
#include "content/levels/poisonfood/CounterItems.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/Canteen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpritePainter.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Ketchup and mustard are used for the bottles, their sprites, the food and the marks on a tray.
// bottle also compares its colour with k_Mustard, so that one must be passed on unchanged.
constexpr Color k_Ketchup = Color::Hex(0xd8322b), k_Mustard = Color::Hex(0xf2c230), k_Bun = Color::Hex(0xe0a55a);
constexpr Color k_Soup = Color::Hex(0xe8782e), k_Noodle = Color::Hex(0xf3d98b), k_Meat = Color::Hex(0x8a4a2a);
constexpr Color k_Pill = Color::Hex(0x6fa8ff);
constexpr float k_PanTop = Canteen::k_CounterTop + 0.035f; ///< metres: where a dish stands in its pan

// The profile is a list of radius and height: out along the bottom, up to the rim at 0.16 and back
// in to the middle, which closes the shape.
void plate(const Model& i_Model) {
    i_Model.Lathe({}, {{0, 0}, {0.13f, 0}, {0.16f, 0.025f}, {0.14f, 0.03f}, {0, 0.012f}}, k_Paper).Sides(16);
}

void soup(Model i_Model) {
    i_Model.Lathe({}, {{0, 0}, {0.08f, 0}, {0.14f, 0.1f}, {0.125f, 0.1f}, {0, 0.02f}}, k_Paper).Sides(16);
    // At this height the bowl's inner wall is about 0.10 from the middle and its outer wall about
    // 0.13. A radius of 0.12 ends between them, so no gap shows around the soup and none of it
    // comes through the outside.
    i_Model.Disc({0, 0.085f, 0}, 0.12f, k_Soup).Sides(16);
    for (const Vec3& at : {Vec3(-0.04f, 0.09f, 0.02f), Vec3(0.05f, 0.09f, -0.03f), Vec3(0.01f, 0.09f, 0.06f)})
        i_Model.Ball(at, 0.022f, k_Leaf);
}

void spaghetti(Model i_Model) {
    plate(i_Model);
    // Each ring is smaller and higher than the last, and odd ones shift by 0.012 so that the heap
    // looks loose. The radius goes from 0.085 down to 0.034 and the height from 0.035 up to 0.083,
    // just under the sauce.
    for (int i = 0; i < 4; ++i)
        i_Model
            .Torus({0.012f * float(i % 2), 0.035f + 0.016f * float(i), 0}, 0.085f - 0.017f * float(i), 0.018f, k_Noodle)
            .Sides(8);
    i_Model.Egg({0, 0.1f, 0}, {0.1f, 0.05f, 0.1f}, k_Ketchup);
    i_Model.Ball({0.05f, 0.09f, 0.03f}, 0.025f, k_Meat);
}

void burger(Model i_Model) {
    plate(i_Model);
    // The layers overlap slightly so that no gap shows: this half of the bun ends at 0.0625 and
    // the meat starts at 0.06, and the meat ends at 0.09 where the leaf starts at 0.089.
    i_Model.Cylinder({0, 0.045f, 0}, 0.09f, 0.035f, k_Bun).Round(0.015f);
    i_Model.Cylinder({0, 0.075f, 0}, 0.095f, 0.03f, k_Meat).Round(0.01f);
    i_Model.Cylinder({0, 0.093f, 0}, 0.1f, 0.008f, k_Leaf);
    i_Model.Cylinder({0, 0.099f, 0}, 0.092f, 0.006f, k_Mustard);
    i_Model.Egg({0, 0.125f, 0}, {0.19f, 0.08f, 0.19f}, k_Bun);
}

void hotDog(Model i_Model) {
    plate(i_Model);
    i_Model.Egg({0, 0.05f, 0}, {0.26f, 0.06f, 0.1f}, k_Bun);
    i_Model.Rod({-0.14f, 0.075f, 0}, {0.14f, 0.075f, 0}, 0.025f, Color::Hex(0xc0503a));
    // The sausage's middle is at 0.075 and its radius is 0.025, so 0.1 puts the mustard right
    // along its top.
    i_Model.Pipe({{-0.1f, 0.1f, -0.01f}, {-0.04f, 0.1f, 0.015f}, {0.02f, 0.1f, -0.015f}, {0.09f, 0.1f, 0.01f}}, 0.008f,
                 k_Mustard);
}

void chicken(Model i_Model) {
    plate(i_Model);
    for (const float z : {-0.04f, 0.05f}) {
        // The yaw comes from the leg's own z: -0.04 gives -16 degrees and 0.05 gives 20, so the
        // two legs splay apart.
        const Model leg = i_Model.At({0, 0.05f, z}, 20 * z * 20);
        leg.Egg({-0.03f, 0, 0}, {0.15f, 0.075f, 0.08f}, Color::Hex(0xc97a32));
        leg.Tube({0.04f, 0, 0}, {0.11f, 0.01f, 0}, 0.012f, k_Paper);
        leg.Ball({0.115f, 0.01f, 0}, 0.018f, k_Paper);
    }
}

// One row for each dish: the name of its object, the sprite for its icon and the function that
// models it.
struct Dish {
    const char* Name;
    const char* Icon;
    // The field has the same name as the type, so the type is written with its namespace.
    void (*Model)(Cellblock::Model);
};
// A dish's index here is also its index in Canteen::k_DishX, so the order sets the places on the
// counter and a new row needs a place there too.
constexpr Dish k_Dishes[] = {{"Soup", "🍲", soup},
                             {"Spaghetti", "🍝", spaghetti},
                             {"Burger", "🍔", burger},
                             {"HotDog", "🌭", hotDog},
                             {"Chicken", "🍗", chicken}};

/// A squeeze bottle, or the pill jar.
void bottle(Model i_Model, Color i_Color, bool i_IsJar) {
    // The jar has colours of its own and ignores i_Color.
    if (i_IsJar) {
        i_Model.Cylinder({0, 0.09f, 0}, 0.065f, 0.18f, k_Paper).Sides(14);
        i_Model.Cylinder({0, 0.2f, 0}, 0.07f, 0.05f, k_Prisoner).Sides(14).Round(0.01f);
        i_Model.Cylinder({0, 0.09f, 0}, 0.067f, 0.09f, k_Pill).Sides(14);
        i_Model.Text("Zzz", {0, 0.09f, -0.07f}, 0.045f, k_White);
        return;
    }
    i_Model.Lathe({}, {{0, 0}, {0.055f, 0}, {0.06f, 0.02f}, {0.06f, 0.18f}, {0.045f, 0.22f}, {0, 0.22f}}, i_Color)
        .Sides(14);
    // The mustard gets a red nozzle and other bottles a pale one.
    i_Model.Cone({0, 0.22f, 0}, 0.04f, 0.008f, 0.07f, i_Color == k_Mustard ? k_Ketchup : k_Paper).Sides(10);
    // A hair wider than the bottle, 0.0615 against 0.06, so the label lies on the surface without
    // flickering through it.
    i_Model.Cylinder({0, 0.1f, 0}, 0.0615f, 0.07f, k_Paper).Sides(14);
}

/// The bottles as the bubbles show them.
Sprite bottleSprite(const char* i_Name, Color i_Color) {
    // The colour is captured by value, so the painter doesn't depend on this call's argument still
    // being there.
    return Sprite::Define(i_Name, {256, 256}, [i_Color](SpritePainter& i_Painter) {
        i_Painter.Box({0, -20}, {120, 170}, 40, i_Color);
        i_Painter.Box({0, 86}, {64, 44}, 12, i_Color);
        i_Painter.Polygon({{-14, 106}, {14, 106}, {0, 128}}, 4, k_Paper);
        i_Painter.Box({0, -20}, {120, 56}, 6, k_Paper);
        i_Painter.Outline(10, k_Ink);
    });
}

/// Pouring: the bottle shakes in the hand that tips it.
ClipPtr shake() {
    // The bottle rocks once and dips twice in 0.24 s. First and last keys are equal, so the loop
    // has no jump.
    static const ClipPtr s_Clip =
        AnimationClip(0.24f, eClipWrap::Loop)
            .Rotation("Bottle", {{0, Vec3(0, 0, -9)}, {0.12f, Vec3(0, 0, 9)}, {0.24f, Vec3(0, 0, -9)}})
            .Position("Bottle", {{0, Vec3(0)},
                                 {0.06f, Vec3(0, -0.03f, 0)},
                                 {0.12f, Vec3(0)},
                                 {0.18f, Vec3(0, -0.03f, 0)},
                                 {0.24f, Vec3(0)}});
    return s_Clip;
}

PoisonTheFoodSauce& addSauce(SceneObject& i_Root, const char* i_Name, Vec3 i_At, Sprite i_Icon, Color i_Color,
                             bool i_IsPoison) {
    SceneObject& root = i_Root.AddChild(i_Name, i_At);
    const Model model;
    bottle(model.At({}, 0, 1.35f), i_Color, i_IsPoison);
    // The model is a child of its own, so shaking turns just the bottle and leaves the collider
    // and the particles on the root in place.
    model.Build(root, "Bottle");
    root.Add<BoxCollider>(Vec3(0.26f, 0.38f, 0.26f), Vec3(0, 0.18f, 0));
    auto& sauce = root.Add<PoisonTheFoodSauce>();
    sauce.Icon = sauce.m_Icon = i_Icon;
    sauce.IsPoison = i_IsPoison;
    sauce.m_Particles = i_IsPoison ? AddSparkles(root, {0, 0.28f, 0}, k_Pill) : AddSplash(root, {0, 0.3f, 0}, i_Color);
    sauce.m_Particles->Object().SetLocalEuler({180, 0, 0});
    sauce.m_Particles->Object().SetLocalScale(Vec3(0.35f));
    auto& animator = root.Add<Animator>();
    // Writes a zero rotation, so the bottle comes back upright at whatever angle the shaking broke
    // off.
    animator.Graph().Base().State("Still", AnimationClip(0.2f).Rotation("Bottle", {{0, Vec3(0)}}));
    animator.Graph().Base().Hold(PoisonTheFoodSauce::k_Shake, shake(), "Still", 0.1f);
    sauce.m_Animator = animator;
    // Comes last, when the icon, the particles and the animator have all been set.
    sauce.initRefs();
    return sauce;
}

void buttonBase(Model i_Model) {
    i_Model.Cylinder({0, 0.03f, 0}, 0.2f, 0.06f, k_SteelDark).Round(0.02f).Sides(20);
    i_Model.Cylinder({0, 0.07f, 0}, 0.17f, 0.03f, k_Reward).Sides(20);
}

void buttonCap(Model i_Model) {
    i_Model.Cylinder({0, 0.03f, 0}, 0.145f, 0.07f, k_Go).Round(0.03f).Sides(20).Glow(0.3f);
    i_Model.At({0, 0.068f, 0}, Vec3(90, 0, 0)).Text("NEXT", {}, 0.075f, k_White);
}

/// A big green button that pulses when the tray is right and sinks when pressed.
void addNextButton(SceneObject& i_Root, PoisonTheFood& io_Part) {
    SceneObject& button = AddProp(i_Root, "NextButton", buttonBase, Canteen::k_NextButton);
    AddProp(button, "Cap", buttonCap, {0, 0.08f, 0});
    auto& animator = button.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    // All three clips write both the position and the scale of the cap, so a press that breaks
    // into a pulse doesn't leave the cap swollen. The cap's height of 0.08 must match the place
    // where it was added.
    base.State("Up", AnimationClip(0.2f).Position("Cap", {{0, Vec3(0, 0.08f, 0)}}).Scale("Cap", {{0, Vec3(1)}}));
    base.Hold(PoisonTheFood::NextButtonData::k_Attention,
              AnimationClip(0.7f, eClipWrap::Loop)
                  .Position("Cap", {{0, Vec3(0, 0.08f, 0)}})
                  .Scale("Cap", {{0, Vec3(1)}, {0.35f, Vec3(1.18f, 1.3f, 1.18f), eEase::InOutSine}, {0.7f, Vec3(1)}}),
              "Up");
    // The cap sinks from 0.08 to 0.03 within 0.08 s and takes the rest of the 0.3 s to come up
    // again.
    base.OneShot(PoisonTheFood::NextButtonData::k_Press,
                 AnimationClip(0.3f)
                     .Position("Cap", {{0, Vec3(0, 0.08f, 0)}, {0.08f, Vec3(0, 0.03f, 0)}, {0.3f, Vec3(0, 0.08f, 0)}})
                     .Scale("Cap", {{0, Vec3(1)}}));
    io_Part.m_NextButtonData = {.Animator = animator,
                                .Collider = button.Add<BoxCollider>(Vec3(0.42f, 0.3f, 0.42f), Vec3(0, 0.12f, 0))};
}

/// What has been poured over the tray's food shows on it: a drizzle of the last sauce, and the blue of the pills under
/// it, spreading while the bottle pours. Both stay with the tray, as the sauce and poison do.
class PourMarks final : public Component {
public:
    Ref<PoisonTheFoodTray> m_Tray;
    Ref<SceneObject> m_Sauce, m_Poison;

protected:
    // Runs late in the frame and compares the tray with what is already shown, so the tray needn't
    // know about the marks.
    void OnLateUpdate() override {
        if (!m_Tray) return;
        // The pills count as a sauce too, but they are skipped here and not remembered, so the
        // drizzle stays as it was. Ketchup, then pills, then ketchup again spreads the drizzle
        // once; ketchup and then mustard spreads it twice. A tray whose sauce is cleared keeps its
        // mark.
        if (m_Tray->Sauce != m_LastSauce && m_Tray->Sauce && !m_Tray->Sauce->IsPoison) {
            m_LastSauce = m_Tray->Sauce;
            // Goes by the object's name, as given in AddCounterItems, and whatever isn't "Mustard"
            // is drawn as ketchup.
            const Color color = m_Tray->Sauce->Object().Name() == "Mustard" ? k_Mustard : k_Ketchup;
            m_Sauce->Get<MeshRenderer>()->OwnMaterial().SetColor(Material::k_Color, color);
            spread(*m_Sauce);
        }
        // An active mark has already spread, and this test keeps the growth from starting over in
        // each frame.
        if (m_Tray->IsHavePoison && !m_Poison->IsActiveSelf()) spread(*m_Poison);
    }

private:
    // Starts at a tenth of the size before the tween, so a mark that is already showing shrinks
    // and spreads afresh.
    static void spread(SceneObject& io_Mark) {
        io_Mark.SetActive(true);
        io_Mark.SetLocalScale(Vec3(0.1f));
        Tweens::Scale(io_Mark, 1, 1.2f);
    }

    // The last sauce that was drawn, not the last one poured.
    Ref<PoisonTheFoodSauce> m_LastSauce;
};

// Four parallel strokes, each slanted by 0.03. They are white here and get their colour when
// something is poured.
void drizzle(Model i_Model) {
    for (int i = 0; i < 4; ++i)
        i_Model.Rod({-0.09f + 0.06f * float(i), 0, -0.07f}, {-0.06f + 0.06f * float(i), 0, 0.07f}, 0.018f, k_White);
}

void speckles(Model i_Model) {
    for (const Vec2& at : {Vec2(-0.07f, 0.03f), Vec2(0.02f, -0.05f), Vec2(0.08f, 0.04f), Vec2(-0.02f, 0.06f)})
        i_Model.Ball({at.x, 0, at.y}, 0.022f, k_Pill).Glow(0.5f);
}

} // namespace

PoisonTheFoodTray& AddTray(SceneObject& i_Parent) {
    SceneObject& tray = AddProp(i_Parent, "Tray", [](Model i_Model) {
        i_Model.Box({0, 0.012f, 0}, {0.56f, 0.024f, 0.4f}, k_Chrome).Round(0.01f);
        // Each pass adds one short edge and one long edge, so two passes close the rim.
        for (const float side : {-1.f, 1.f}) {
            i_Model.Box({side * 0.275f, 0.03f, 0}, {0.02f, 0.035f, 0.4f}, k_Steel).Round(0);
            i_Model.Box({0, 0.03f, side * 0.195f}, {0.56f, 0.035f, 0.02f}, k_Steel).Round(0);
        }
        i_Model.Box({0.19f, 0.03f, 0.1f}, {0.12f, 0.012f, 0.02f}, k_Steel).Round(0);
    });
    auto& rules = tray.Add<PoisonTheFoodTray>();
    rules.NewParentAnimation = tray.Add<NewParentAnimation>();
    rules.FoodPosition = AddPoint(tray, "Dish", {-0.04f, 0.025f, 0});
    SceneObject& pour = AddPoint(tray, "Pour", {0.05f, 0.5f, 0.05f});
    // Close to upside down, so a bottle brought to this point and turned with it has its nozzle
    // towards the food.
    pour.SetLocalEuler({0, 0, 155});
    rules.SausePosition = pour;
    rules.m_ThrowAnimationData = {.Velocity = 3.5f, .Power = 0.9f};
    auto& marks = tray.Add<PourMarks>();
    marks.m_Tray = rules;
    // Taken from the dish's place, so the marks move along if that changes. The poison sits 0.01
    // higher, which keeps the two marks from sharing one height.
    const Vec3 overFood = rules.FoodPosition->LocalPosition() + Vec3(0, 0.13f, 0);
    marks.m_Sauce = AddProp(tray, "SauceMark", drizzle, overFood);
    marks.m_Poison = AddProp(tray, "PoisonMark", speckles, overFood + Vec3(0, 0.01f, 0));
    // Both start hidden, and PourMarks relies on that to tell that no poison has been shown yet.
    marks.m_Sauce->SetActive(false);
    marks.m_Poison->SetActive(false);
    return rules;
}

void AddCounterItems(SceneObject& i_Root, PoisonTheFood& io_Part) {
    SceneObject& counter = i_Root.AddChild("CounterItems");
    for (size_t i = 0; i < std::size(k_Dishes); ++i) {
        const Dish& dish = k_Dishes[i];
        SceneObject& object =
            AddProp(counter, dish.Name, dish.Model, {Canteen::k_DishX[i], k_PanTop, Canteen::k_DishRow});
        // Much wider than a plate, which is 0.32 across, so a press a little beside the dish still
        // finds it.
        object.Add<BoxCollider>(Vec3(0.6f, 0.22f, 0.46f), Vec3(0, 0.08f, 0));
        auto& food = object.Add<PoisonTheFoodFood>();
        // The icon is set before initRefs runs.
        food.Icon = Sprite::Named(dish.Icon);
        food.initRefs();
        io_Part.m_FoodData.Foods.emplace_back(food);
    }
    const float top = Canteen::k_CounterTop, row = Canteen::k_SauceRow;
    const float* x = Canteen::k_SauceX;
    // Places go from x[0] to x[2] in the order of the list, and the last flag marks the pills as
    // the one poison. The assignment replaces the whole list, while dishes are added one by one.
    io_Part.m_FoodData.Sauces = {
        addSauce(counter, "Ketchup", {x[0], top, row}, bottleSprite("ketchup", k_Ketchup), k_Ketchup, false),
        addSauce(counter, "Mustard", {x[1], top, row}, bottleSprite("mustard", k_Mustard), k_Mustard, false),
        addSauce(counter, "SleepingPills", {x[2], top, row}, Sprite::Named("💊"), k_Pill, true)};

    SceneObject& arrow = counter.AddChild("PoisonArrow", {x[2], top, row});
    auto& showArrow = arrow.Add<SimpleShowHIdeObject>();
    // What gets shown and hidden is a child, so the component's own object can stay active.
    showArrow.m_Root = arrow.AddChild("Arrow");
    AddGuideArrow(*showArrow.m_Root, {0, 0.42f, 0}, k_Danger, 0.55f);
    // Set after the arrow is built, so that it doesn't catch the rays meant for the pills below
    // it.
    showArrow.m_Root->SetLayer(Layers::k_IgnoreRays);
    io_Part.m_FoodData.PoisonArrow = showArrow;
    addNextButton(counter, io_Part);
}

} // namespace Cellblock
