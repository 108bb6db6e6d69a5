/*
 * Builds what the player takes off and what he puts on in the changing scene. Each street garment
 * exists twice: as a piece on his figure, switched by name, and as a loose rigid body that waits,
 * inactive, in front of him. AddStreetClothes makes both and ties them together with the trigger
 * box at which the garment is gripped, so the names in its list have to match those that addPieces
 * gives. AddJailDress builds the suit, whose two small components pull it home and hold it within
 * bounds.
 */
#include "content/levels/changeclothes/Wardrobe.h"

#include "content/kit/Bodywear.h"
#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureSculptor.h"
#include "content/kit/Headwear.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Outfits.h"
#include "content/levels/changeclothes/ShowerRoom.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "minigame/characters/SkinSimple.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "minigames/chores/changeclothes/ClothDynamicModel.h"
#include "minigames/chores/changeclothes/JailDress.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr const char* k_Undressing = "PlayerUndressing";
constexpr float k_LooseAhead = 0.5f; ///< metres before him at which a garment comes loose

const Outfit& street() {
    return Outfits::Named(Outfits::k_PlayerStreet);
}

/// Keeps the suit in the picture, however it is flung.
class KeepWithinReach final : public Component {
public:
    // AddJailDress sets both corners; m_Min must not exceed m_Max on any axis, or the clamp has no
    // meaning.
    Vec3 m_Min, m_Max; ///< in the world

protected:
    void OnLateUpdate() override {
        // Each axis is clamped by itself, so a suit flung past one side still slides freely along
        // the other axes. The position is written only when the clamp changed it.
        const Vec3 position = Object().Position(), allowed = glm::clamp(position, m_Min, m_Max);
        if (allowed != position) Object().SetPosition(allowed);
    }
};

/// Once let go anywhere but on him, the suit glides back to where it was offered.
class BackToItsPlace final : public Component {
public:
    Vec3 m_Home{0}; ///< in the world

protected:
    void OnEnable() override {
        // Home is wherever the object stands when this is enabled, so it has to be placed first.
        // Enabling it again elsewhere would make that place its home.
        m_Home = Object().Position();
        Listen(ChangeUpCloth::OnStateProgressionUpdated,
               [this](ChangeUpCloth&, ChangeUpCloth::eStateProgression i_Step) {
                   // Worked out afresh at each change of step, so a move to any other step also
                   // ends the pull.
                   m_IsReturning = i_Step == ChangeUpCloth::eStateProgression::WaitDownToDressTrigger;
               });
    }
    void OnPhysicsStep() override {
        if (!m_IsReturning) return;
        constexpr float k_Pull = 7; ///< per second: most of the way back in a third of a second
        // The speed shrinks with the distance left: 0.5 m away it is 3.5 m/s, 0.1 m away 0.7 m/s,
        // so the suit eases in rather than overshooting. Setting it at every physics step also
        // keeps the body's heavy drag from stalling it.
        Object().Get<RigidBody>()->SetVelocity((m_Home - Object().Position()) * k_Pull);
    }

private:
    bool m_IsReturning = false;
};

// The heart is a triangle that widens from a point at 0.82 to 0.26 across at 0.97, topped by two
// lobes. Each lobe narrows from 0.13 to 0.07 by 1.04, which leaves the notch between them.
void heartPrint(FigureSculptor& i_Sculptor) {
    i_Sculptor.Panel(k_Danger, {0.82f, 0, 0}, {0.97f, -0.13f, 0.13f});
    for (const float x : {-0.13f, 0.f}) i_Sculptor.Panel(k_Danger, {0.97f, x, x + 0.13f}, {1.04f, x + 0.03f, x + 0.1f});
}

/// One more outfit of his skin, made of pieces that can be switched by name.
void addPieces(CharacterChangeUpCloth& io_Prisoner) {
    auto& skin = io_Prisoner.Skin()->Object().Require<SkinSimple>();
    SceneObject& pieces = skin.Object().AddChild(k_Undressing);
    const auto add = [&](const char* i_Name, Outfit i_Outfit, unsigned i_Piece, std::vector<Accessory> i_Accessories,
                         bool i_IsShown) {
        // The outfit came in by value, so these changes never reach the shared one. The given
        // accessories replace its own, and the piece mask limits it to a single part of the body.
        i_Outfit.Name = i_Name;
        i_Outfit.Pieces = i_Piece;
        i_Outfit.Accessories = std::move(i_Accessories);
        SceneObject& piece = AddOutfit(*skin.Avatar, i_Outfit).Object();
        piece.SetParent(&pieces);
        piece.SetActive(i_IsShown);
    };
    using namespace Bodywear;
    const Outfit& underwear = Outfits::Named(Outfits::k_PlayerUnderwear);
    const Color lapels = Shade(street().Top->Main, 0.8f);
    Outfit shirt = street();
    shirt.Top = {k_Paper, Outfit::eLength::Short};
    // At the start one piece is shown for each part of the body: head, jacket, jeans and shoes.
    // The chest has three layers, of which the shirt and the bare chest stay hidden until their
    // turn.
    add("NewcomerHead", street(), Outfit::k_Head, {Headwear::Quiff()}, true);
    add("WornJacket", street(), Outfit::k_Top, {OpenFront(k_Paper, lapels), Hood(lapels)}, true);
    add("WornShirt", shirt, Outfit::k_Top, {heartPrint}, false);
    add("BareChest", underwear, Outfit::k_Top, {BareChest()}, false);
    add("WornJeans", street(), Outfit::k_Legs, {}, true);
    add("Boxers", underwear, Outfit::k_Legs, {PolkaDots(k_Danger), Belt(k_Danger)}, false);
    add("WornShoes", street(), Outfit::k_Feet, {}, true);
    add("BareFeet", underwear, Outfit::k_Feet, {}, false);
    // The pieces share one parent, so the whole set is a single entry among the skins, and the
    // name set below has to be the one registered here.
    skin.m_SkinDatas.push_back({k_Undressing, {pieces}});
    io_Prisoner.m_SkinName = k_Undressing;
}

void top(Model i_Model, Color i_Color, float i_Sleeve) {
    i_Model.Box({}, {0.46f, 0.5f, 0.14f}, i_Color).Round(0.06f);
    for (const float side : {-1.f, 1.f})
        i_Model.Rod({side * 0.2f, 0.17f, 0}, {side * (0.22f + 0.5f * i_Sleeve), 0.17f - i_Sleeve, 0}, 0.075f, i_Color);
}

void legs(Model i_Model, Color i_Color) {
    i_Model.Box({0, 0.17f, 0}, {0.44f, 0.2f, 0.14f}, i_Color).Round(0.05f);
    for (const float side : {-1.f, 1.f})
        i_Model.Box({side * 0.135f, -0.07f, 0}, {0.19f, 0.46f, 0.13f}, i_Color).Round(0.05f).Turn({0, 0, side * 6});
}

void jacket(Model i_Model) {
    top(i_Model, street().Top->Main, 0.32f);
    i_Model.Egg({0, 0.27f, 0.02f}, {0.34f, 0.2f, 0.16f}, Shade(street().Top->Main, 0.8f));
    // The body's front face lies at z = -0.07; the strip sits 4 mm before it so that it isn't
    // buried in the cloth.
    i_Model.Panel({0, -0.01f, -0.074f}, {0.05f, 0.4f}, k_WallTrim);
}

void shirt(Model i_Model) {
    top(i_Model, k_Paper, 0.12f);
    // Nearly the outline of heartPrint, with the same width and heights, so that the loose shirt
    // matches the worn one.
    i_Model.Cutout({0, 0, -0.07f},
                   {{0, -0.12f},
                    {0.13f, 0.03f},
                    {0.1f, 0.1f},
                    {0.03f, 0.1f},
                    {0, 0.04f},
                    {-0.03f, 0.1f},
                    {-0.1f, 0.1f},
                    {-0.13f, 0.03f}},
                   0.02f, k_Danger);
}

void jeans(Model i_Model) {
    legs(i_Model, street().Bottom.Main);
    i_Model.Box({0, 0.25f, 0}, {0.46f, 0.055f, 0.16f}, k_WoodDark);
}

void shoes(Model i_Model) {
    for (const float side : {-1.f, 1.f}) {
        const Model shoe = i_Model.At({side * 0.12f, 0, 0}, side * -20);
        shoe.Egg({}, {0.2f, 0.17f, 0.3f}, *street().Shoes);
        shoe.Box({0, -0.055f, 0}, {0.2f, 0.05f, 0.31f}, k_Paper).Round(0.024f);
    }
}

/// Rays pass through it, so that one on the floor never hides one that is still worn. The hint names it as it is named.
RigidBody& addLoose(SceneObject& i_Parent, const char* i_Name, void (*i_Model)(Model), float i_Height, Vec3 i_Size) {
    SceneObject& object =
        AddProp(i_Parent, i_Name, i_Model, ShowerRoom::k_WashingPlace + Vec3(0, i_Height, -k_LooseAhead));
    ParticleSystem& pop = AddSparkleBurst(object);
    pop.Object().SetLocalScale(Vec3(0.5f));
    // The burst plays when the garment is switched on, which is the moment it comes loose; nobody
    // has to start it.
    pop.m_Settings.PlaysOnEnable = true;
    object.SetLocalEuler({28, 0, 0}); // so that it topples when it lands
    object.SetLayer(Layers::k_IgnoreRays);
    object.Add<BoxCollider>(i_Size);
    auto& body = object.Add<RigidBody>(1.5f);
    body.SetDrag(1, 1);
    body.SetConstraints({.Position = {false, false, true}, .Rotation = glm::bvec3(true)});
    object.SetActive(false);
    return body;
}

/// A slab in front of him, wider than he is, between two heights.
Collider& addGrip(SceneObject& i_Parent, const char* i_Name, float i_From, float i_To) {
    SceneObject& grip =
        i_Parent.AddChild(i_Name, ShowerRoom::k_WashingPlace + Vec3(0, (i_From + i_To) / 2, -k_LooseAhead));
    // Centre and height both follow from the two heights: 0.82 to 1.45 gives a box 0.63 tall
    // around 1.135. i_From has to be the lower one.
    return grip.Add<BoxCollider>(Vec3(1, i_To - i_From, 0.1f)).SetTrigger();
}

std::shared_ptr<Texture> cloth(const Outfit::Cloth& i_Cloth) {
    // Eight bands over 32 rows, four rows each: at 0.1 the product is 0.8, an even band in the
    // main colour; at 0.2 it is 1.6, an odd one in the stripe colour. Cloth without stripes comes
    // out plain.
    return Texture::Paint(
        1, 32, [&](Vec2 i_UV) { return int(i_UV.y * 8) % 2 ? i_Cloth.Stripes.value_or(i_Cloth.Main) : i_Cloth.Main; });
}

} // namespace

std::vector<ChangeUpCloth::ClothData> AddStreetClothes(SceneObject& i_Parent, CharacterChangeUpCloth& io_Prisoner) {
    addPieces(io_Prisoner);
    // Jacket and T-shirt share this grip, and the second takes off what the first uncovers, so
    // their order in the list matters. The three grips meet at 0.42 and 0.82, with no gap between
    // them.
    Collider& chest = addGrip(i_Parent, "ChestGrip", 0.82f, 1.45f);
    return {
        {chest, addLoose(i_Parent, "Jacket", jacket, 1.05f, {0.6f, 0.5f, 0.14f}), {"WornJacket"}, {"WornShirt"}},
        {chest, addLoose(i_Parent, "T-shirt", shirt, 1.05f, {0.5f, 0.5f, 0.14f}), {"WornShirt"}, {"BareChest"}},
        {addGrip(i_Parent, "LegsGrip", 0.42f, 0.82f),
         addLoose(i_Parent, "Jeans", jeans, 0.6f, {0.44f, 0.56f, 0.14f}),
         {"WornJeans"},
         {"Boxers"}},
        {addGrip(i_Parent, "FeetGrip", 0, 0.42f),
         addLoose(i_Parent, "Shoes", shoes, 0.25f, {0.42f, 0.16f, 0.3f}),
         {"WornShoes"},
         {"BareFeet"}},
    };
}

JailDress& AddJailDress(SceneObject& i_Parent, Vec3 i_Position) {
    SceneObject& object = i_Parent.AddChild("JailDress", i_Position);
    object.SetTag(eTags::JailDress);
    object.Add<BoxCollider>(Vec3(0.6f, 1, 0.2f)).SetTrigger();
    auto& body = object.Add<RigidBody>();
    body.SetUseGravity(false);
    body.SetDrag(15, 15);
    body.SetConstraints({.Position = {false, false, true}, .Rotation = glm::bvec3(true)});
    object.Add<BackToItsPlace>();
    auto& reach = object.Add<KeepWithinReach>();
    // With the washing place at z = 5.2, this lets the suit range over z from 3.2 to 5.2 and 0.85
    // m to either side.
    reach.m_Min = ShowerRoom::k_WashingPlace + Vec3(-0.85f, 0.45f, -2);
    reach.m_Max = ShowerRoom::k_WashingPlace + Vec3(0.85f, 2, 0);

    // The scale and the wobble sit on a child, so the collider and the body above keep their size.
    SceneObject& look = object.AddChild("Look");
    look.SetLocalScale(Vec3(0.82f));
    look.Add<Wobble>().m_Swell = 0.04f;
    // The cloth becomes one mesh of its own because its texture is swapped; the trim is built
    // apart and keeps its colours.
    const Model suit, trim;
    top(suit.At({0, 0.25f, 0}), k_White, 0.14f);
    legs(suit.At({0, -0.2f, 0}), k_White);
    auto& fabric = object.Add<ClothDynamicModel>();
    fabric.m_Renderer = AddMesh(look.AddChild("Cloth"), suit.ToMesh());
    // Each texture is filed under its outfit's name. Both outfits need a top, since it is
    // dereferenced here.
    for (const char* name : {Outfits::k_PlayerOrange, Outfits::k_PlayerStriped})
        fabric.m_TexureDatas.push_back({name, cloth(*Outfits::Named(name).Top)});
    trim.Cutout({0, 0.5f, -0.07f}, {{-0.1f, 0}, {0, -0.14f}, {0.1f, 0}}, 0.02f, k_Paper);
    // The patch lies in front of the cloth at -0.07, and the number 1 cm in front of the patch, so
    // neither hides the next.
    trim.Panel({0, 0.2f, -0.075f}, {0.26f, 0.17f}, k_White).Glow();
    trim.Text("42", {0, 0.2f, -0.085f}, 0.17f);
    trim.Tube({0, 0.48f, 0}, {0, 0.6f, 0}, 0.014f, k_Steel);
    // Three quarters of a ring, its lowest point at 0.6 where the stem ends, make the hanger's
    // hook.
    trim.Torus({0, 0.65f, 0}, 0.05f, 0.014f, k_Steel, 270).Turn({90, 0, 0});
    trim.Build(look, "Trim");
    ParticleSystem& sparkles = AddSparkles(look);
    sparkles.m_Settings.Size = {0.15f, 0.3f};
    sparkles.m_Settings.PlaysOnEnable = true;
    return object.Add<JailDress>();
}

} // namespace Cellblock
